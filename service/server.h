#pragma once
// The service on a port: "share.cgi" and "kuji.cgi" under any path, each answered from its own state.
// Everything lives in memory: a restart forgets every room, player and draw.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "service/http_front.h"

namespace service {

class Server {
 public:
  explicit Server(uint32_t seed, Limits limits = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds host:port (port 0 takes a free one) and serves on a thread of its own; the port, or -1 when
  // the address cannot be bound.
  int start(const std::string& host, int port);
  void stop();
  int port() const { return port_; }
  size_t connectionCap() const;
  // What the service keeps, for tests that prepare a draw.
  int winningNumber() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  int port_ = -1;
};

}  // namespace service
