// Name tags as the person templates draw them, in a frame of the real world through the offscreen
// driver: a tag in view is drawn, one behind a wall is not, and the player's own tag is never drawn.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"
#include "engine/render/world_text.h"
#include "tests/game/person/person_world.h"
#include "tests/support/scratch.h"

namespace {

using engine::Vec3;

constexpr int kWidth = 320, kHeight = 240;

class NameTagDrawn : public test::PersonWorld {
 protected:
  void makeWorld() override {
    // A window on the developer's display would steal focus; the offscreen driver needs none.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = std::make_unique<engine::render::Window>();
    if (!window->open({kWidth, kHeight, "name tag test", false})) GTEST_SKIP() << "no OpenGL context here";
    PersonWorld::makeWorld();
    // The frames compared must differ only by the tag: the bus and the tram stay where they are.
    for (const char* vehicle : {"/bus", "/Tram"})
      if (engine::SceneObject* o = world->find(vehicle)) o->setActive(false);
  }
  void dropWorld() override {
    PersonWorld::dropWorld();
    window.reset();
  }

  // The frame's pixels, top row first, drawn twice so that new characters baked in the first show.
  std::vector<uint8_t> drawFrame() {
    world->scene.service<engine::render::RenderWorld>();
    world->app.setRendering(true);
    world->step(2);
    world->app.setRendering(false);
    const std::string path = (test::scratchDir() / "frame.png").string();
    std::vector<uint8_t> rgba;
    if (!engine::render::captureScreen(path)) return rgba;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return rgba;
    rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return rgba;
  }

  std::unique_ptr<engine::render::Window> window;
};

TEST_F(NameTagDrawn, ATagInViewIsDrawnOneBehindAWallIsNotAndThePlayersOwnNever) {
  engine::render::Camera* camera = engine::render::Camera::main();
  ASSERT_NE(camera, nullptr);
  // In the open south of the school gate, looking north at a person 6 m away.
  const Vec3 eye(-92, 1.6f, -51);
  camera->transform().setPositionAndRotation(eye, engine::kIdentity);
  const struct {
    const char* what;
    const char* body;  // a body model under the npc root, or a player's template with its own body
    bool behindWall;
    bool drawn;
  } cases[] = {{"a person in view", "f02_h_noRag", false, true},
               {"a person behind a wall", "f02_h_noRag", true, false},
               {"the player's own person", "f02_h_zizade", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Ref<engine::SceneObject> root;
    if (std::string(c.body) == "f02_h_zizade") {
      root = engine::Templates::create("Velmora/f02_h_zizade");
    } else {
      Character* made = makePerson(c.body, 0);
      ASSERT_NE(made, nullptr);
      root = engine::Ref<engine::SceneObject>(&made->object());
    }
    ASSERT_TRUE(root);
    Character* person = root->getComponent<Character>();
    person->setEnabled(false);  // stands still where it is put, its tag where the template hangs it
    root->transform().setPosition(Vec3(-92, 0, -45));
    engine::SceneObject* wall = nullptr;
    if (c.behindWall) {
      wall = world->scene.create("Wall", Vec3(-92, 1.5f, -48)).get();
      wall->transform().setLocalScale(Vec3(6, 4, 0.2f));
      wall->addComponent<engine::render::MeshRenderer>(
          engine::render::primitive(engine::render::Primitive::Box),
          engine::render::Materials::create("TestWall", engine::Vec4(0.5f, 0.1f, 0.1f, 1)));
    }
    auto* tag = engine::findDeepByName(root.get(), "StatusText")->getComponent<engine::render::WorldText>();
    tag->setText("");
    const std::vector<uint8_t> without = drawFrame();
    tag->setText("Tag #3");
    const std::vector<uint8_t> with = drawFrame();
    ASSERT_EQ(with.size(), static_cast<size_t>(kWidth * kHeight * 4));
    ASSERT_EQ(without.size(), with.size());
    int changed = 0;
    for (size_t i = 0; i < with.size(); i += 4)
      changed += std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) > 60;
    if (c.drawn) {
      EXPECT_GT(changed, 30);
    } else {
      EXPECT_EQ(changed, 0);
    }
    engine::destroy(root.get());
    if (wall) engine::destroy(wall);
    world->step();
  }
}

}  // namespace
