// The lottery's two requests to the service: the draw's state when the window opens, and a ticket.
#include <memory>

#include "engine/core/log.h"
#include "engine/net/http_get.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {

constexpr float kKujiTimeOut = 5;
constexpr float kPlayerHeld = 3, kSellerHeldAfter = 5;  // seconds after the answer

}  // namespace

void Main::webGetKujiNumber() { startRoutine(HttpGetKuji2(serviceAddress("kuji.cgi?act=kuji3"))); }

void Main::webBuyKuji(const std::string& number) {
  startRoutine(HttpGetKuji(serviceAddress("kuji.cgi?act=kuji&val=" + engine::urlEscape(number))));
}

engine::Routine Main::HttpGetKuji2(std::string address) {
  engine::log::info(address);
  auto request = std::make_unique<engine::HttpGet>(address);
  co_await startRoutine(CheckTimeOut(request.get(), kKujiTimeOut));
  // A state still unanswered at the limit is given up: it changes nothing.
  if (!request->isDone()) request->cancel();
  if (!request->error().empty()) {
    engine::log::warn("webApi error:" + request->error());
    co_return;
  }
  if (!engine::find("/Canvas/Kuji/Text")) co_return;
  if (showKujiState(request->text())) engine::log::info("webApi success:" + request->text());
}

engine::Routine Main::HttpGetKuji(std::string address) {
  engine::log::info(address);
  auto request = std::make_unique<engine::HttpGet>(address);
  co_await startRoutine(CheckTimeOut(request.get(), kKujiTimeOut));
  // A ticket still unanswered at the limit is cancelled and read as no answer: "failed", no charge.
  const bool timedOut = !request->isDone();
  if (timedOut) request->cancel();
  if (!timedOut && !request->error().empty()) {
    engine::log::warn("webApi error:" + request->error());
    releaseKujiPlayer();
    releaseKujiSeller();
    co_return;
  }
  const std::string reply = timedOut ? std::string() : request->text();
  kujiRet = reply;
  kujiAnswer(reply);
  co_await engine::waitSeconds(kPlayerHeld);
  releaseKujiPlayer();
  co_await engine::waitSeconds(kSellerHeldAfter);
  releaseKujiSeller();
  engine::log::info("webApi success:" + reply);
}
