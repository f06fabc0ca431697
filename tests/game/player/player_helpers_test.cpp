// A body sold at the counter leaving the world, and the re-dress after a look change.
#include <gtest/gtest.h>

#include "engine/physics/joints.h"
#include "game/vocab/kinds.h"
#include "tests/game/danger/danger_world.h"

namespace test {
namespace {

// Kills a spawned person beside the player, sells the body through makeDeadbodyToExit and checks
// what remains in Main's people slots, then times the delayed re-dress. deadBody supplies the
// corpse, and the tests look it up by number in Main::ch, Main::chcc and personAt. Slots are
// indexed by that number, so a sale may empty one but must not shorten the list.
class SoldBody : public DangerWorld {
 protected:
  // A body of that kind lying dead next to the player.
  Character& deadBody(int kind) {
    Character& p = *player();
    Character& body = spawned(kind);
    body.transform().setPosition(p.transform().position() + engine::Vec3(1, 0, 1));
    body.noBloodkill(body.transform().forward(), 0, 0);
    world->step(40);
    // EXPECT, because a gtest ASSERT returns no value and this method must return a reference.
    EXPECT_TRUE(body.isDead);
    return body;
  }
};

TEST_F(SoldBody, ASoldZombieLeavesItsSlotsEmptyAndTheHandLetsGo) {
  Character& p = *player();
  Character& zombie = deadBody(kind::zombieGirl);
  const int no = zombie.no;
  // Copied out before the sale empties the slot; the object's own end shows in this Ref only after
  // a further step.
  const engine::Ref<engine::SceneObject> bodyObject = Main::ch[no];
  p.dragConnect(no, "Head");
  p.isDrag = no;
  world->step();
  auto* hand = p.playerRightHand->getComponent<engine::CharacterJoint>();
  ASSERT_TRUE(hand->isHolding());

  const size_t slots = Main::ch.size();
  p.makeDeadbodyToExit(no);
  EXPECT_EQ(p.isDrag, -1);
  EXPECT_EQ(hand->connectedBody(), nullptr);
  ASSERT_EQ(Main::ch.size(), slots) << "the slot stays";
  EXPECT_FALSE(Main::ch[no]);
  EXPECT_FALSE(Main::chcc[no]);
  world->step();
  EXPECT_FALSE(bodyObject) << "its object is gone";
}

TEST_F(SoldBody, AnyOtherDeadPersonIsOnlyMarkedGone) {
  Character& p = *player();
  Character& body = deadBody(kind::student);
  p.makeDeadbodyToExit(body.no);
  EXPECT_TRUE(body.isExit);
  EXPECT_EQ(Main::personAt(body.no), &body);
  EXPECT_TRUE(Main::ch[body.no]);
}

TEST_F(SoldBody, TheLivingAndNobodyAreLeftAlone) {
  Character& p = *player();
  Character& alive = spawned(kind::zombieMan);
  world->step();
  p.makeDeadbodyToExit(alive.no);
  EXPECT_EQ(Main::personAt(alive.no), &alive);
  EXPECT_FALSE(alive.isExit);
  // Neither -1 nor a number past the last slot may be used as an index; returning normally is the
  // whole check.
  p.makeDeadbodyToExit(-1);
  p.makeDeadbodyToExit(static_cast<int>(Main::ch.size()) + 5);
}

using Redress = DangerWorld;

TEST_F(Redress, TheDelayedChangePutsOnTheLookFieldsWhenItIsCalled) {
  Character& p = *player();
  p.megane = 0;
  p.delayedChange();
  ASSERT_FALSE(p.myMegane);
  p.megane = 1;
  p.callLater(&Character::delayedChange, 0.5f);
  // Five frames must fall short of the half second and twenty in all must pass it, which holds for
  // frames between 0.025 and 0.1 s.
  world->step(5);
  EXPECT_FALSE(p.myMegane) << "not before its time";
  world->step(15);
  EXPECT_TRUE(p.myMegane);
}

}  // namespace
}  // namespace test
