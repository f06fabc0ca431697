#pragma once
// RGBA images for materials, copied to the GPU on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Texture {
 public:
  // rgba holds width * height * 4 bytes, top row first; a wrong size gives an empty texture with a log line.
  Texture(int width, int height, std::vector<uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads a PNG (or any image stb reads); a missing or bad file logs why and gives null.
  static std::shared_ptr<Texture> load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  // width * height * 4 bytes, top row first (empty for an empty texture).
  const std::vector<uint8_t>& pixels() const { return rgba_; }

  // Engine-internal: the GL texture name, uploading first when needed (0 when empty).
  uint32_t handle();

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> rgba_;
  uint32_t handle_ = 0;
  uint64_t uploadedFor_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine::render
