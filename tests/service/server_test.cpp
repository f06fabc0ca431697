#include "service/server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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
  EXPECT_EQ(second.start("127.0.0.1", port), -1);
}

// The program a player runs: it prints where it listens and answers there until it is told to stop.
TEST(ServiceProgram, PrintsItsPortAndServesUntilInterrupted) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(WYRD_SERVICE_BINARY, WYRD_SERVICE_BINARY, "--port", "0", "--seed", "9", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* printed = fdopen(out[0], "r");
  char line[200] = {};
  ASSERT_NE(fgets(line, sizeof line, printed), nullptr);
  int port = 0;
  ASSERT_EQ(std::sscanf(line, "wyrdhaven-service listening on http://127.0.0.1:%d/", &port), 1) << line;
  EXPECT_EQ(get(port, "/kuji.cgi?act=kuji3"), "0/1");
  kill(pid, SIGTERM);
  int status = -1;
  waitpid(pid, &status, 0);
  fclose(printed);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ServiceProgram, RefusesUnknownArguments) {
  const std::string command = std::string(WYRD_SERVICE_BINARY) + " --colour red 2>/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

}  // namespace
