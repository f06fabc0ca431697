#pragma once
// A test fixture with one offscreen window per suite: build a scene, draw a frame, read its pixels
// back from the PNG the screen capture writes.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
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

// The smallest rectangle holding every pixel that passed a test, and how many did.
struct PixelBox {
  int left = 1 << 30, bottom = 1 << 30, right = -1, top = -1;
  int count = 0;
  int width() const { return count ? right - left + 1 : 0; }
  int height() const { return count ? top - bottom + 1 : 0; }
};

// The pixels that pass, in columns [x0, x1) and rows [y0, y1) counted from the bottom (-1: to the edge).
template <class Pass>
PixelBox findPixels(const Image& image, Pass pass, int x0 = 0, int x1 = -1, int y0 = 0, int y1 = -1) {
  PixelBox b;
  for (int y = y0; y < (y1 < 0 ? image.height : y1); ++y)
    for (int x = x0; x < (x1 < 0 ? image.width : x1); ++x)
      if (pass(image.at(x, y))) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.bottom = std::min(b.bottom, y);
        b.top = std::max(b.top, y);
        ++b.count;
      }
  return b;
}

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

  engine::render::MeshRenderer* addBox(const engine::Vec3& at, engine::render::Material* material, float scale = 1,
                                       const char* name = "Box", engine::SceneObject* parent = nullptr) {
    auto o = world.scene.create(name, at, engine::kIdentity, parent);
    o->transform().setLocalScale(engine::Vec3(scale));
    return o->addComponent<engine::render::MeshRenderer>(engine::render::primitive(engine::render::Primitive::Box),
                                                         material);
  }
  engine::render::Material* unlit(const char* name, const engine::Vec3& colour) {
    engine::render::Material* m = engine::render::Materials::create(name, engine::Vec4(colour, 1));
    m->setUnlit(true);
    return m;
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
