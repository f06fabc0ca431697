#pragma once
// A canvas on a 1280x720 screen (its reference size, so canvas units are pixels) and helpers that place
// widgets by their bottom-left corner inside a parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "tests/support/engine_world.h"

namespace test {

class UiWorld : public ::testing::Test {
 public:
  UiWorld() {
    engine::Input::reset();
    canvas = world.scene.create("Canvas").get();
    canvas->addComponent<engine::ui::Canvas>();
  }

  engine::SceneObject* box(const std::string& name, engine::SceneObject* parent, engine::Vec2 corner,
                           engine::Vec2 size) {
    engine::SceneObject* o = world.scene.create(name, parent).get();
    auto* rect = o->addComponent<engine::ui::UiRect>();
    rect->place({0, 0}, corner, size);
    rect->pivot = {0, 0};
    o->addComponent<engine::ui::Image>();
    return o;
  }

  // A button that counts its clicks.
  engine::ui::Button* button(const std::string& name, engine::SceneObject* parent, engine::Vec2 corner,
                             engine::Vec2 size, int& clicks) {
    auto* b = box(name, parent, corner, size)->addComponent<engine::ui::Button>();
    b->onClick.add([&clicks] { ++clicks; });
    return b;
  }

  engine::ui::CanvasService& service() { return world.scene.service<engine::ui::CanvasService>(); }

  EngineWorld world;
  engine::SceneObject* canvas = nullptr;
};

}  // namespace test
