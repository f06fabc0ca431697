#pragma once
// Plain sockets to a service on this machine, for tests that play clients a library would not be:
// slow, idle, flooding. Every wait has a deadline, so a test never hangs on a service that fails.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace loopback {

// A connected blocking socket to 127.0.0.1:port, or -1.
int connectTo(int port);
// False when the bytes could not all be sent.
bool sendAll(int fd, std::string_view bytes);
// What arrives until the service closes the connection or the seconds are over.
std::string readUntilClosed(int fd, double seconds);
// A whole request on a connection of its own: the answer, or what came of it before the deadline.
std::string exchange(int port, std::string_view request, double seconds);
// "GET <target>" as the game sends it, closing after the answer.
std::string get(std::string_view target);

// The real service program, started on a free port and stopped when the object goes.
class ServiceProgram {
 public:
  ServiceProgram();
  ~ServiceProgram();
  ServiceProgram(const ServiceProgram&) = delete;
  ServiceProgram& operator=(const ServiceProgram&) = delete;

  int port() const { return port_; }  // 0 when it did not start
  pid_t pid() const { return pid_; }
  // Its resident memory now, from /proc; -1 when unknown.
  long residentKiB() const;
  // Interrupts it and waits: the wait status.
  int stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace loopback
