/*
 * Sends HTTP requests to a server started by the fixture and checks the status, text and error
 * that each request reports. SetUp registers the routes, starts the server and keeps the address
 * that the tests build their URLs from. A test then creates a request, settles it by polling and
 * reads its results. The last two tests need no server: they check which addresses are accepted
 * and how text is escaped for a query.
 */
#include "engine/net/http_get.h"

#include <gtest/gtest.h>

#include "tests/support/local_server.h"

namespace {

class HttpGetTest : public ::testing::Test {
 protected:
  test::LocalServer local;
  std::string base;

  void SetUp() override {
    local.server.Get(
        "/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    // The reply is 100 * 1024 = 102400 bytes, which the failure test expects to be over the size
    // limit that applies when no limits are given.
    local.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100 * 1024, 'x'), "text/plain");
    });
    local.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    // The handler is held at the gate before it answers, so a time-out or a cancel can come first.
    local.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      local.waitAtGate();
      res.set_content("late", "text/plain");
    });
    base = local.start();
  }

  // Polls as the frame loop does, with the client's own waits in between.
  static void settle(engine::HttpGet& req) {
    // A failed ASSERT returns from this helper only, not from the calling test, so the checks
    // after settle() still run.
    ASSERT_TRUE(engine::HttpGet::waitAll(10000));
    EXPECT_TRUE(req.isDone());
  }
};

TEST_F(HttpGetTest, AnsweredRequestGivesStatusAndText) {
  engine::HttpGet req(base + "/hello");
  EXPECT_FALSE(req.isDone());  // started, not yet answered: polling never blocks
  settle(req);
  EXPECT_EQ(req.error(), "");
  EXPECT_EQ(req.status(), 200);
  EXPECT_EQ(req.text(), "hi there");
}

// A failed request keeps the status it received, 200 for the oversized reply and 404 for the
// missing page, but gives no text, so a caller can't take an error page for an answer.
TEST_F(HttpGetTest, FailuresLeaveTheTextEmpty) {
  struct Case {
    const char* path;
    engine::HttpLimits limits;
    const char* error;  // a part of the error
    long status;
  } cases[] = {
      {"/big", {}, "reply too large", 200},
      {"/missing", {}, "HTTP status 404", 404},
      {"/slow", {.connectMillis = 1000, .totalMillis = 200}, "", 0},  // the total time-out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::HttpGet req(base + c.path, c.limits);
    settle(req);
    EXPECT_NE(req.error(), "");
    EXPECT_NE(req.error().find(c.error), std::string::npos) << req.error();
    EXPECT_EQ(req.status(), c.status);
    EXPECT_EQ(req.text(), "");
  }
}

TEST_F(HttpGetTest, CancelledRequestEndsAtOnceAndIsNeverRead) {
  engine::HttpGet req(base + "/slow");
  req.isDone();
  req.cancel();
  EXPECT_TRUE(req.isDone());
  EXPECT_EQ(req.error(), "cancelled");
  // The gate opens only after the cancel, so the server's late answer has its chance to arrive
  // before the text is checked again.
  local.openGate();
  EXPECT_TRUE(engine::HttpGet::waitAll(1000));
  EXPECT_EQ(req.text(), "");
}

TEST_F(HttpGetTest, NoServerIsAFailure) {
  // The port is read while the server still runs; once it has stopped, the same address has
  // nothing listening.
  const int port = local.port();
  local.server.stop();
  engine::HttpGet req("http://127.0.0.1:" + std::to_string(port) + "/hello");
  settle(req);
  EXPECT_NE(req.error(), "");
  EXPECT_EQ(req.text(), "");
}

TEST_F(HttpGetTest, QueryPartsArriveAsEscaped) {
  // The bare <> between the two escaped parts must reach the server as it is, while the escaped
  // character arrives as its three UTF-8 bytes, E5 90 8D.
  engine::HttpGet req(base + "/hello?val=" + engine::urlEscape("a b<>c") + "<>" + engine::urlEscape("名"));
  settle(req);
  // back() needs at least one recorded target, so the test ends here if no request arrived.
  ASSERT_TRUE(local.waitForRequests(1));
  EXPECT_EQ(local.targets().back(), "/hello?val=a%20b%3C%3Ec<>%E5%90%8D");
}

// Plain http is accepted for the local machine only and https for other hosts too. The name
// 127.evil.example merely starts like a loopback address, so a prefix match would not do, and a
// space refuses even an https address.
TEST(HttpAddress, OnlyVerifiedOrLocalAddressesAreUsed) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {{"https://service.example/share.cgi", true},
               {"http://127.0.0.1:8080/share.cgi", true},
               {"http://localhost/share.cgi", true},
               {"http://[::1]:80/", true},
               {"http://service.example/share.cgi", false},
               {"http://127.evil.example/", false},
               {"ftp://localhost/", false},
               {"file:///etc/passwd", false},
               {"https://a.example/ x", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(engine::isAllowedServiceUrl(c.url), c.allowed);
  }
  // The refusal is known as soon as the request is built: it is done without a wait.
  engine::HttpGet refused("http://service.example/share.cgi");
  EXPECT_TRUE(refused.isDone());
  EXPECT_NE(refused.error().find("refused"), std::string::npos);
}

TEST(HttpAddress, EscapingKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(engine::urlEscape("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(engine::urlEscape("a b&c=d?e/f:g#h%+<>"), "a%20b%26c%3Dd%3Fe%2Ff%3Ag%23h%25%2B%3C%3E");
  // Escaping works byte by byte: a three-byte character becomes three groups, and the newline
  // keeps its leading zero as %0A.
  EXPECT_EQ(engine::urlEscape("\xE3\x81\x82\n"), "%E3%81%82%0A");
  EXPECT_EQ(engine::urlEscape(""), "");
}

}  // namespace
