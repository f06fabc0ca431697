/*
 * Keeps a cached yes or no about the network that a short-lived background task refreshes.
 * networkReachable starts the task when one is due and returns the atomic answer at once, while
 * the mutex guards the pin, the future and the start time. The task writes only the atomic and
 * never takes the mutex, so waitNetworkRefresh can hold it while waiting.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct Cache {
  std::mutex lock;
  std::optional<bool> pinned;
  std::atomic<bool> answer{false};
  std::future<void> refresh;  // the check under way, or the last one
  std::optional<Clock::time_point> lastStart;
};

Cache& cache() {
  static Cache c;
  return c;
}

bool refreshing(const Cache& c) {
  return c.refresh.valid() && c.refresh.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

bool anyInterfaceConnected() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool connected = false;
  for (const ifaddrs* i = list; i && !connected; i = i->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before its family is
    // read.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    const int family = i->ifa_addr->sa_family;
    connected = up && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return connected;
}

bool networkReachable() {
  Cache& c = cache();
  const std::lock_guard guard(c.lock);
  if (c.pinned) return *c.pinned;
  const Clock::time_point now = Clock::now();
  const bool due = !c.lastStart || now - *c.lastStart >= std::chrono::seconds(kRefreshSeconds);
  // Replacing a future from std::async blocks until its task has ended, so a slow check is left to
  // finish first. lastStart is set before the launch, so a failed launch also waits
  // kRefreshSeconds before the next try.
  if (due && !refreshing(c)) {
    c.lastStart = now;
    try {
      c.refresh = std::async(std::launch::async, [&c] { c.answer = anyInterfaceConnected(); });
    } catch (const std::system_error& e) {
      // No thread to spare: the last answer stands until the next try.
      log::once("reachability.thread", std::string("network check: no thread for the refresh: ") + e.what());
    }
  }
  return c.answer;
}

void waitNetworkRefresh() {
  Cache& c = cache();
  const std::lock_guard guard(c.lock);
  if (c.refresh.valid()) c.refresh.wait();
}

void pinNetworkReachable(std::optional<bool> answer) {
  Cache& c = cache();
  const std::lock_guard guard(c.lock);
  c.pinned = answer;
}

}  // namespace engine
