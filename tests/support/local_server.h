#pragma once
// A small web server on a free local port, run on its own thread for the length of a test. Tests add
// their handlers, then start it; every request's path and query is recorded. A handler may wait at
// the gate until the test opens it, to play a slow service.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LocalServer {
 public:
  httplib::Server server;

  LocalServer() {
    server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
      std::lock_guard lock(mutex_);
      targets_.push_back(req.target);
      arrived_.notify_all();
    });
  }
  ~LocalServer() {
    openGate();
    server.stop();
    if (thread_.joinable()) thread_.join();
  }

  // Binds and serves; the address to put in front of a path.
  std::string start() {
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return "http://127.0.0.1:" + std::to_string(port_);
  }
  int port() const { return port_; }

  // The requests answered so far, as path and raw query.
  std::vector<std::string> targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }
  // Waits until at least n requests have been answered; false after 10 s.
  bool waitForRequests(size_t n) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return targets_.size() >= n; });
  }

  // For a handler: blocks until the test opens the gate.
  void waitAtGate() {
    std::unique_lock lock(mutex_);
    gateChanged_.wait(lock, [&] { return gateOpen_; });
  }
  void openGate() {
    std::lock_guard lock(mutex_);
    gateOpen_ = true;
    gateChanged_.notify_all();
  }

 private:
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable arrived_, gateChanged_;
  std::vector<std::string> targets_;
  bool gateOpen_ = false;
};

}  // namespace test
