#pragma once
// What a program adds to a run of the frame loop: a look after every frame, which may end the run,
// and its own closing lines.
#include <functional>

namespace engine {

struct RunHooks {
  std::function<bool()> afterFrame;  // false ends the run
  std::function<void()> atEnd;       // after the runner's own figures
};

}  // namespace engine
