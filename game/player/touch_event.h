#pragma once
// A multicast event the touch receivers raise. It starts with one empty handler, so raising it never
// finds it without one; a handler is removed by the id its addition gave.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class TouchEvent {
 public:
  using Handler = std::function<void(Args...)>;

  TouchEvent() {
    add([](Args...) {});
  }

  int add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  int count() const { return static_cast<int>(handlers_.size()); }

  // A copy runs, so a handler may subscribe or unsubscribe while the event is raised.
  void raise(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const auto& e : snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 0;
};
