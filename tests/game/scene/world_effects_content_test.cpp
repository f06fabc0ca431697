// The templates and scene objects the director's world effects look up.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/world/blood.h"
#include "game/world/trump.h"
#include "tests/support/world_test.h"

namespace {

// Checks that what the director's effects ask for by name can be had: templates, scene objects,
// materials and shaders. The fixture builds the world through buildWorld(), and the tests read the
// lists on main, the director, as well as making clones of their own. Names held in those lists
// are looked up from there instead of being copied, so a change to the decal or the snow materials
// is followed by itself.
class WorldEffectsContent : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(); }
};

TEST_F(WorldEffectsContent, EveryTemplateTheEffectsMakeExists) {
  const struct {
    const char* path;
    const char* name;
  } templates[] = {{"Blood", "Blood(Clone)"},      {"GlassBreak", "GlassBreak(Clone)"},
                   {"Smoke", "Smoke(Clone)"},      {"Explosion", "Explosion(Clone)"},
                   {"Coin", "Coin(Clone)"},        {"Dollar_bag", "Dollar_bag(Clone)"},
                   {"Gold_bar", "Gold_bar(Clone)"}};
  for (const auto& t : templates) {
    SCOPED_TRACE(t.path);
    auto made = engine::Templates::create(t.path);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), t.name);
  }
  // A second clone is made because the ones in the loop are gone from reach when it ends.
  auto pool = engine::Templates::create("Blood");
  EXPECT_TRUE(pool->getComponent<Blood>());
  // An ASSERT, since the next line goes through the collider.
  ASSERT_TRUE(pool->getComponent<engine::Collider>());
  EXPECT_TRUE(pool->getComponent<engine::Collider>()->isTrigger());
  // The name of the material comes from the director, so this ties its setting to a material that
  // exists.
  EXPECT_TRUE(engine::render::Materials::find(main->Decal));
}

TEST_F(WorldEffectsContent, TheDirectorKnowsTheCoinsTheSticksAndTheCardGame) {
  // Entry 41 is read below, so there must be at least 42. The places in the list matter as well as
  // the names: the coin has to be at 39, not merely somewhere.
  ASSERT_GE(main->gameItems.size(), 42u);
  EXPECT_EQ(main->gameItems[39], "Coin");
  EXPECT_EQ(main->gameItems[40], "Dollar_bag");
  EXPECT_EQ(main->gameItems[41], "Gold_bar");
  ASSERT_EQ(main->dynamites.size(), 5u);
  // Five entries alone would not do, since an entry could be empty; each must hold a stick with a
  // collider.
  for (const auto& stick : main->dynamites) {
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick->name(), "Dynamite");
    ASSERT_TRUE(stick->getComponent<engine::Collider>());
  }
  EXPECT_TRUE(world->find("/Main")->getComponent<trump>());
}

TEST_F(WorldEffectsContent, TheWeathersHaveTheirTwoFallingLayers) {
  const struct {
    const char* path;
    const char* inner;
    const char* outer;
  } weathers[] = {{"Rain Storm Parent Mobile", "RainInner", "RainOuter"},
                  {"Snow Blizzard Parent Mobile", "SnowInner", "SnowOuter"}};
  for (const auto& w : weathers) {
    SCOPED_TRACE(w.path);
    auto made = engine::Templates::create(w.path);
    ASSERT_TRUE(made);
    for (const char* layer : {w.inner, w.outer}) {
      // The layers are found through the director's own search, so the test goes the way the game
      // does.
      engine::SceneObject* o = Main::FindDeep2(made.get(), layer);
      ASSERT_NE(o, nullptr) << layer;
      ASSERT_TRUE(o->getComponent<engine::render::ParticleEmitter>()) << layer;
      // A fresh clone must not be raining or snowing yet; a layer that emitted from the start
      // would fail here.
      EXPECT_FALSE(o->getComponent<engine::render::ParticleEmitter>()->emitting()) << layer;
    }
  }
}

TEST_F(WorldEffectsContent, StormsFireworksFencesAndSnowHaveWhatTheyLookUp) {
  for (const char* path :
       {"Lightning Parent Mobile", "FireWorks/Eff_FireWorks_00_oneShot", "FireWorks/Eff_FireWorks_01_oneShot",
        "FireWorks/Eff_FireWorks_02_oneShot", "FireWorks/Eff_FireWorks_26_oneShot",
        "FireWorks/Eff_FireWorks_27_oneShot", "StoneFence_Wall_LOD2"}) {
    SCOPED_TRACE(path);
    auto made = engine::Templates::create(path);
    ASSERT_TRUE(made);
    const std::string name(path);
    // The clone is named after the part behind the slash: for "FireWorks/Eff_FireWorks_00_oneShot"
    // the slash is at 9 and the name starts at 10. Without a slash find() gives npos, and npos + 1
    // wraps round to 0, so the whole path is kept.
    EXPECT_EQ(made->name(), name.substr(name.find('/') + 1) + "(Clone)");
  }
  // Two different objects share this name, one under the school and one at the root, and both are
  // needed.
  EXPECT_NE(world->find("/SCHOOL_ALL/Fence2"), nullptr);
  EXPECT_NE(world->find("/Fence2"), nullptr);
  EXPECT_NE(engine::render::Shaders::find("Mobile/Diffuse"), nullptr);
  const engine::render::Shader* snow = engine::render::Shaders::find("Custom/Snow2");
  ASSERT_NE(snow, nullptr);
  // The shader must name "_Snow" as the property that holds its amount of cover.
  EXPECT_EQ(snow->coverAmount(), "_Snow");
  for (const std::string& name : main->snowMaterials) EXPECT_TRUE(engine::render::Materials::find(name)) << name;
}

TEST_F(WorldEffectsContent, ListRowsCarryTheirTextAndTheGuestRowThreeButtons) {
  auto line = engine::Templates::create("Node");
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->getComponentInChildren<engine::ui::Text>(true));
  // The plain row must have no button at all, which sets it apart from the guest row below.
  EXPECT_TRUE(line->getComponentsInChildren<engine::ui::Button>(true).empty());
  auto guest = engine::Templates::create("Node2");
  ASSERT_TRUE(guest);
  auto* text = guest->getComponentInChildren<engine::ui::Text>(true);
  ASSERT_TRUE(text);
  // The first text found must be the row's own, directly under its root. The buttons may hold
  // texts too, so a text of theirs found first would fail here.
  EXPECT_EQ(text->object().name(), "Text");
  EXPECT_EQ(text->object().parent(), guest.get());
  EXPECT_EQ(guest->getComponentsInChildren<engine::ui::Button>(true).size(), 3u);
}

}  // namespace
