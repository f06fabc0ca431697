#include "engine/render/screen_capture.h"

#include <stb_image_write.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"

namespace engine::render {

bool captureScreen(const std::string& path) {
  FrameRenderer* renderer = FrameRenderer::lastUsed();
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  if (!renderer || !renderer->readLastFrame(width, height, rgba)) {
    log::warn("render: no frame has been drawn; nothing to capture into " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    log::warn("render: cannot write the screen capture " + path);
    return false;
  }
  return true;
}

}  // namespace engine::render
