// The settings menu window has every button, caption and field the game looks up, and the scene has
// the sun and the flat shadow the graphics settings switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/support/world_test.h"

namespace {

using SetupMenuContent = test::GameTest;

// Looks up the settings menu's controls by name under the canvas and checks that each carries the
// component its name stands for. The fixture is a bare alias of GameTest without a makeWorld() of
// its own, so each test has to call buildWorld() before its first look-up.
TEST_F(SetupMenuContent, EveryButtonCaptionAndFieldOfTheSettingsMenuIsThere) {
  buildWorld(0);
  auto* canvas = world->find("/Canvas");
  ASSERT_TRUE(canvas);
  auto* menu = canvas->child("SetupMenu");
  ASSERT_TRUE(menu);
  // The numbers have gaps, such as 2 to 5 and 16, so they are listed one by one instead of counted
  // up.
  for (int b : {1,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18, 20, 21, 23, 25, 26, 31, 36, 37,
                38, 39, 40, 42, 43, 44, 45, 46, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}) {
    const std::string name = "Button" + std::to_string(b);
    auto* button = menu->child(name);
    ASSERT_TRUE(button) << name;
    EXPECT_TRUE(button->getComponent<engine::ui::Button>()) << name;
    // child() is given a path here: for button 6 it is "Button6/Text", starting from the menu.
    auto* text = menu->child(name + "/Text");
    // The null test comes first, so a missing caption is reported and the loop goes on to the next
    // button.
    EXPECT_TRUE(text && text->getComponent<engine::ui::Text>()) << name;
  }
  for (const char* label : {"Speed", "Text (3)", "Text (5)"}) {
    auto* o = menu->child(label);
    EXPECT_TRUE(o && o->getComponent<engine::ui::Text>()) << label;
  }
  for (const char* field : {"UserName", "LoverName"}) {
    auto* o = menu->child(field);
    EXPECT_TRUE(o && o->getComponent<engine::ui::InputField>()) << field;
  }
}

TEST_F(SetupMenuContent, TheSunAndTheFlatShadowAreThere) {
  buildWorld(0);
  auto* sun = world->find("/Directional light");
  ASSERT_TRUE(sun);
  EXPECT_TRUE(sun->getComponent<engine::render::Light>());
  // The flat shadow is looked up by its bare name, without a place in the tree.
  auto* flat = world->find("shadow");
  ASSERT_TRUE(flat);
  EXPECT_TRUE(flat->getComponent<engine::render::MeshRenderer>());
}

}  // namespace
