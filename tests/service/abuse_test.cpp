// The service program under clients that abuse it: slow and idle ones, a huge upload, a burst.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/service/loopback.h"

namespace {

using loopback::get;

constexpr double kAnswerWithin = 1;  // seconds a plain request may take, whatever else is going on
const std::string kPlain = get("/kuji.cgi?act=kuji3");

bool answeredPlainly(const std::string& answer) {
  return answer.starts_with("HTTP/1.1 200 OK\r\n") && answer.ends_with("\r\n\r\n0/1");
}

struct Sockets {
  std::vector<int> fds;
  ~Sockets() {
    for (int fd : fds) ::close(fd);
  }
};

// Room for this many more open files, raising the soft limit as far as the hard one lets it.
bool roomForFiles(rlim_t files) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < files) {
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < files) return false;
    limit.rlim_cur = files;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  }
  return true;
}

TEST(ServiceAbuse, SlowAndIdleClientsDoNotHoldUpAPlainRequest) {
  loopback::ServiceProgram program;
  ASSERT_GT(program.port(), 0);
  Sockets idle, slow;
  for (int i = 0; i < 300; ++i) idle.fds.push_back(loopback::connectTo(program.port()));
  for (int i = 0; i < 64; ++i) slow.fds.push_back(loopback::connectTo(program.port()));
  ASSERT_EQ(std::count(slow.fds.begin(), slow.fds.end(), -1) + std::count(idle.fds.begin(), idle.fds.end(), -1), 0);
  // The slow ones trickle their heads a byte at a time, never finishing within the test.
  for (size_t sent = 0; sent < 8; ++sent) {
    for (int fd : slow.fds) ASSERT_TRUE(loopback::sendAll(fd, kPlain.substr(sent, 1)));
    EXPECT_TRUE(answeredPlainly(loopback::exchange(program.port(), kPlain, kAnswerWithin))) << "round " << sent;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

TEST(ServiceAbuse, AHugeBodyIsRefusedWithoutBeingRead) {
  loopback::ServiceProgram program;
  ASSERT_GT(program.port(), 0);
  const long before = program.residentKiB();
  ASSERT_GT(before, 0);
  const int fd = loopback::connectTo(program.port());
  ASSERT_GE(fd, 0);
  constexpr size_t kDeclared = 256u << 20;
  ASSERT_TRUE(loopback::sendAll(
      fd, "POST /kuji.cgi HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + std::to_string(kDeclared) + "\r\n\r\n"));
  // The body from one reused chunk, for as long as the service takes it.
  const timeval patience{0, 200'000};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const std::string chunk(1u << 20, 'x');
  long peak = before;
  for (size_t sent = 0; sent < kDeclared && loopback::sendAll(fd, chunk); sent += chunk.size())
    peak = std::max(peak, program.residentKiB());
  EXPECT_LT(peak - before, 4 * 1024) << "KiB before " << before << ", at most " << peak;
  EXPECT_TRUE(loopback::readUntilClosed(fd, 2).starts_with("HTTP/1.1 413 ")) << "refused by its declared length";
  ::close(fd);
  EXPECT_TRUE(answeredPlainly(loopback::exchange(program.port(), kPlain, kAnswerWithin)));
}

TEST(ServiceAbuse, EveryConnectionOfABurstIsAnsweredOrRefused) {
  constexpr int kBurst = 1000;
  if (!roomForFiles(kBurst + 200)) GTEST_SKIP() << "the open-file limit is below " << kBurst + 200;
  loopback::ServiceProgram program;
  ASSERT_GT(program.port(), 0);
  // All open at once, and only then does each send its request.
  Sockets burst;
  for (int i = 0; i < kBurst; ++i) burst.fds.push_back(loopback::connectTo(program.port()));
  ASSERT_EQ(std::count(burst.fds.begin(), burst.fds.end(), -1), 0);
  for (int fd : burst.fds) ASSERT_TRUE(loopback::sendAll(fd, kPlain));
  int answered = 0, refused = 0;
  std::string other;
  for (int fd : burst.fds) {
    const std::string answer = loopback::readUntilClosed(fd, 5);
    if (answeredPlainly(answer)) ++answered;
    else if (answer.starts_with("HTTP/1.1 503 "))
      ++refused;
    else if (other.empty())
      other = answer.empty() ? "<closed with nothing>" : answer;
  }
  EXPECT_EQ(answered + refused, kBurst) << "answered " << answered << ", refused " << refused << "; " << other;
}

}  // namespace
