// Thrown balls, arrows and knives: flight, sticking, hurting and catching; the wand's spells; the
// grappling wire.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/danger/ball2.h"
#include "game/danger/magic.h"
#include "game/danger/wire.h"
#include "tests/game/danger/melee_world.h"

namespace test {
namespace {

using st = Character::st;

// Sends thrown things, spells and a wire at people and objects, then checks what the touch did to
// both sides. thrown() builds an object from a template and steps the world once before owner and
// timer are written, so the tests work on a started component. From there a test either lets
// frames carry the object into a collider or calls onTriggerEnter or onContactEnter itself, which
// fixes the order of touches. Owner is the state to watch: it names the thrower while the object
// can still hurt or be caught, and reads -1 once it has landed, struck or been held.
class ThrownObjects : public MeleeWorld {
 protected:
  // A thrown object from its template at the point, flying along +z with gravity off, as throwers
  // launch it; started.
  ball2& thrown(const std::string& name, engine::Vec3 at, int owner, float flight = 30, float speed = 0) {
    auto ob = engine::Templates::create(name, at);
    EXPECT_TRUE(ob);
    // Instances can carry a "(Clone)" suffix; setting the name leaves exactly the template's own.
    ob->setName(name);
    auto* body = ob->getComponent<engine::RigidBody>();
    body->setUseGravity(false);
    body->setVelocity(engine::Vec3(0, 0, speed));
    // This frame starts the component. Owner and timer are written after it, so starting values
    // cannot replace them.
    world->step();
    auto* b = ob->getComponent<ball2>();
    b->owner = owner;
    b->timer = flight;
    return *b;
  }
  // Points share one height, 0.8 above the ground point, so an arrow launched along +z from (20,
  // 0) meets a wall at (20, 3) head on.
  engine::Vec3 openGround(float x, float z) const { return ground + engine::Vec3(x, 0.8f, z); }
};

TEST_F(ThrownObjects, AnArrowInAWallSticksAndHurtsNobodyAfterwards) {
  auto wall = world->scene.create("wall", openGround(20, 3));
  wall->addComponent<engine::BoxCollider>()->setSize(engine::Vec3(4, 4, 0.5f));
  ball2& arrow = thrown("arrow", openGround(20, 0), people::player, 30, 10);
  // At speed 10, 20 frames of 1/30 s would cover about 6.7, well past the wall 3 away, so only a
  // stop at the wall can satisfy the position check below.
  world->step(20);
  auto* body = arrow.object().getComponent<engine::RigidBody>();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(body->useGravity());
  EXPECT_TRUE(arrow.object().getComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_EQ(arrow.owner, -1);
  // The accepted range is 1.05 to 0.25 before the wall's centre. The wall is 0.5 thick, so its
  // near face is the closest the arrow's origin may come.
  EXPECT_NEAR(arrow.transform().position().z, wall->transform().position().z - 0.65f, 0.4f) << "stuck in the wall";

  arrow.onTriggerEnter(bodyOf(person(3)));
  EXPECT_EQ(person(3).hp, 1000);
}

TEST_F(ThrownObjects, AnArrowInAPersonHurtsAndSticksInTheBody) {
  const float expected = lossFor(60);
  ball2& arrow = thrown("arrow", openGround(0, 0), people::player);
  Character& v = person(3);
  // The thrower is touched first: had that spent the arrow, the owner would be -1 and the second
  // touch would do nothing.
  arrow.onTriggerEnter(bodyOf(player()));
  EXPECT_EQ(arrow.owner, people::player) << "the thrower is not hit";
  arrow.onTriggerEnter(bodyOf(v));
  EXPECT_NEAR(1000 - v.hp, expected, 1e-3f);
  EXPECT_EQ(arrow.transform().parent(), &v.transform());
  EXPECT_TRUE(arrow.object().getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_EQ(arrow.owner, -1);
}

TEST_F(ThrownObjects, ABallOffAWallDropsAndPushesALooseThing) {
  auto crate = world->scene.create("crate", openGround(30, 0));
  crate->addComponent<engine::BoxCollider>();
  auto* loose = crate->addComponent<engine::RigidBody>();
  loose->setUseGravity(false);
  // The ball hangs still 2 short of the crate, so no real contact happens and the one built by
  // hand below is the only one.
  ball2& ball = thrown("bball", openGround(30, -2), people::player);
  engine::Collision touch;
  touch.object = crate;
  touch.root = crate;
  touch.rigidBody = loose;
  ball.onContactEnter(touch);
  EXPECT_EQ(ball.owner, -1);
  EXPECT_TRUE(ball.object().getComponent<engine::RigidBody>()->useGravity());
  // The push is read after a frame of physics. The crate has no gravity, so its upward speed can
  // come only from the ball.
  world->step();
  EXPECT_GT(loose->velocity().y, 0);
}

TEST_F(ThrownObjects, ACaughtBallIsHeldAfterTheOldItemIsDroppedAndStartsACatch) {
  Character& v = person(3);
  auto old = engine::Templates::create("Bat");
  old->setName("Bat");
  // The hand is filled both ways, as the item's parent and as holdItem, because the catch has to
  // undo both before it takes the ball.
  v.itemEquipRightHand(old.get());
  v.holdItem = old;
  ball2& ball = thrown("vball", openGround(0, 0), people::player);
  ball.onTriggerEnter(bodyOf(v));
  EXPECT_EQ(old->transform().parent(), nullptr);
  EXPECT_FALSE(old->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_EQ(v.holdItem.get(), &ball.object());
  EXPECT_TRUE(ball.object().getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_EQ(v.targetNo, people::player);
  EXPECT_EQ(v.state, st::catchball);
  EXPECT_EQ(ball.owner, -1);

  // This kind of ball hangs from the catcher's own transform at a fixed local offset, so the place
  // is compared exactly and on a second person.
  ball2& sball = thrown("sball", openGround(0, 0), people::player);
  Character& w = person(4);
  sball.onTriggerEnter(bodyOf(w));
  EXPECT_EQ(sball.transform().parent(), &w.transform());
  EXPECT_EQ(sball.transform().localPosition(), engine::Vec3(0, 0.15f, 0));
}

TEST_F(ThrownObjects, BusyPeopleLetTheBallFlyPast) {
  // One person serves all the rounds. That works because a ball flying past changes neither its
  // owner nor the person's empty hand.
  for (int state :
       {st::escape, st::escape2, st::gotoAccident, st::gotoCapture, st::gotoClassRoom, st::actToilet, st::talking}) {
    SCOPED_TRACE(state);
    Character& v = person(3);
    v.state = state;
    ball2& ball = thrown("sball", openGround(0, 0), people::player);
    ball.onTriggerEnter(bodyOf(v));
    EXPECT_EQ(ball.owner, people::player);
    EXPECT_FALSE(v.holdItem);
  }
}

TEST_F(ThrownObjects, ThePlayerCatchesWithoutStartingACatch) {
  Main::Auto = false;
  // Anybody else goes to st::catchball on such a touch; the player must keep whatever state was
  // there before.
  const int before = player().state;
  ball2& ball = thrown("bball", openGround(0, 0), 3);
  ball.onTriggerEnter(bodyOf(player()));
  EXPECT_EQ(player().holdItem.get(), &ball.object());
  EXPECT_EQ(player().state, before);
}

TEST_F(ThrownObjects, ABallHurtsAZombie) {
  Character& z = person(3);
  z.type = kind::zombified;
  ball2& ball = thrown("sball", openGround(0, 0), people::player);
  ball.onTriggerEnter(bodyOf(z));
  // The loss is 30 * 1.3 = 39, leaving 961 of 1000. A zombie does not catch, so the ball drops at
  // once and is free.
  EXPECT_NEAR(1000 - z.hp, 30 * 1.3f, 1e-3f);
  EXPECT_TRUE(ball.object().getComponent<engine::RigidBody>()->useGravity());
  EXPECT_EQ(ball.owner, -1);
  EXPECT_FALSE(z.holdItem);
}

TEST_F(ThrownObjects, AnObjectWhoseFlightEndsFallsAndIsFree) {
  ball2& knife = thrown("ThrowingKnife", openGround(0, 0), people::player, 0.1f);
  // Five frames last about 0.17 s, longer than the 0.1 s of flight given above.
  world->step(5);
  EXPECT_EQ(knife.owner, -1);
  EXPECT_TRUE(knife.object().getComponent<engine::RigidBody>()->useGravity());
  knife.onTriggerEnter(bodyOf(person(3)));
  EXPECT_EQ(person(3).hp, 1000);
}

class Spells : public ThrownObjects {
 protected:
  // Starts the spell with one frame, then writes type, caster and lifetime. The scene keeps the
  // object after the local reference ends, so the returned component is valid only until the
  // spell's timer runs out.
  magic& cast(int type, int caster) {
    auto spell = engine::Templates::create("Effect23", openGround(0, 0));
    EXPECT_TRUE(spell);
    world->step();
    auto* m = spell->getComponent<magic>();
    m->type = type;
    m->owner = caster;
    m->timer = 30;
    return *m;
  }
};

TEST_F(Spells, ABlowSpellHurtsEveryoneItPassesWhileTheCasterHasMagicPoints) {
  // The base of 40 is scaled by the caster's level of 1.5, giving a blow of 60.
  const float expected = lossFor(40 * 1.5f);
  player().mp = 35;
  player().magicLevel = 1.5f;
  magic& spell = cast(2, people::player);
  // Each victim costs the caster 10 points: 35 falls to 25, 15 and 5, and the fourth person is
  // spared because 5 no longer pays.
  for (int n : {0, 1, 3, 4}) spell.onTriggerEnter(bodyOf(person(n)));
  EXPECT_FLOAT_EQ(player().mp, 5);
  for (int n : {0, 1, 3}) EXPECT_NEAR(1000 - person(n).hp, expected, 1e-3f) << n;
  EXPECT_EQ(person(4).hp, 1000) << "fewer than 10 points left";
}

TEST_F(Spells, AStrongBlowActsOnceAndThePlayersBodiesAreNeverTouched) {
  player().mp = 100;
  magic& spell = cast(1, 3);
  person(3).mp = 100;
  // The object's name is what makes it one of the player's bodies. Such a touch must cost nothing
  // either, or the caster's final 90 would not add up.
  object(4).setName("f02_h_zizade");
  spell.onTriggerEnter(bodyOf(person(4)));
  EXPECT_EQ(person(4).hp, 1000);
  EXPECT_FLOAT_EQ(person(3).mp, 100);
  spell.onTriggerEnter(bodyOf(person(0)));
  EXPECT_LT(person(0).hp, 1000);
  spell.onTriggerEnter(bodyOf(person(1)));
  EXPECT_EQ(person(1).hp, 1000);
  EXPECT_FALSE(spell.flag);
  EXPECT_FLOAT_EQ(person(3).mp, 90);
}

TEST_F(Spells, ALiftRaisesItsVictimByItsOwnMagicLevel) {
  // A victim rises 0.2 a frame to 8 per level: 40 frames for 8 at level 1, 60 for 12 at level 1.5.
  // The table's count is one frame more.
  for (const auto& [level, frames, metres] : {std::tuple{1.0f, 41, 8.0f}, std::tuple{1.5f, 61, 12.0f}}) {
    SCOPED_TRACE(level);
    Character& v = person(level == 1 ? 3 : 4);
    v.magicLevel = level;
    player().mp = 10;
    magic& spell = cast(0, people::player);
    const float from = v.transform().position().y;
    spell.onTriggerEnter(bodyOf(v));
    EXPECT_TRUE(v.freeze);
    EXPECT_FALSE(v.isNoRagDoll);
    // For level 1 this is 39 frames, or 7.8 of the 8: one frame's rise short of the top.
    world->step(frames - 2);
    EXPECT_NEAR(v.transform().position().y - from, metres - 0.2f, 0.02f);
    // Its fall is measured from the top, where the spell lets go.
    world->step(2);
    EXPECT_NEAR(v.dropPositionY - from, metres, 0.05f);
    EXPECT_TRUE(v.freeze);
    world->step(15);
    EXPECT_LT(v.transform().position().y, v.dropPositionY - 1) << "it falls";
  }
}

TEST_F(Spells, ASpellEndsWithItsLife) {
  magic& spell = cast(2, people::player);
  spell.timer = 0.1f;
  // Taken while the spell lives: once the object is destroyed `spell` dangles, and only this
  // reference can still be asked.
  engine::Ref<engine::SceneObject> ob = &spell.object();
  world->step(5);
  EXPECT_FALSE(ob);
}

TEST_F(ThrownObjects, TheWireHooksAChairAndReelsItInToThePlayer) {
  object(people::player).setName("m01_h_satosi");
  // The reel pulls towards the player's hips.
  player().playerHipmaster = engine::findDeepByName(&object(people::player), "Hips");
  ASSERT_TRUE(player().playerHipmaster);
  auto line = world->scene.create("Wire", openGround(0, -10));
  line->addComponent<engine::SphereCollider>()->setTrigger(true);
  Wire* wire = line->addComponent<Wire>();
  world->step();
  // Measured after the starting frame, so the three frames that follow account for the whole
  // distance: 15 a second for 0.1 s is 1.5.
  const float flownFrom = line->transform().position().z;
  world->step(3);
  EXPECT_NEAR(line->transform().position().z - flownFrom, 15 * 3 * engine::Time::frameTime(), 1e-3f);

  auto chair = world->scene.create("chair", line->transform().position());
  chair->addComponent<engine::BoxCollider>();
  chair->addComponent<engine::RigidBody>();
  wire->onTriggerEnter(*chair->getComponent<engine::BoxCollider>());
  EXPECT_TRUE(wire->rev);
  EXPECT_EQ(chair->transform().parent(), &line->transform());
  EXPECT_TRUE(chair->getComponent<engine::RigidBody>()->isKinematic());

  // Fast while far, slowing as it nears; it lets go as it meets the player's body.
  const engine::Vec3 hips = player().playerHipmaster->transform().position();
  const float far = engine::length(line->transform().position() - hips);
  world->step();
  const float nearer = engine::length(line->transform().position() - hips);
  // The reel covers a share of what is left, 5 per second or one sixth a frame: from 12 away it
  // moves 2, from 6 only 1. The tolerance therefore scales with the distance.
  EXPECT_NEAR(far - nearer, far * 5 * engine::Time::frameTime(), 0.01f * far);
  world->step(60);
  // The wire's object is gone by now, so `wire` must not be used from here on; the chair has to
  // outlive it, loose again.
  EXPECT_FALSE(line);
  EXPECT_EQ(chair->transform().parent(), nullptr);
  EXPECT_FALSE(chair->getComponent<engine::RigidBody>()->isKinematic());
}

}  // namespace
}  // namespace test
