// The detonator prompt: with a charge armed and an empty hand the player sets the charges off or puts
// the detonator away, and with a filled bag on may take the next item out first.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

class DynamiteLine : public EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    Main::English = false;
    ASSERT_TRUE(p->ActionText2);
    ASSERT_EQ(main->dynamites.size(), 5u);
    p->transform().setPosition(engine::Vec3(-80, 0, -10));
    // Stick 0 taken and lying 20 m off, out of the player's harm.
    main->dynamiteState[0] = true;
    main->dynamites[0]->transform().setParent(nullptr, true);
    main->dynamites[0]->transform().setPosition(engine::Vec3(-60, 0, -10));
    main->useDynamite = true;
  }

  bool press(std::initializer_list<Pad> pads) {
    return withClicks(*main, pads, [&] { return p->dynamiteLine(); });
  }
  std::string prompt() { return p->ActionText2->text(); }
  // A bag on the torso with a cola in its first slot.
  engine::SceneObject& bagWithCola() {
    auto bag = engine::Scene::current().create("bag");
    p->holdItem2 = bag;
    auto cola = engine::Scene::current().create("Cola");
    cola->transform().setParent(&bag->transform(), true);
    main->inventory[0] = cola;
    return *cola;
  }
};

TEST_F(DynamiteLine, WithAnEmptyHandOnlyTheDetonatorIsOffered) {
  EXPECT_TRUE(press({}));
  EXPECT_EQ(prompt(), "(B)引爆 (Y)取消");
  Main::English = true;
  EXPECT_TRUE(press({&Main::_joypadA}));
  EXPECT_EQ(prompt(), "(B)explode (Y)cancel");
  EXPECT_TRUE(main->useDynamite) << "A does nothing without a bag";
}

TEST_F(DynamiteLine, HoldingAnythingHidesTheLine) {
  p->holdItem = engine::Scene::current().create("Cola");
  EXPECT_FALSE(press({&Main::_joypadB}));
  EXPECT_TRUE(main->useDynamite);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 0);
  main->useDynamite = false;
  p->holdItem = nullptr;
  EXPECT_FALSE(press({&Main::_joypadB})) << "nothing armed";
}

TEST_F(DynamiteLine, BSetsTheChargesOff) {
  EXPECT_TRUE(press({&Main::_joypadB}));
  EXPECT_FALSE(main->useDynamite);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 1);
}

TEST_F(DynamiteLine, YPutsTheDetonatorAway) {
  EXPECT_TRUE(press({&Main::_joypadY}));
  EXPECT_FALSE(main->useDynamite);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 0);
}

TEST_F(DynamiteLine, AnEmptyBagOffersNothingToTakeOut) {
  p->holdItem2 = engine::Scene::current().create("bag");
  EXPECT_TRUE(press({}));
  EXPECT_EQ(prompt(), "(B)引爆 (Y)取消");
}

TEST_F(DynamiteLine, AAndBTogetherTakeTheItemOutAndSetTheChargesOff) {
  engine::SceneObject& cola = bagWithCola();
  EXPECT_TRUE(press({}));
  EXPECT_EQ(prompt(), "(A)从包里拿出 (B)引爆 (Y)取消");
  EXPECT_TRUE(press({&Main::_joypadA, &Main::_joypadB}));
  EXPECT_EQ(p->holdItem.get(), &cola);
  EXPECT_FALSE(main->useDynamite);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 1);
}

}  // namespace
}  // namespace test
