// The school's props that move by themselves, and what each looks up, as the scene builds them.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/world/prop_motion.h"
#include "tests/support/world_test.h"

namespace {

// Finds the moving props under /SmallProps in the built world and checks the motion component on
// each, with the settings the scene gives it. Nothing is stepped, so the values read are those
// from the building of the scene.
class SmallPropsContent : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(); }
};

TEST_F(SmallPropsContent, EachPropCarriesItsMotion) {
  engine::SceneObject* pinwheel = world->find("/SmallProps/Pinwheel");
  ASSERT_NE(pinwheel, nullptr);
  EXPECT_EQ(pinwheel->getComponent<Rotate>()->speed, 5);
  engine::SceneObject* stand = world->find("/SmallProps/TurnTable");
  ASSERT_NE(stand, nullptr);
  // Rotate and rotate are two different types: the pinwheel carries the first, the turntable the
  // second.
  EXPECT_NE(stand->getComponent<rotate>(), nullptr);
  ASSERT_NE(stand->getComponent<engine::RigidBody>(), nullptr);
  EXPECT_TRUE(stand->getComponent<engine::RigidBody>()->isKinematic());
  engine::SceneObject* sign = world->find("/SmallProps/CrawSign");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->getComponent<FaceToCamera>()->rotY, 0);
  EXPECT_NE(sign->getComponent<BillBoard>(), nullptr);
  engine::SceneObject* shadow = world->find("/SmallProps/BusShadow");
  ASSERT_NE(shadow, nullptr);
  auto* follow = shadow->getComponent<FollowBone>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->Follow);
  // The pointers are compared, so the shadow must follow the very bus that stands in the scene,
  // not another object of that name.
  EXPECT_EQ(follow->Target, world->find("/bus"));
}

}  // namespace
