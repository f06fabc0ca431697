// Burger parts stacked on the tray: after ten frames of falling, a part that has come to rest stops
// being driven by physics and is fixed to the tray's bottom part.
#include "game/world/fast_food.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/world/tray.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::Vec3;

class BurgerParts : public test::PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p);
    // The tray in the player's hands, high above the ground, with its bottom bun.
    trayObject = made("fastFood/tray", kHigh);
    trayObject->getComponent<engine::RigidBody>()->setKinematic(true);
    p->holdItem = trayObject;
    record = trayObject->getComponent<tray>();
    ASSERT_TRUE(record);
    record->food = part("bun", Vec3(0, kLayer, 0));
    world->step(11);  // the bottom bun is fixed by now
  }
  engine::Ref<engine::SceneObject> made(const std::string& path, const Vec3& at) {
    auto o = engine::Templates::create(path, at);
    EXPECT_TRUE(o) << path;
    removeCloneSuffix(o.get());
    return o;
  }
  // A part laid on the tray, as the player's control lays them: a child of the tray, held in the air.
  engine::Ref<engine::SceneObject> part(const std::string& name, const Vec3& offset) {
    auto o = made("fastFood/" + name, kHigh + offset);
    o->transform().setParent(&trayObject->transform(), true);
    o->getComponent<engine::RigidBody>()->setUseGravity(false);
    return o;
  }
  static bool fixed(const engine::Ref<engine::SceneObject>& o) {
    return o->getComponent<engine::RigidBody>()->isKinematic();
  }

  const Vec3 kHigh{-60, 40, 60};
  static constexpr float kLayer = 0.031f;  // metres: a part lies this far above the one below
  Character* p = nullptr;
  engine::Ref<engine::SceneObject> trayObject;
  tray* record = nullptr;
};

TEST_F(BurgerParts, APartAtRestIsFixedToTheBottomPartFromItsTenthFrame) {
  auto cheese = part("cheese", Vec3(0, 2 * kLayer, 0));
  world->step(9);
  EXPECT_FALSE(fixed(cheese)) << "the first nine frames only count";
  EXPECT_EQ(cheese->getComponent<fastFood>()->myTray.get(), record) << "the tray the player holds";
  world->step();
  EXPECT_TRUE(fixed(cheese));
  EXPECT_EQ(cheese->transform().parent(), &record->food->transform());
  EXPECT_EQ(record->food->transform().parent(), &trayObject->transform()) << "the bottom part stays on the tray";
}

TEST_F(BurgerParts, ASlidingPartIsTestedEveryFrameUntilItRests) {
  auto steak = part("chopped_steak", Vec3(0, 2 * kLayer, 0));
  auto* body = steak->getComponent<engine::RigidBody>();
  body->setVelocity(Vec3(0.2f, 0, 0));
  world->step(20);
  EXPECT_FALSE(fixed(steak));
  body->setVelocity(Vec3(0));
  world->step();
  EXPECT_TRUE(fixed(steak));
}

TEST_F(BurgerParts, APartOffTheTrayStaysLoose) {
  auto loose = made("fastFood/bun2", kHigh + Vec3(3, 0, 0));
  loose->getComponent<engine::RigidBody>()->setUseGravity(false);
  world->step(15);
  EXPECT_FALSE(fixed(loose));
}

TEST_F(BurgerParts, APartSettlingOnAFallingTrayStaysOnTheTray) {
  // Gravity on: the part drops onto the bottom bun and comes to rest there.
  auto top = made("fastFood/bun2", kHigh + Vec3(0, 0.1f, 0));
  top->transform().setParent(&trayObject->transform(), true);
  for (int i = 0; i < 150 && !fixed(top); ++i) world->step();
  EXPECT_TRUE(fixed(top));
  EXPECT_EQ(top->transform().parent(), &record->food->transform());
}

}  // namespace
