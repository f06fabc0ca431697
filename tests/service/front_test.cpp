// The service's front in-process, with limits small enough to reach in a test.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "service/server.h"
#include "tests/service/loopback.h"

namespace {

using loopback::exchange;
using loopback::get;

// Without a line end, find gives npos and the whole answer comes back. A connection closed in
// silence therefore gives an empty string, which matches no status.
std::string statusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

// The marker keeps an answer with no complete head apart from one whose body is empty, which the
// HEAD check relies on.
std::string body(const std::string& answer) {
  const size_t end = answer.find("\r\n\r\n");
  return end == std::string::npos ? "<no head>" : answer.substr(end + 4);
}

class ServiceFront : public ::testing::Test {
 protected:
  void SetUp() override {
    service::Limits limits;
    limits.maxConnections = 3;
    // Short enough to wait out in a test, and well under the 2 seconds that ask() allows, so a
    // timeout answer arrives before the client gives up.
    limits.requestSeconds = 0.3;
    limits.maxHeadBytes = 512;
    limits.maxBodyBytes = 16;
    server_ = std::make_unique<service::Server>(4, limits);
    // Port 0 lets the system pick a free port, and start() returns the one it got.
    port_ = server_->start("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
  }
  std::string ask(const std::string& request) { return exchange(port_, request, 2); }

  std::unique_ptr<service::Server> server_;
  int port_ = 0;
};

TEST_F(ServiceFront, AnswersOnceAndCloses) {
  const std::string answer = ask(get("/kuji.cgi?act=kuji3"));
  EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK");
  EXPECT_NE(answer.find("\r\nContent-Length: 3\r\n"), std::string::npos) << answer;
  EXPECT_NE(answer.find("\r\nConnection: close\r\n"), std::string::npos) << answer;
  EXPECT_EQ(body(answer), "0/1");
  // A head without its body, bare line ends, a small body that is read and ignored.
  EXPECT_EQ(statusLine(ask("HEAD /kuji.cgi?act=kuji3 HTTP/1.0\n\n")), "HTTP/1.1 200 OK");
  EXPECT_EQ(body(ask("HEAD /kuji.cgi?act=kuji3 HTTP/1.0\n\n")), "");
  // Five bytes fit under the 16-byte body limit, so the request is served and not refused.
  EXPECT_EQ(body(ask("GET /kuji.cgi?act=kuji3 HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello")), "0/1");
}

TEST_F(ServiceFront, RefusesWithAStatusAndNeverASilentClose) {
  const struct {
    std::string request;
    const char* status;
  } cases[] = {
      {get("/other.cgi?act=kuji3"), "HTTP/1.1 404 Not Found"},
      {get("/xkuji.cgi?act=kuji3"), "HTTP/1.1 404 Not Found"},
      {"POST /kuji.cgi HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi", "HTTP/1.1 405 Method Not Allowed"},
      // Refused on its declared length, with none of it sent.
      {"POST /kuji.cgi HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n", "HTTP/1.1 413 Content Too Large"},
      {"POST /kuji.cgi HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 Length Required"},
      {"GET /kuji.cgi HTTP/1.1\r\nX: " + std::string(600, 'a') + "\r\n\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
      {"GET /kuji.cgi HTTP/1.1\r\nX: " + std::string(600, 'a'), "HTTP/1.1 431 Request Header Fields Too Large"},
      {"\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      // Never completed: answered when the request's time is up.
      {"GET /kuji.cgi?act=kuji3 HTTP/1.1\r\nHost: a\r\n", "HTTP/1.1 408 Request Timeout"},
      {"", "HTTP/1.1 408 Request Timeout"},
  };
  // Each request has its own connection. The two-byte POST is within the body limit and so fails
  // on its method, while the 600-byte header passes the 512-byte head limit whether or not its
  // empty line ever comes.
  for (const auto& c : cases) EXPECT_EQ(statusLine(ask(c.request)), c.status) << c.request.substr(0, 80);
}

TEST_F(ServiceFront, AnswersAClientThatClosedItsSideAfterItsRequest) {
  const int fd = loopback::connectTo(port_);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(loopback::sendAll(fd, get("/kuji.cgi?act=kuji3")));
  ::shutdown(fd, SHUT_WR);
  // The server sees the end of the client's data right after the request, but the other direction
  // is still open and the answer must come through it.
  EXPECT_EQ(body(loopback::readUntilClosed(fd, 2)), "0/1");
  ::close(fd);
}

TEST_F(ServiceFront, ConnectionsOverTheCapAreRefusedUntilSlotsFree) {
  EXPECT_EQ(server_->connectionCap(), 3u);
  std::vector<int> idle;
  // Three connections that send nothing fill all the slots.
  for (int i = 0; i < 3; ++i) idle.push_back(loopback::connectTo(port_));
  // This has to be asked before the idle connections reach their 0.3 seconds, or a slot would be
  // free again.
  EXPECT_EQ(statusLine(ask(get("/kuji.cgi?act=kuji3"))), "HTTP/1.1 503 Service Unavailable");
  // The idle ones are answered when their time is up, and their slots serve again.
  for (int fd : idle) {
    EXPECT_EQ(statusLine(loopback::readUntilClosed(fd, 2)), "HTTP/1.1 408 Request Timeout");
    ::close(fd);
  }
  // The same request that got 503 above is now served.
  EXPECT_EQ(body(ask(get("/kuji.cgi?act=kuji3"))), "0/1");
}

}  // namespace
