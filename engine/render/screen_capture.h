#pragma once
// Screen capture: the last frame the window showed, written as a PNG.
#include <string>

namespace engine::render {

// False, with a log line, when no frame has been drawn or the file cannot be written.
bool captureScreen(const std::string& path);

}  // namespace engine::render
