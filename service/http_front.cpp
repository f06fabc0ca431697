#include "service/http_front.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace service {

namespace {

using Clock = std::chrono::steady_clock;

// Open files kept for everything but connections (the listening socket, the wake-up, logs, libraries).
constexpr rlim_t kReservedFiles = 64;
// How long a closing connection may still send before it is cut: reading what a client sent after
// its answer lets the answer reach it, where closing at once would reset the connection under it.
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr size_t kReadChunk = 16 * 1024;
// Reads per connection and turn of the loop, so that a fast sender cannot keep the others waiting.
constexpr int kReadsPerTurn = 8;

const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
  }
}

std::string answerText(const Reply& reply, bool headOnly) {
  // A refusal says what it is in its text too, for a person trying the address by hand.
  const std::string body = reply.status == 200 || !reply.body.empty() ? reply.body : std::string(reason(reply.status));
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                    "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n\r\n";
  if (!headOnly) out += body;
  return out;
}

Clock::duration seconds(double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); }

// Two files a connection at most (itself, and one closing while the next is served) within the limit.
size_t capWithin(size_t wanted) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
  const rlim_t room = files.rlim_cur > kReservedFiles ? (files.rlim_cur - kReservedFiles) / 2 : 1;
  return std::max<size_t>(1, std::min<size_t>(wanted, room));
}

}  // namespace

struct HttpFront::Loop {
  enum class Phase { Reading, Answering, Draining };
  struct Connection {
    int fd = -1;
    Phase phase = Phase::Reading;
    std::string received;
    std::string answer;
    size_t sent = 0;
    Clock::time_point deadline;
  };

  Loop(Limits l, Handler h) : limits(l), handler(std::move(h)), cap(capWithin(l.maxConnections)) {}

  Limits limits;
  Handler handler;
  size_t cap;
  int listenFd = -1;
  int wakeFd = -1;
  int spareFd = -1;  // given up when the open-file limit is reached, to take one connection and close it
  std::vector<Connection> connections;  // at most twice the cap: requests, and answers being taken
  size_t reading = 0;                   // connections still sending their request, against the cap
  std::thread thread;

  void run();
  void acceptAll(Clock::time_point now);
  void read(Connection& c, Clock::time_point now);
  void answer(Connection& c, const Reply& reply, bool headOnly, Clock::time_point now);
  void send(Connection& c, Clock::time_point now);
  void drain(Connection& c);
  void expire(Connection& c, Clock::time_point now);
  void close(Connection& c);
  void closeAll();
};

void HttpFront::Loop::run() {
  std::vector<pollfd> polled;
  for (;;) {
    polled.clear();
    polled.push_back({wakeFd, POLLIN, 0});
    polled.push_back({listenFd, POLLIN, 0});
    Clock::time_point soonest = Clock::time_point::max();
    for (const Connection& c : connections) {
      polled.push_back({c.fd, static_cast<short>(c.phase == Phase::Answering ? POLLOUT : POLLIN), 0});
      soonest = std::min(soonest, c.deadline);
    }
    int timeoutMs = -1;
    if (soonest != Clock::time_point::max()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
      timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, 60'000));
    }
    if (::poll(polled.data(), polled.size(), timeoutMs) < 0 && errno != EINTR) break;
    if (polled[0].revents) break;
    const Clock::time_point now = Clock::now();
    for (size_t i = 0; i < connections.size(); ++i) {
      Connection& c = connections[i];
      if (!polled[i + 2].revents) continue;
      if (c.phase == Phase::Reading) read(c, now);
      else if (c.phase == Phase::Answering)
        send(c, now);
      else
        drain(c);
    }
    for (Connection& c : connections)
      if (c.fd >= 0 && c.deadline <= now) expire(c, now);
    std::erase_if(connections, [](const Connection& c) { return c.fd < 0; });
    if (polled[1].revents & POLLIN) acceptAll(now);
  }
  closeAll();
}

void HttpFront::Loop::acceptAll(Clock::time_point now) {
  for (;;) {
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if ((errno == EMFILE || errno == ENFILE) && spareFd >= 0) {
        // Out of files: the waiting connection is taken and closed, rather than left to be retried
        // at every turn of the loop.
        ::close(spareFd);
        const int dropped = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (dropped >= 0) ::close(dropped);
        spareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (dropped >= 0) continue;
      }
      return;  // nothing more waiting, or an error the next turn sees again
    }
    if (connections.size() >= 2 * cap) {
      ::close(fd);  // no room even to refuse it
      continue;
    }
    Connection& c = connections.emplace_back();
    c.fd = fd;
    if (reading >= cap) {
      c.phase = Phase::Answering;
      answer(c, {503, "the service is busy; try again"}, false, now);
      continue;
    }
    ++reading;
    c.deadline = now + seconds(limits.requestSeconds);
  }
}

void HttpFront::Loop::read(Connection& c, Clock::time_point now) {
  char chunk[kReadChunk];
  bool ended = false;  // a client may close its side once its request is sent
  for (int i = 0; i < kReadsPerTurn; ++i) {
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return close(c);
    if (n <= 0) {
      ended = n == 0;
      break;
    }
    c.received.append(chunk, static_cast<size_t>(n));
    if (c.received.size() > limits.maxHeadBytes + limits.maxBodyBytes) break;  // enough to judge it by
  }
  const size_t end = headEnd(c.received);
  if (end == 0 || end > limits.maxHeadBytes) {
    if (c.received.size() > limits.maxHeadBytes) answer(c, {431, ""}, false, now);
    else if (ended)
      close(c);
    return;
  }
  const RequestHead head = parseHead(std::string_view(c.received).substr(0, end), limits.maxBodyBytes);
  if (head.refusal) return answer(c, {head.refusal, ""}, false, now);
  if (c.received.size() - end < head.bodyBytes) {
    if (ended) close(c);
    return;  // a small body still to come
  }
  const bool headOnly = head.method == "HEAD";
  if (head.method != "GET" && !headOnly) return answer(c, {405, ""}, false, now);
  answer(c, handler(head), headOnly, now);
}

void HttpFront::Loop::answer(Connection& c, const Reply& reply, bool headOnly, Clock::time_point now) {
  if (c.phase == Phase::Reading) --reading;
  c.phase = Phase::Answering;
  c.answer = answerText(reply, headOnly);
  c.sent = 0;
  std::string().swap(c.received);
  c.deadline = now + seconds(limits.answerSeconds);
  send(c, now);
}

void HttpFront::Loop::send(Connection& c, Clock::time_point now) {
  while (c.sent < c.answer.size()) {
    const ssize_t n = ::send(c.fd, c.answer.data() + c.sent, c.answer.size() - c.sent, MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return close(c);
    c.sent += static_cast<size_t>(n);
  }
  ::shutdown(c.fd, SHUT_WR);
  std::string().swap(c.answer);
  c.phase = Phase::Draining;
  c.deadline = std::min(c.deadline, now + kDrainTime);
}

void HttpFront::Loop::drain(Connection& c) {
  char chunk[kReadChunk];
  for (int i = 0; i < kReadsPerTurn; ++i) {
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return close(c);
    if (n < 0) return;
  }
}

void HttpFront::Loop::expire(Connection& c, Clock::time_point now) {
  if (c.phase == Phase::Reading) answer(c, {408, ""}, false, now);
  else
    close(c);
}

void HttpFront::Loop::close(Connection& c) {
  if (c.phase == Phase::Reading) --reading;
  ::close(c.fd);
  c.fd = -1;
}

void HttpFront::Loop::closeAll() {
  for (Connection& c : connections)
    if (c.fd >= 0) close(c);
  connections.clear();
}

HttpFront::HttpFront(Limits limits, Handler handler) : loop_(std::make_unique<Loop>(limits, std::move(handler))) {}

HttpFront::~HttpFront() { stop(); }

size_t HttpFront::connectionCap() const { return loop_->cap; }

int HttpFront::start(const std::string& host, int port) {
  Loop& l = *loop_;
  if (l.listenFd >= 0) return -1;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  for (addrinfo* a = found; a && l.listenFd < 0; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    // Reusing a closed port's address, never sharing a port another service listens on.
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // A burst of clients waits in the kernel's queue (up to its own cap) rather than being dropped
    // and left to retry their connection seconds later.
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) l.listenFd = fd;
    else
      ::close(fd);
  }
  ::freeaddrinfo(found);
  if (l.listenFd < 0) return -1;
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  ::getsockname(l.listenFd, reinterpret_cast<sockaddr*>(&bound), &size);
  const int boundPort = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                                    : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  l.wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  l.spareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (l.wakeFd < 0) {
    stop();
    return -1;
  }
  l.thread = std::thread([&l] { l.run(); });
  return boundPort;
}

void HttpFront::stop() {
  Loop& l = *loop_;
  if (l.thread.joinable()) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(l.wakeFd, &one, sizeof one);
    l.thread.join();
  }
  for (int* fd : {&l.listenFd, &l.wakeFd, &l.spareFd}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

}  // namespace service
