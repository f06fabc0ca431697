#pragma once
// Asking for another screen size. A window takes that size; asked for full screen it keeps the mode it
// is in (a windowed desktop game stays windowed, one on the whole display stays there), asked for a
// window it leaves full screen. A run with no window has no screen to change: the screen keeps the size
// headless runs project to, and the request is only recorded, so what the game asked for can be read.
#include <optional>

namespace engine::render {

struct ResolutionRequest {
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  bool operator==(const ResolutionRequest&) const = default;
};

// False when the screen did not change (no window, or a size that is not positive).
bool setResolution(int width, int height, bool fullScreen);

// The last request with a positive size, applied or not; none since the start or the last forget.
std::optional<ResolutionRequest> lastResolutionRequest();
void forgetResolutionRequest();

}  // namespace engine::render
