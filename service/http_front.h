#pragma once
// The service's own front: one thread polls the listening socket and every connection, so a client
// that sends slowly, or not at all, holds a slot and never a worker, and a plain request is answered
// in the same turn of the loop that completes it. Each connection carries one request: its head (and
// a small body) must arrive within the request deadline, or it is answered 408; the answer must be
// taken within the answer deadline, and the connection is closed after it. Connections over the cap
// are refused with a 503 at once, and a body over the limit with a 413 before a byte of it is read.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "service/http_request.h"
#include "service/reply.h"

namespace service {

struct Limits {
  size_t maxConnections = 1024;  // requests open at once; lowered to what the open-file limit allows
  double requestSeconds = 5;     // from the connection to the end of its request
  double answerSeconds = 5;      // for the client to take the answer
  size_t maxHeadBytes = 8192;    // a longer head is refused with 431
  size_t maxBodyBytes = 1024;    // a longer body is refused with 413
};

class HttpFront {
 public:
  // Runs on the front's thread, one request at a time.
  using Handler = std::function<Reply(const RequestHead&)>;

  HttpFront(Limits limits, Handler handler);
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // Binds host:port (port 0 takes a free one) and serves on a thread of its own; the port, or -1 when
  // the address cannot be bound.
  int start(const std::string& host, int port);
  void stop();
  // The connections served at once, after the open-file limit had its say.
  size_t connectionCap() const;

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace service
