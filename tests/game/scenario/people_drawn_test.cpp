// A frame of the running game drawn through the offscreen driver shows its people: the pixels where
// people stand change when the same frame is drawn with them hidden.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/support/game_world.h"
#include "tests/support/new_game.h"
#include "tests/support/scratch.h"
#include "tests/support/world_test.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr int kColourStep = 24;  // of 255 per channel: more than shading noise, less than a body on the ground

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first
  // Colour at a point counted from the bottom-left corner, as screen points are.
  const uint8_t* at(int x, int yFromBottom) const {
    return &rgba[(static_cast<size_t>(height - 1 - yFromBottom) * width + x) * 4];
  }
};

class PeopleDrawn : public test::GameTest {
 protected:
  void makeWorld() override {
    // A window on the developer's display would steal focus; the offscreen driver needs none.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = std::make_unique<engine::render::Window>();
    if (!window->open({kWidth, kHeight, "people drawn test", false})) GTEST_SKIP() << "no OpenGL context here";
    buildWorld();
  }
  void dropWorld() override {
    GameTest::dropWorld();
    window.reset();
  }

  Frame drawFrame() {
    world->scene.service<engine::render::RenderWorld>();
    world->app.setRendering(true);
    world->step();
    world->app.setRendering(false);
    const std::string path = (test::scratchDir() / "frame.png").string();
    Frame f;
    if (!engine::render::captureScreen(path)) return f;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &f.width, &f.height, &channels, 4);
    if (!data) return f;
    f.rgba.assign(data, data + static_cast<size_t>(f.width) * f.height * 4);
    stbi_image_free(data);
    return f;
  }

  std::unique_ptr<engine::render::Window> window;
};

TEST_F(PeopleDrawn, TheRunningGameDrawsItsPeople) {
  ASSERT_TRUE(test::playNewGame(world->app, test::GameWorld::kFrameMicros)) << "play did not start";
  world->step(30);  // the camera settles behind the player

  const Frame withPeople = drawFrame();
  ASSERT_EQ(withPeople.width, kWidth);
  const auto* camera = engine::render::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Where each person's chest lands on the screen, for those in view.
  std::vector<engine::Vec3> marks;
  for (size_t i = 0; i < Main::ch.size(); ++i) {
    const auto& person = Main::ch[i];
    // Parked students, people gone for the day and the far ones the level of detail hides are not drawn
    // on purpose. Parking only switches the body off, so the body renderer is what tells.
    if (!person || !person->activeInHierarchy() || !Main::chcc[i] || Main::chcc[i]->isExit) continue;
    if (Main::chcc[i]->useLOD >= 3) continue;
    if (const auto& body = Main::chcc[i]->skinRender; body && !body->isActiveAndEnabled()) continue;
    const engine::Vec3 chest = person->transform().position() + engine::Vec3(0, 1.1f, 0);
    // Only people the camera can see: nothing of the world stands between (people are on other layers).
    if (engine::Physics::lineCast(camera->transform().position(), chest, 1)) continue;
    const engine::Vec3 p = camera->worldToScreen(chest);
    if (p.z > 0.5f && p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight) marks.push_back(p);
  }
  ASSERT_FALSE(marks.empty()) << "nobody in front of the camera";

  for (const auto& person : Main::ch)
    if (person) person->setActive(false);
  const Frame without = drawFrame();
  ASSERT_EQ(without.width, kWidth);

  int changed = 0;
  for (const auto& p : marks) {
    const uint8_t* a = withPeople.at(static_cast<int>(p.x), static_cast<int>(p.y));
    const uint8_t* b = without.at(static_cast<int>(p.x), static_cast<int>(p.y));
    for (int c = 0; c < 3; ++c)
      if (std::abs(a[c] - b[c]) > kColourStep) {
        ++changed;
        break;
      }
  }
  // Someone in view may stand under the on-screen controls or a balloon; most are seen.
  EXPECT_GE(changed * 2, static_cast<int>(marks.size())) << changed << " of " << marks.size() << " people drawn";
  EXPECT_GE(changed, 1);
}

}  // namespace
