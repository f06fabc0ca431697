/*
 * Keeps RGBA pixels in memory and copies them to a GL texture when a handle is first asked for.
 * The pixels stay after the upload, so once the context generation has moved on, the same object
 * can upload again under a new name.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/window.h"

namespace engine::render {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    log::warn("render: texture data does not match its " + std::to_string(width) + "x" + std::to_string(height) +
              " size; left empty");
    return;
  }
  width_ = width;
  height_ = height;
  rgba_ = std::move(rgba);
}

Texture::~Texture() {
  // A name from an older context may by now belong to another texture, so it is deleted only while
  // its own context is open.
  if (handle_ && uploadedFor_ == Window::contextGeneration() && Window::current()) glDeleteTextures(1, &handle_);
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb deliver four channels whatever the file holds, so the byte count
  // below is right.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    log::warn("render: cannot read image " + path + ": " + stbi_failure_reason());
    return nullptr;
  }
  std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

uint32_t Texture::handle() {
  if (rgba_.empty()) return 0;
  if (handle_ && uploadedFor_ == Window::contextGeneration()) return handle_;
  glGenTextures(1, &handle_);
  // An upload leaves this texture bound on the active unit.
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba_.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  uploadedFor_ = Window::contextGeneration();
  return handle_;
}

}  // namespace engine::render
