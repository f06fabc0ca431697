/*
 * Tests the service over real HTTP, first as a Server object inside the test process, then as the
 * built program in a process of its own. Each request uses a new client, and a missing response
 * turns into a marker text, so a stopped server can be checked like an ordinary body.
 */
#include "service/server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <string>

#include "tests/service/loopback.h"

namespace {

std::string get(int port, const std::string& target, int* status = nullptr) {
  httplib::Client client("127.0.0.1", port);
  const auto res = client.Get(target);
  if (!res) return "<no answer>";
  if (status) *status = res->status;
  return res->body;
}

TEST(ServiceServer, AnswersBothScriptsOnAFreeLocalPort) {
  service::Server server(5);
  // Port 0 lets the system choose a free port, and start returns the one it got, so parallel runs
  // do not collide.
  const int port = server.start("127.0.0.1", 0);
  ASSERT_GT(port, 0);
  EXPECT_EQ(get(port, "/share.cgi?act=pos&no=1&val=bob%3Aabc<>1.0%2C2.0%2C3.0%2C90.0"), "");
  EXPECT_EQ(get(port, "/share.cgi?act=user&no=1"), "bob:abc>1.0,2.0,3.0,90.0");
  // The scripts answer under any folder of the service address too.
  EXPECT_EQ(get(port, "/game/kuji.cgi?act=kuji3"), "0/1");
  const int winning = server.winningNumber();
  EXPECT_EQ(get(port, "/kuji.cgi?act=kuji&val=" + std::to_string(winning)), "good");
  int status = 0;
  get(port, "/other.cgi?act=chat&no=1", &status);
  EXPECT_EQ(status, 404);
  server.stop();
  EXPECT_EQ(get(port, "/kuji.cgi?act=kuji3"), "<no answer>");
}

TEST(ServiceServer, AnAddressInUseIsRefused) {
  service::Server first(1), second(2);
  const int port = first.start("127.0.0.1", 0);
  ASSERT_GT(port, 0);
  // first is still listening here; its port is what makes the second start fail.
  EXPECT_EQ(second.start("127.0.0.1", port), -1);
}

// The program a player runs: it prints where it listens and answers there until it is told to stop.
TEST(ServiceProgram, PrintsItsPortAndServesUntilInterrupted) {
  loopback::ServiceProgram program;
  ASSERT_GT(program.port(), 0);
  EXPECT_EQ(get(program.port(), "/kuji.cgi?act=kuji3"), "0/1");
  const int status = program.stop();
  // A process killed by the signal itself would fail WIFEXITED, so the program has to catch
  // SIGTERM and return 0 on its own.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ServiceProgram, RefusesUnknownArguments) {
  // std::system goes through a shell, which passes on the program's exit code; the result is a
  // wait status and needs the macros below.
  const std::string command = std::string(WYRD_SERVICE_BINARY) + " --colour red 2>/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

}  // namespace
