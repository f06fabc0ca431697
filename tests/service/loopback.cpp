/*
 * Plays a client by hand over blocking IPv4 sockets and runs the service binary as a child
 * process. One exchange connects, sends, reads and closes a single descriptor; the helpers it
 * calls leave an open descriptor to their caller, except that a failed connect closes its own.
 * ServiceProgram learns its port from the first line the child prints into a pipe, and stopping it
 * signals the child and reaps it.
 */
#include "tests/service/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace loopback {

int connectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, so the loop drops what went out and goes on.
    // MSG_NOSIGNAL makes a closed peer an error return; a SIGPIPE would end the whole test
    // process.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string readUntilClosed(int fd, double seconds) {
  using Clock = std::chrono::steady_clock;
  // Fixed once before the loop, so a service that trickles bytes cannot push the end further away.
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::string out;
  char chunk[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    // left is checked before poll because a negative timeout would make poll wait without limit.
    // Less than a millisecond left counts as 0 and ends the read with what has arrived.
    if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return out;
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return out;
    out.append(chunk, static_cast<size_t>(n));
  }
}

std::string exchange(int port, std::string_view request, double seconds) {
  const int fd = connectTo(port);
  if (fd < 0) return "<no connection>";
  std::string answer = sendAll(fd, request) ? readUntilClosed(fd, seconds) : "<not sent>";
  ::close(fd);
  return answer;
}

std::string get(std::string_view target) {
  return "GET " + std::string(target) + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
}

ServiceProgram::ServiceProgram() {
  int out[2];
  if (::pipe(out) != 0) return;
  pid_ = ::fork();
  // The parent closes its own copy of the write end after this branch; while it stayed open, fgets
  // below would see no end of file from a child that died without printing.
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(WYRD_SERVICE_BINARY, WYRD_SERVICE_BINARY, "--port", "0", "--seed", "9", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid_ < 0) {
    ::close(out[0]);
    return;
  }
  FILE* printed = ::fdopen(out[0], "r");
  char line[200] = {};
  // A child that prints nothing leaves port_ at its initial 0, the same value an unexpected line
  // gives.
  if (std::fgets(line, sizeof line, printed) &&
      std::sscanf(line, "wyrdhaven-service listening on http://127.0.0.1:%d/", &port_) != 1) {
    port_ = 0;
  }
  std::fclose(printed);
}

ServiceProgram::~ServiceProgram() { stop(); }

long ServiceProgram::residentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return -1;
}

int ServiceProgram::stop() {
  // After the first stop pid_ is -1, so the destructor does nothing more. The check also matters
  // because kill with -1 addresses every process the user may signal.
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  int status = -1;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

}  // namespace loopback
