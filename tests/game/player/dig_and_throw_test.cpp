// Disposing of bodies: the shovel strokes at the gravel pile, five to dig the pit and five to fill it,
// the burial of the dead and the sleeping by the pile, and the throw of a dragged body.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene/areas.h"
#include "game/world/suna.h"
#include "tests/game/danger/danger_world.h"

namespace {

// Runs the player's DigFill and BodyThrow routines for counted frames and checks what has happened
// by then. In the Gravel tests the pile's count and flag carry the state from stroke to stroke:
// count climbs to 5, flag turns true, and the same routine then fills until count is 0 and flag is
// false again. The Throw tests start with a dead student joined to the player's hand and watch
// when the joint opens and how fast the hips move. A routine must be stepped to its end before the
// next stroke starts.
constexpr int kStrokeFrames = 31;  // the shovel's second, and the frame it ends in

class Gravel : public test::DangerWorld {
 protected:
  void makeWorld() override {
    DangerWorld::makeWorld();
    // The qualified call is needed because the member named player hides the base class's method.
    // The two pile fields are set by hand below, so the stroke tests don't depend on the player
    // standing in the zone.
    player = this->PersonWorld::player();
    gravel = world->find("/GravelPile/gravel");
    ASSERT_TRUE(gravel);
    pile = gravel->getComponent<suna>();
    ASSERT_TRUE(pile);
    player->triggerItemObj = gravel;
    player->sunaObj = pile;
  }

  // Runs each stroke to its end before the next begins. Ten in a row make a full round from an
  // untouched pile: five dig and five fill.
  void stroke(int times = 1) {
    for (int i = 0; i < times; ++i) {
      player->startRoutine(player->DigFill());
      world->step(kStrokeFrames);
    }
  }

  int children(const std::string& name) const {
    int n = 0;
    // The heap is itself a child named gravel, so grains and heap are told apart by name and
    // counted separately.
    for (auto* c : gravel->children()) n += c->name() == name;
    return n;
  }

  // A student lying at `offset` from the pile's centre, dead or put to sleep.
  Character& lying(engine::Vec3 offset, bool dead) {
    Character& c = spawned(kind::student);
    c.transform().setPosition(scene::kGravelPileAt + offset);
    if (dead) c.noBloodkill(c.transform().forward(), 0, 0);
    else
      c.sleep = true;
    return c;
  }

  Character* player = nullptr;
  engine::SceneObject* gravel = nullptr;
  suna* pile = nullptr;
};

TEST_F(Gravel, ThePileAndTheGrainAreInTheScene) {
  EXPECT_TRUE(engine::Templates::has("suna"));
  ASSERT_TRUE(gravel->transform().parent());
  EXPECT_EQ(gravel->transform().parent()->position(), scene::kGravelPileAt);
  EXPECT_EQ(children("gravel"), 1) << "the heap outlasts the clearing";
}

TEST_F(Gravel, StandingInTheZoneOffersThePile) {
  player->triggerItemObj = nullptr;
  player->sunaObj = nullptr;
  player->transform().setPosition(scene::kGravelPileAt + engine::Vec3(0.5f, 0, 0));
  world->step(3);
  EXPECT_EQ(player->triggerItemObj.get(), gravel);
  EXPECT_EQ(player->sunaObj.get(), pile);
}

TEST_F(Gravel, FiveDigStrokesFinishThePitAndSinkThePile) {
  for (int i = 1; i <= 5; ++i) {
    player->startRoutine(player->DigFill());
    // After 29 frames the stroke is still under way and count is unchanged. Two more make 31, the
    // full stroke.
    world->step(kStrokeFrames - 2);
    EXPECT_EQ(pile->count, i - 1) << "the shovel takes a second";
    world->step(2);
    EXPECT_EQ(pile->count, i);
    EXPECT_EQ(pile->flag, i == 5);
  }
  EXPECT_NEAR(gravel->transform().localPosition().z, -0.2f, 1e-5f);
  EXPECT_LT(gravel->transform().position().y, -0.19f) << "the pile's z is up";
}

TEST_F(Gravel, FillStrokesSprayGrainsAndTheLastClearsThemAndRestoresThePile) {
  stroke(5);
  stroke();
  // Checks the box the grains are sprayed into: up to 1.6 either way in x and 0.8 in z, and from
  // 0.2 to 1.8 above the pile's centre. The extra 0.05 is slack.
  for (auto* grain : gravel->children()) {
    if (grain->name() != "suna(Clone)") continue;
    const engine::Vec3 p = grain->transform().position() - scene::kGravelPileAt;
    EXPECT_LE(std::abs(p.x), 1.6f + 0.05f);
    EXPECT_LE(std::abs(p.z), 0.8f + 0.05f);
    EXPECT_LE(std::abs(p.y - 1), 0.8f + 0.05f);
  }
  for (int i = 1; i <= 4; ++i) {
    // The first fill stroke was already made above, so the loop adds one from the second round on.
    // After round 4 the count is 1 and 400 grains lie there.
    if (i > 1) stroke();
    EXPECT_EQ(pile->count, 5 - i);
    EXPECT_TRUE(pile->flag);
    EXPECT_EQ(children("suna(Clone)"), 100 * i) << "earlier grains stay";
  }
  stroke();
  // The grains are counted a frame after the last stroke, once their removal has taken effect.
  world->step();
  EXPECT_EQ(children("suna(Clone)"), 0);
  EXPECT_EQ(children("gravel"), 1);
  EXPECT_EQ(pile->count, 0);
  EXPECT_FALSE(pile->flag);
  EXPECT_FLOAT_EQ(gravel->transform().localPosition().z, 0);
}

TEST_F(Gravel, TheLastFillBuriesTheDeadAndTheSleepingByThePileButNeverThePlayer) {
  Character& dead = lying({0.3f, 0, 0.3f}, true);
  Character& asleep = lying({-1, 0, 0.5f}, false);
  // At 3.5 from the centre this body is out of reach, while the other two lie about 0.4 and 1.1
  // away.
  Character& far = lying({3.5f, 0, 0}, true);
  player->transform().setPosition(scene::kGravelPileAt + engine::Vec3(0.5f, 0, 0));
  world->step(40);  // the dead lie still
  // Marks the player dead and close by, so that it matches the buried in both respects and is
  // spared for being the player.
  player->isDead = true;

  // Nine strokes are five digs and four fills, which leaves the burying to the tenth.
  stroke(9);
  for (Character* c : {&dead, &asleep, &far}) EXPECT_FALSE(c->isExit) << "only the last stroke buries";
  stroke();
  EXPECT_TRUE(dead.isExit);
  EXPECT_TRUE(asleep.isExit);
  EXPECT_TRUE(asleep.isDead) << "killed first, without blood";
  EXPECT_FALSE(far.isExit);
  EXPECT_FALSE(player->isExit);
  EXPECT_FALSE(dead.skinRender && dead.skinRender->enabled());
}

TEST_F(Gravel, NoPileInReachDoesNothing) {
  // triggerItemObj still points at the gravel, so it is sunaObj that decides whether a stroke
  // counts.
  player->sunaObj = nullptr;
  stroke();
  EXPECT_EQ(pile->count, 0);
  EXPECT_FLOAT_EQ(gravel->transform().localPosition().z, 0);
}

class Throw : public test::DangerWorld {
 protected:
  void makeWorld() override {
    DangerWorld::makeWorld();
    player = this->PersonWorld::player();
    body = &spawned(kind::student);
    // Killed clear of the player: a ragdoll falling into the player's body is flung apart.
    body->transform().setPosition(player->transform().position() + engine::Vec3(2.5f, 0, 0));
    body->noBloodkill(body->transform().forward(), 0, 0);
    world->step(40);
    // A drag is kept in two places, the joint on the hand and the number in isDrag. Both are set
    // here, and the tests that end a drag undo both.
    player->dragConnect(body->no, "Head");
    player->isDrag = body->no;
    player->isCrouch = true;
    world->step();
  }

  float hipSpeedForward() const {
    auto* rb = body->playerHipmaster ? body->playerHipmaster->getComponent<engine::RigidBody>() : nullptr;
    // Takes the part of the velocity along the player's forward direction, so falling or sliding
    // sideways doesn't count as a throw.
    return rb ? glm::dot(rb->velocity(), player->transform().forward()) : 0;
  }

  Character* player = nullptr;
  Character* body = nullptr;
};

TEST_F(Throw, TheDraggedBodyIsLetGoWithAShoveForward) {
  player->startRoutine(player->BodyThrow());
  // No frame has run yet, so standing up belongs to the part of the routine that runs at once on
  // starting.
  EXPECT_FALSE(player->isCrouch);
  EXPECT_FALSE(player->anim->getBool("Crouch"));
  world->step(13);
  EXPECT_EQ(player->isDrag, body->no) << "0.4 s after the swing";
  world->step(2);
  EXPECT_EQ(player->isDrag, -1);
  EXPECT_EQ(player->playerRightHand->getComponent<engine::CharacterJoint>()->connectedBody(), nullptr);
  EXPECT_GT(hipSpeedForward(), 2);
}

TEST_F(Throw, ADragEndedDuringTheSwingThrowsNothing) {
  player->startRoutine(player->BodyThrow());
  // The drag ends after 5 frames, before the release. The 15 that follow go past the moment when
  // the shove would have come.
  world->step(5);
  player->dragDisConnect(player->isDrag);
  player->isDrag = -1;
  world->step(15);
  EXPECT_LT(hipSpeedForward(), 1);
}

TEST_F(Throw, NothingDraggedLeavesThePlayerCrouching) {
  player->dragDisConnect(player->isDrag);
  player->isDrag = -1;
  player->startRoutine(player->BodyThrow());
  // The routine stops before it makes the player stand up, so a throw with empty hands changes
  // nothing in the pose.
  EXPECT_TRUE(player->isCrouch);
}

}  // namespace
