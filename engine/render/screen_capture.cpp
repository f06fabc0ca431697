/*
 * Writes the last drawn frame as a PNG, either at once or from a queue of resolved paths that is
 * worked off at the frame's end.
 */
#include "engine/render/screen_capture.h"

#include <stb_image_write.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"
#include "engine/store/prefs.h"

namespace engine::render {

bool captureScreen(const std::string& path) {
  FrameRenderer* renderer = FrameRenderer::lastUsed();
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  if (!renderer || !renderer->readLastFrame(width, height, rgba)) {
    log::warn("render: no frame has been drawn; nothing to capture into " + path);
    return false;
  }
  // Four bytes a pixel and no padding between rows: a frame 640 wide has a stride of 2560.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    log::warn("render: cannot write the screen capture " + path);
    return false;
  }
  return true;
}

namespace {
std::vector<std::string> asked;
}

std::string capturePath(const std::string& fileOrPath) {
  // Only a forward slash marks a path: "a/b.png" is kept, "b.png" goes under the data folder.
  if (fileOrPath.find('/') != std::string::npos) return fileOrPath;
  return (Prefs::dataDir() / fileOrPath).string();
}

void captureScreenAtFrameEnd(const std::string& fileOrPath) { asked.push_back(capturePath(fileOrPath)); }

void runFrameEndCaptures() {
  std::vector<std::string> now;
  // The swap empties the queue before any writing, so each request is tried once, even if it
  // fails.
  now.swap(asked);
  for (const auto& path : now) captureScreen(path);
}

}  // namespace engine::render
