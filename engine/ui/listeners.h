#pragma once
// A list of callbacks a widget raises: button clicks, value changes, pointer events.
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  void add(Fn fn) {
    if (fn) fns_.push_back(std::move(fn));
  }
  void clear() { fns_.clear(); }
  bool empty() const { return fns_.empty(); }

  // Runs a copy of the list, so a listener may add, clear or rewire listeners while it runs.
  void invoke(Args... args) const {
    const std::vector<Fn> snapshot = fns_;
    for (const auto& fn : snapshot) fn(args...);
  }

 private:
  std::vector<Fn> fns_;
};

}  // namespace engine::ui
