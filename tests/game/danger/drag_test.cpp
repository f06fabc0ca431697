// The player dragging a body by a part: the part goes into the hand and follows it, lets go on
// request or when the body it held is gone, and a part that is not there is never held.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "tests/game/danger/danger_world.h"

namespace {

using Drag = test::DangerWorld;

class DragBody : public test::DangerWorld {
 protected:
  void makeWorld() override {
    DangerWorld::makeWorld();
    player = this->PersonWorld::player();
    body = &spawned(kind::student);
    body->transform().setPosition(player->transform().position() + engine::Vec3(1, 0, 1));
    body->noBloodkill(body->transform().forward(), 0, 0);
    world->step(40);  // lying still
    hand = player->playerRightHand->getComponent<engine::CharacterJoint>();
  }
  Character* player = nullptr;
  Character* body = nullptr;
  engine::CharacterJoint* hand = nullptr;
};

TEST_F(DragBody, TheHeadGoesIntoTheHandAndFollowsIt) {
  ASSERT_TRUE(hand);
  player->dragConnect(body->no, "Head");
  engine::SceneObject* head = engine::findDeepByName(body->mecanim.get(), "Head");
  EXPECT_EQ(player->dragPart, "Head");
  EXPECT_EQ(hand->connectedBody(), head->getComponent<engine::RigidBody>());
  EXPECT_TRUE(head->getComponent<engine::CapsuleCollider>()->isTrigger());
  const auto handAt = [&] { return player->playerRightHand->transform().position(); };
  EXPECT_NEAR(engine::distance(head->transform().position(), handAt()), 0, 0.01f);

  for (int i = 0; i < 30; ++i) {
    player->transform().translate(engine::Vec3(0.05f, 0, 0));
    world->step();
  }
  world->step(30);
  EXPECT_LT(engine::distance(head->transform().position(), handAt()), 0.15f) << "dragged along";

  player->dragDisConnect(body->no);
  EXPECT_EQ(hand->connectedBody(), nullptr);
}

TEST_F(DragBody, APartThatIsNotThereIsLoggedAndNeverHeld) {
  engine::log::clear();
  player->dragConnect(body->no, "Tail");
  EXPECT_TRUE(engine::log::contains("dragConnect : no part Tail"));
  EXPECT_EQ(hand->connectedBody(), nullptr);
  EXPECT_EQ(player->dragPart, "Tail");
}

TEST_F(DragBody, TheHandLetsGoWhenTheHeldBodyStandsUp) {
  player->dragConnect(body->no, "Head");
  world->step();
  ASSERT_TRUE(hand->isHolding());
  body->restoreRagDoll(body->no, true, true);  // the ragdoll and its head are destroyed
  world->step(2);
  EXPECT_EQ(hand->connectedBody(), nullptr);
  EXPECT_FALSE(hand->isHolding());
}

TEST_F(Drag, LettingGoOfNobodyDoesNothing) {
  Character* p = player();
  p->dragPart = "Head";
  p->dragDisConnect(-1);
  EXPECT_EQ(p->dragPart, "Head");
}

}  // namespace
