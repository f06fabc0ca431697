// wyrdhaven-service: the game's web service on this machine. Point the game's service address at the
// address it prints.
//   wyrdhaven-service [--port N] [--host ADDRESS] [--seed N]
// Port 0 (the default) takes a free port; the host defaults to this machine only.
#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "service/query.h"
#include "service/server.h"

namespace {

// Each connection may hold two open files for a moment (its request, and the last of its answer), and
// the usual soft limit of 1024 would lower the service's cap on connections.
void raiseOpenFileLimit() {
  constexpr rlim_t kWanted = 4096;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kWanted) return;
  files.rlim_cur = files.rlim_max == RLIM_INFINITY ? kWanted : std::min(kWanted, files.rlim_max);
  setrlimit(RLIMIT_NOFILE, &files);
}

int usage() {
  std::fprintf(stderr, "usage: wyrdhaven-service [--port N] [--host ADDRESS] [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  long long port = 0;
  long long seed = std::random_device{}();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--port") {
      if (!service::parseWhole(value, 0, 65535, port)) return usage();
    } else if (arg == "--seed") {
      if (!service::parseWhole(value, 0, 0xFFFFFFFFLL, seed)) return usage();
    } else if (arg == "--host") {
      host = value;
    } else {
      return usage();
    }
  }
  // The server's threads inherit the blocked signals, so an interrupt reaches only the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  raiseOpenFileLimit();
  service::Server server(static_cast<uint32_t>(seed));
  const int bound = server.start(host, static_cast<int>(port));
  if (bound < 0) {
    std::fprintf(stderr, "wyrdhaven-service: cannot listen on %s:%lld\n", host.c_str(), port);
    return 1;
  }
  std::printf("wyrdhaven-service listening on http://%s:%d/\n", host.c_str(), bound);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.stop();
  return 0;
}
