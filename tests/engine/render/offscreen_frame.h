#pragma once
// A test fixture with one offscreen window per suite: build a scene, draw a frame, read its pixels
// back from the PNG the screen capture writes.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"
#include "tests/support/engine_world.h"
#include "tests/support/scratch.h"

namespace test {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first

  // Colour at a pixel counted from the bottom-left corner, as screen points are.
  engine::Vec3 at(int x, int yFromBottom) const {
    const size_t i = (static_cast<size_t>(height - 1 - yFromBottom) * width + x) * 4;
    return engine::Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  engine::Vec3 atScreen(const engine::Vec3& p) const { return at(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

inline bool near(const engine::Vec3& a, const engine::Vec3& b, float tolerance = 0.05f) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), engine::Vec3(tolerance)));
}

class OffscreenFrame : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  static void SetUpTestSuite() {
    // A window on the developer's display would steal focus; the offscreen driver needs none.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::log::setQuiet(true);
    window_ = std::make_unique<engine::render::Window>();
    if (!window_->open({kWidth, kHeight, "render test", false})) window_.reset();
  }
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no OpenGL context can be made here";
    engine::render::RenderSettings::reset();
    world.app.setRendering(true);
  }

  engine::render::Camera* addCamera(const engine::Vec3& position = engine::Vec3(0),
                                    const engine::Quat& rotation = engine::kIdentity) {
    auto o = world.scene.create("Camera", position, rotation);
    return o->addComponent<engine::render::Camera>();
  }

  // Steps one frame (which draws it) and reads it back.
  Image frame() {
    world.step();
    const std::string path = (test::scratchDir() / "frame.png").string();
    Image image;
    if (!engine::render::captureScreen(path)) return image;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    std::filesystem::remove(path);
    if (!data) return image;
    image.rgba.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
  }

  EngineWorld world;

 private:
  static inline std::unique_ptr<engine::render::Window> window_;
};

}  // namespace test
