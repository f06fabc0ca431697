#include "service/server.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "service/lottery.h"
#include "service/query.h"
#include "service/share_rooms.h"

namespace service {

struct Server::State {
  explicit State(uint32_t seed) : lottery(seed) {}
  httplib::Server http;
  std::thread thread;
  std::mutex lock;
  ShareRooms rooms;
  Lottery lottery;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

  double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); }
  void send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, "text/plain; charset=utf-8");
  }
};

Server::Server(uint32_t seed) : state_(std::make_unique<State>(seed)) {
  State& s = *state_;
  // The library's default also shares the port (SO_REUSEPORT): a second service on a port in use would
  // take half of the first one's requests. Reusing a closed port's address is all we want.
  s.http.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // The raw target keeps the "<>" between the parts of a value apart from an escaped one inside a part.
  s.http.Get(R"((/.*)?/share\.cgi)", [&s](const httplib::Request& req, httplib::Response& res) {
    const Query q = Query::parse(req.target);
    std::lock_guard guard(s.lock);
    s.send(res, s.rooms.answer(q, s.now()));
  });
  s.http.Get(R"((/.*)?/kuji\.cgi)", [&s](const httplib::Request& req, httplib::Response& res) {
    const Query q = Query::parse(req.target);
    std::lock_guard guard(s.lock);
    s.send(res, s.lottery.answer(q));
  });
}

Server::~Server() { stop(); }

int Server::start(const std::string& host, int port) {
  State& s = *state_;
  if (port == 0) port_ = s.http.bind_to_any_port(host);
  else
    port_ = s.http.bind_to_port(host, port) ? port : -1;
  if (port_ < 0) return -1;
  s.thread = std::thread([&s] { s.http.listen_after_bind(); });
  // A stop that came before the accept loop began would be missed, so start returns once it runs.
  for (int i = 0; i < 2000 && !s.http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void Server::stop() {
  state_->http.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

int Server::winningNumber() const {
  std::lock_guard guard(state_->lock);
  return state_->lottery.winningNumber();
}

}  // namespace service
