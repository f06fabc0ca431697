#pragma once
// Screen capture: the last frame the window showed, written as a PNG.
#include <string>

namespace engine::render {

// False, with a log line, when no frame has been drawn or the file cannot be written.
bool captureScreen(const std::string& path);

// Asks for a capture of this frame, made once it has been drawn (at the end of the frame). A plain file
// name lands in the data folder, as a phone keeps an app's pictures; a path is taken as it is.
void captureScreenAtFrameEnd(const std::string& fileOrPath);
// Where such a capture is written.
std::string capturePath(const std::string& fileOrPath);
// The frame loop's last step: makes the captures asked for in this frame.
void runFrameEndCaptures();

}  // namespace engine::render
