// Rockets, time bombs and mines: their fuses and safety time, the reach and fall-off of their blasts,
// the player in reach, and that each goes off once.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/danger/mime.h"
#include "game/danger/rocket.h"
#include "game/danger/time_bomb.h"
#include "tests/game/danger/explosive_world.h"

namespace {

using engine::Vec3;

// Builds on a world where people have 100000 health, so a hit never kills and its damage can be
// read as an exact difference. The helpers hand out explosives that are ready for a direct call to
// Explore, which lets most tests do without waiting for a fuse or a flight.
class Explosives : public test::ExplosiveWorld {
 protected:
  // A rocket at the point that has not flown yet.
  Rocket& rocketAt(const Vec3& point) {
    // Unlike made, this takes no step, so the rocket is still exactly at the point when the test
    // sets it off. Its main is filled in by hand because Explore is called before the rocket has
    // had a frame of its own.
    auto o = engine::Templates::create("Rocket", point);
    removeCloneSuffix(o.get());
    Rocket* r = o->getComponent<Rocket>();
    r->main = main;
    return *r;
  }
  // A mine lying at the point, armed, its safety time spent.
  Mime& liveMine(const Vec3& point) {
    // The step inside made comes first, and the mine is armed after it. With the trigger set and
    // no safety time left, the next Explore goes off at once.
    Mime* mine = made("Mine", point)->getComponent<Mime>();
    mine->trigger = true;
    mine->safetyTimer = 0;
    return *mine;
  }
  // The clip alone is not enough: the game over music also has to be looping.
  bool gameOverMusic() const { return main->audioSource->clip() == main->se20 && main->audioSource->loop(); }
};

// The limit itself still counts: 4 m hurts and 4.01 m does not. The damage is the full 110 at 0 m
// as well as at 4 m, so a rocket's blast does not weaken with distance. It is heard once even when
// nobody is hurt.
TEST_F(Explosives, ARocketBlastHurtsAsFarAsFourMetresAndNoFurther) {
  const struct {
    float distance;
    bool hurt;
  } cases[] = {{0, true}, {4, true}, {4.01f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    freshWorld();
    const float before = person(0).hp;
    rocketAt(at(0) + Vec3(c.distance, 0, 0)).Explore();
    EXPECT_EQ(person(0).hp, c.hurt ? before - 110 : before);
    EXPECT_EQ(blasts(), 1);
  }
}

TEST_F(Explosives, ADroppedTimeBombGoesOffSixSecondsLater) {
  engine::SceneObject* bomb = made("TimeBomb", at(0) + Vec3(0.8f, 0.2f, 0));
  Character& holder = person(0);
  holder.holdItem = bomb;
  holder.ItemDrop();
  const float before = holder.hp;
  // The fuse is pinned from both sides: 175 frames are 5.83 s and still silent, and 10 more make
  // 6.17 s, when the blast has been heard.
  world->step(175);  // 5.8 s
  EXPECT_EQ(blasts(), 0);
  world->step(10);
  EXPECT_EQ(blasts(), 1);
  EXPECT_EQ(holder.hp, before - 150);
  world->step(12);  // removed 0.3 s after the blast
  EXPECT_FALSE(world->find("TimeBomb"));
}

TEST_F(Explosives, ThePlayerInABlastLosesEvenWhenTheHitDoesNotLand) {
  Character& p = player();
  // A running cool-down keeps the hit from landing, so the player survives. The game must be lost
  // all the same, because being in reach is what decides.
  p.timer3 = 1;  // the hit cool-down still runs
  made("TimeBomb", at(people::player) + Vec3(1.9f, 0, 0))->getComponent<TimeBomb>()->Explore();
  EXPECT_TRUE(Main::isGameOver);
  EXPECT_FALSE(p.isDead);
  EXPECT_TRUE(gameOverMusic());
}

TEST_F(Explosives, WithTheGameOverATimeBombPlaysTheMusicAgainAndAMineDoesNot) {
  const struct {
    const char* item;
    bool again;
  } cases[] = {{"TimeBomb", true}, {"Mine", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    freshWorld();
    Main::isGameOver = true;
    // Other music is started first, so hearing the game over music at the end can only mean that
    // the blast started it again.
    main->playBGM(main->se2);
    engine::SceneObject* o = made(c.item, at(people::player) + Vec3(1, 0, 0));
    // An item carries one of the two components, so just one of these branches runs in each row.
    if (auto* bomb = o->getComponent<TimeBomb>()) bomb->Explore();
    if (auto* mine = o->getComponent<Mime>()) {
      mine->trigger = true;
      mine->safetyTimer = 0;
      mine->Explore();
    }
    EXPECT_EQ(blasts(), 1);
    EXPECT_EQ(gameOverMusic(), c.again);
  }
}

TEST_F(Explosives, AMineIsArmedWhenDroppedAndLiveTwoSecondsLater) {
  engine::SceneObject* o = made("Mine", at(0) + Vec3(0, 1.2f, 0.3f));
  Mime& mine = *o->getComponent<Mime>();
  mine.Explore();
  EXPECT_EQ(blasts(), 0) << "an unarmed mine never goes off";
  person(0).holdItem = o;
  person(0).ItemDrop();
  EXPECT_TRUE(mine.trigger);
  world->step(57);  // 1.9 s
  // Armed but still within its safety time. This call must neither set the mine off nor use it up,
  // since the same mine has to work after 61 frames, or 2.03 s.
  mine.Explore();
  EXPECT_EQ(blasts(), 0);
  world->step(4);
  mine.Explore();
  EXPECT_EQ(blasts(), 1);
}

TEST_F(Explosives, EveryExplosiveGoesOffOnce) {
  const struct {
    const char* item;
    float damage;
  } cases[] = {{"TimeBomb", 150}, {"BigTimeBomb", 150}, {"Mine", 150}, {"BigMine", 150}, {"Rocket", 110}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    freshWorld();
    const float before = person(0).hp;
    const Vec3 point = at(0) + Vec3(1, 0, 0);
    Rocket* rocket = std::string(c.item) == "Rocket" ? &rocketAt(point) : nullptr;
    engine::SceneObject* o = rocket ? nullptr : made(c.item, point);
    // Several calls in the same frame, as when many pellets strike one explosive. No step is taken
    // in between, so the object still exists for each call.
    for (int pellet = 0; pellet < 4; ++pellet) {
      if (rocket) rocket->Explore();
      if (auto* bomb = o ? o->getComponent<TimeBomb>() : nullptr) bomb->Explore();
      if (auto* mine = o ? o->getComponent<Mime>() : nullptr) {
        // Armed afresh on every pass, so only the earlier blast can hold the mine back.
        mine->trigger = true;
        mine->safetyTimer = 0;
        mine->Explore();
      }
      // Without this the cool-down would swallow a second hit, and the health check below would
      // pass even if the item went off twice.
      person(0).timer3 = 0;  // a second blast would land
    }
    EXPECT_EQ(blasts(), 1);
    EXPECT_EQ(person(0).hp, before - c.damage);
  }
}

TEST_F(Explosives, ABlastSetsOffNoOtherBombOrMine) {
  TimeBomb& bomb = *made("TimeBomb", at(0) + Vec3(1, 0, 0))->getComponent<TimeBomb>();
  TimeBomb& other = *made("TimeBomb", at(0) + Vec3(1.5f, 0, 0))->getComponent<TimeBomb>();
  // The mine and the other bomb both lie 0.5 m from the bomb, on either side of it, well inside
  // its reach.
  Mime& mine = liveMine(at(0) + Vec3(0.5f, 0, 0));
  bomb.Explore();
  world->step();
  EXPECT_FALSE(other.exploded);
  EXPECT_FALSE(mine.exploded);
  EXPECT_EQ(blasts(), 1);
}

TEST_F(Explosives, AMineUnderTheCarriedPersonDropsItAsARagdollBeforeTheHit) {
  Character& p = player();
  Character& carried = person(0);
  object(0).transform().setParent(&object(people::player).transform(), false);
  object(0).transform().setLocalPosition(Vec3(0, 1.2f, 0.3f));
  // Holds the number of the carried person, so 0 is a real person and -1 means nobody.
  p.isDakko = 0;
  const float before = carried.hp;
  liveMine(at(people::player)).Explore();
  EXPECT_EQ(p.isDakko, -1);
  EXPECT_EQ(object(0).transform().parent(), nullptr);
  EXPECT_FALSE(carried.isNoRagDoll);
  EXPECT_FLOAT_EQ(carried.dropPositionY, at(0).y);
  // The hit must land on top of the drop, in the same call to Explore.
  EXPECT_EQ(carried.hp, before - 150);
}

TEST_F(Explosives, ABlastThrowsUpTheDeadAndHurtsThemNoMore) {
  Character& dead = person(0);
  dead.kill(Vec3(0), 0);
  world->step(3);
  ASSERT_TRUE(dead.isDead);
  engine::RigidBody* hip = dead.playerHipmaster->getComponent<engine::RigidBody>();
  ASSERT_TRUE(hip);
  const float hp = dead.hp;
  // The body may already be moving as it falls, so the throw is measured as a gain over this
  // speed. No step lies between the two readings, so gravity has no part in it.
  const float rising = hip->velocity().y;
  rocketAt(at(0) + Vec3(1, 0, 0)).Explore();
  EXPECT_GT(hip->velocity().y, rising + 1);
  world->step();
  EXPECT_EQ(dead.hp, hp);
}

TEST_F(Explosives, ARocketSetsOffAMineOnItsWayAndBlowsUpAtTheFirstPerson) {
  Rocket& rocket = rocketAt(at(0) + Vec3(0, 5, 0));
  Mime& mine = liveMine(at(0) + Vec3(20, 0, 0));
  // The meetings are played by handing over the colliders directly, so where things stand does not
  // matter. The order does: the mine and the player must leave the rocket whole for the next
  // person to set it off.
  rocket.onTriggerEnter(colliderOf(mine.object()));
  EXPECT_TRUE(mine.exploded);
  EXPECT_FALSE(rocket.exploded) << "the rocket flies on";
  rocket.onTriggerEnter(bodyCollider(people::player));
  EXPECT_FALSE(rocket.exploded) << "the player's own body is passed";
  rocket.onTriggerEnter(bodyCollider(1));
  EXPECT_TRUE(rocket.exploded);
  EXPECT_FALSE(rocket.firstFlag);
}

TEST_F(Explosives, AFlyingRocketBlowsUpWhereItMeetsAPerson) {
  // 3 m short of the person and 1 m up, flying along z, so the rocket has to find the body by its
  // own movement and collision within the 30 frames, or 1 s.
  const Vec3 start = at(1) + Vec3(0, 1, -3);
  auto o = engine::Templates::create("Rocket", start);
  removeCloneSuffix(o.get());
  Rocket* rocket = o->getComponent<Rocket>();
  rocket->fw = Vec3(0, 0, 1);
  const float before = person(1).hp;
  world->step(30);
  // The handle turns false once its object is destroyed, so it can still be asked here.
  EXPECT_FALSE(o) << "it is gone after its blast";
  EXPECT_EQ(blasts(), 1);
  EXPECT_LT(person(1).hp, before);
}

}  // namespace
