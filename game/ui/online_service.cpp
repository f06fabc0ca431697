// The request formats, the shared poll loop and the requests' way out to the service.
#include "game/ui/online_service.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/net/http_get.h"
#include "engine/ui/utf8.h"
#include "game/director/main.h"

namespace online {

namespace {

constexpr std::string_view kShare = "share.cgi?act=";
constexpr std::string_view kLottery = "kuji.cgi?act=";

std::string share(std::string_view act, std::string_view rest = {}) {
  return std::string(kShare) + std::string(act) + std::string(rest);
}
std::string room(int no) { return "&no=" + std::to_string(no); }
// Name and uniqueStr are joined before escaping and so travel as one value. The "<>" between
// values is added afterwards by the callers, unescaped.
std::string identity(std::string_view name, std::string_view uniqueStr) {
  return escaped(cappedName(name) + ":" + std::string(uniqueStr));
}

}  // namespace

// Applied before escaping wherever both are used, so the cut cannot fall inside an escape
// sequence.
std::string cappedName(std::string_view name) { return std::string(engine::ui::utf8::prefix(name, kNameCap)); }
std::string escaped(std::string_view part) { return engine::urlEscape(part); }

std::string chatRead(int no) { return share("chat", room(no)); }
std::string ghostRead(int no) { return share("user", room(no)); }
std::string commandRead() { return share("cmd"); }
std::string commandAck(std::string_view name, std::string_view uniqueStr) {
  return share("unset", "&val=" + identity(name, uniqueStr));
}
std::string roomAck(int no, std::string_view text) { return share("unset", room(no) + "&val=" + escaped(text)); }
std::string lotteryState() { return std::string(kLottery) + "kuji3"; }
std::string lotteryTicket(int number) { return std::string(kLottery) + "kuji&val=" + std::to_string(number); }

// Unlike the other requests, the name stands alone here and uniqueStr leads the second value:
// name, "<>", then uniqueStr, a colon and the line.
std::string chatLine(int no, std::string_view name, std::string_view uniqueStr, std::string_view line) {
  return share("add", room(no) + "&val=" + escaped(cappedName(name)) + "<>" +
                          escaped(std::string(uniqueStr) + ":" + std::string(line)));
}
std::string position(int no, std::string_view name, std::string_view uniqueStr, std::string_view record) {
  return share("pos", room(no) + "&val=" + identity(name, uniqueStr) + "<>" + escaped(record));
}
std::string commandTo(std::string_view myName, std::string_view uniqueStr, std::string_view target,
                      std::string_view text) {
  return share("set",
               "&val=" + identity(myName, uniqueStr) + "<>" + escaped(cappedName(target)) + "<>" + escaped(text));
}

std::string untrustedText(std::string_view reply, size_t cap) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(std::min(reply.size(), cap));
  for (size_t i = 0; i < reply.size();) {
    const size_t n = engine::utf8::validLength(reply, i);
    const std::string_view piece = n ? reply.substr(i, n) : kReplacement;
    // The cap counts bytes of output, and a piece that would pass it is left out whole, so no
    // character is split. With a cap of 4, "ab" and a three-byte character give "ab", since 2 + 3
    // is 5. A replaced byte also costs three.
    if (out.size() + piece.size() > cap) break;
    out += piece;
    i += n ? n : 1;
  }
  return out;
}

// Works on the finished query, so it searches for the escaped form of the colon and uniqueStr, as
// identity() writes it. An empty uniqueStr returns early, because the colon alone would then
// match.
std::string maskedForLog(std::string_view query, std::string_view uniqueStr) {
  std::string out(query);
  if (uniqueStr.empty()) return out;
  const std::string secret = escaped(":" + std::string(uniqueStr));
  // The search goes on 4 characters further, the length of ":***", and so does not read the mask
  // again.
  for (size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 4))
    out.replace(at, secret.size(), ":***");
  return out;
}

}  // namespace online

// A request object is returned in every case, also with no address set, when its url is empty.
// Callers therefore use the pointer without a null test and learn of trouble from error().
std::unique_ptr<engine::HttpGet> Main::webGet(const std::string& query) {
  const std::string& base = env1.serviceUrl;
  if (base.empty()) {
    engine::log::once("online:no-address", "online: no service address is set; nothing is sent",
                      engine::log::Level::Info);
  } else if (!engine::isAllowedServiceUrl(base)) {
    engine::log::once("online:refused:" + base,
                      "online: the service address \"" + base + "\" is refused (https, or http to this machine)");
  }
  // The limits: a connection within 3 s, a whole answer within the wait limit.
  const engine::HttpLimits limits{.connectMillis = 3000,
                                  .totalMillis = static_cast<long>(online::kReplyWaitLimit * 1000)};
  // The slash is added only where the base lacks one, so the setting may be written with or
  // without it.
  const std::string url = base.empty() ? "" : (base.back() == '/' ? base : base + "/") + query;
  return std::make_unique<engine::HttpGet>(url, limits);
}

// Runs until it is stopped from outside. Only one request is open at a time, and the pause starts
// after its answer: with a period of 4 s and an answer that takes 1 s, requests start about 5 s
// apart.
engine::Routine Main::pollService(float period, std::function<std::string()> query,
                                  std::function<void(const std::string&)> handle) {
  co_await engine::nextFrame();
  co_await engine::waitSeconds(period);
  for (;;) {
    // The query is built anew in each round, which lets it follow values that change while the
    // poller runs.
    std::unique_ptr<engine::HttpGet> request = webGet(query());
    const double start = engine::Time::secondsSinceStart();
    while (!request->isDone() && engine::Time::secondsSinceStart() - start <= online::kReplyWaitLimit)
      co_await engine::nextFrame();
    if (!request->isDone()) request->cancel();
    // A cancelled request carries an error, so its reply is not handled; the loop simply tries
    // again after the pause. An empty handle is skipped, since calling it would throw.
    if (request->error().empty() && handle) handle(request->text());
    // Freed before the pause, so a finished request and its text are not held for the whole
    // period.
    request.reset();
    co_await engine::waitSeconds(period);
  }
}

// The request is held by reference across frames, so the caller must keep it alive until this
// routine ends. The lottery routines do so by awaiting it while they own the request.
engine::Routine Main::CheckTimeOut(engine::HttpGet& request, float limit) {
  const double start = engine::Time::secondsSinceStart();
  for (;;) {
    if (request.isDone()) break;
    if (engine::Time::secondsSinceStart() - start >= limit) {
      engine::log::debug("webApi error:TimeOut");
      request.cancel();  // what the caller reads is then empty
      break;
    }
    co_await engine::nextFrame();
  }
  // Reached on both ways out of the loop: even a request that was done at once returns to its
  // caller a frame later.
  co_await engine::nextFrame();
}

engine::Routine Main::HttpGet(std::string address) {
  co_await engine::nextFrame();
  engine::log::debug("HttpGet " + online::maskedForLog(address, env1.uniqueStr));
}

engine::Routine Main::HttpGet2(std::string address) { co_await engine::nextFrame(); }
