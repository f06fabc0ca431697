#pragma once
// Asking for another screen size. In a window the window takes that size (and the whole display when
// fullScreen is set); a run with no window has no screen to change, so the request is logged and
// skipped and the screen keeps the size headless runs project to.
namespace engine::render {

// False when nothing was changed (no window, or a size that is not positive).
bool setResolution(int width, int height, bool fullScreen);

}  // namespace engine::render
