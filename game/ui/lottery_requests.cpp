// The lottery's two requests to the service: the draw's state when the window opens, and a ticket.
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/net/http_get.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/ui/online_service.h"

namespace {

constexpr float kKujiTimeOut = 5;
constexpr float kPlayerHeld = 3, kSellerHeldAfter = 5;  // seconds after the answer

}  // namespace

void Main::webGetKujiNumber() { startRoutine(HttpGetKuji2(online::lotteryState())); }

void Main::webBuyKuji(int number) { startRoutine(HttpGetKuji(online::lotteryTicket(number))); }

engine::Routine Main::HttpGetKuji2(std::string query) {
  engine::log::debug(query);
  const auto request = webGet(query);
  co_await startRoutine(CheckTimeOut(*request, kKujiTimeOut));
  if (!request->error().empty()) {
    engine::log::warn("webApi error:" + request->error());
    co_return;
  }
  if (!engine::find("/Canvas/Kuji/Text")) co_return;
  if (showKujiState(request->text())) engine::log::debug("webApi success:" + engine::text::excerpt(request->text()));
}

engine::Routine Main::HttpGetKuji(std::string query) {
  engine::log::debug(query);
  const auto request = webGet(query);
  co_await startRoutine(CheckTimeOut(*request, kKujiTimeOut));
  // A ticket out of time was cancelled and is read as no answer: "failed", with no charge.
  const bool timedOut = request->error() == "cancelled";
  if (!timedOut && !request->error().empty()) {
    engine::log::warn("webApi error:" + request->error());
    releaseKujiPlayer();
    releaseKujiSeller();
    co_return;
  }
  const std::string reply = request->text();
  kujiAnswer(reply);
  co_await engine::waitSeconds(kPlayerHeld);
  releaseKujiPlayer();
  co_await engine::waitSeconds(kSellerHeldAfter);
  releaseKujiSeller();
  // The reply is the service's, whatever it sent: the log shows a short, printable excerpt.
  engine::log::debug("webApi success:" + engine::text::excerpt(reply));
}
