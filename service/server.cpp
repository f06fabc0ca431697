#include "service/server.h"

#include <chrono>
#include <mutex>

#include "service/http_front.h"
#include "service/lottery.h"
#include "service/query.h"
#include "service/share_rooms.h"

namespace service {

namespace {

// Whether the target's path is the script under any folder: "/share.cgi", "/game/share.cgi".
bool isScript(std::string_view target, std::string_view script) {
  const std::string_view path = target.substr(0, target.find('?'));
  return path.size() > script.size() && path.ends_with(script) && path[path.size() - script.size() - 1] == '/';
}

}  // namespace

struct Server::State {
  State(uint32_t seed, Limits limits) : lottery(seed), front(limits, [this](const RequestHead& r) { return answer(r); }) {}

  // The front answers on its one thread; the lock is for the tests that read the draw meanwhile.
  mutable std::mutex lock;
  ShareRooms rooms;
  Lottery lottery;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  HttpFront front;  // last, so that it stops before the state it answers from goes

  double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); }

  Reply answer(const RequestHead& request) {
    // The raw target keeps the "<>" between the parts of a value apart from an escaped one inside a part.
    const bool share = isScript(request.target, "share.cgi");
    if (!share && !isScript(request.target, "kuji.cgi")) return {404, ""};
    const Query q = Query::parse(request.target);
    std::lock_guard guard(lock);
    return share ? rooms.answer(q, now()) : lottery.answer(q);
  }
};

Server::Server(uint32_t seed, Limits limits) : state_(std::make_unique<State>(seed, limits)) {}

Server::~Server() { stop(); }

int Server::start(const std::string& host, int port) {
  port_ = state_->front.start(host, port);
  return port_;
}

void Server::stop() { state_->front.stop(); }

size_t Server::connectionCap() const { return state_->front.connectionCap(); }

int Server::winningNumber() const {
  std::lock_guard guard(state_->lock);
  return state_->lottery.winningNumber();
}

}  // namespace service
