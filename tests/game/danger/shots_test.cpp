// The shots: the player's bullet by distance, through a cool-down, on mines and windows; the
// classmates' bullet that only hurts zombies; the police bullet and the victim's own gun; the flame
// that stops, burns and thaws; and every shot and spark gone when its time is up.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "game/danger/bullet.h"
#include "game/danger/fire_bullet.h"
#include "game/danger/mime.h"
#include "game/danger/npc_bullet.h"
#include "game/danger/police_bullet.h"
#include "game/vocab/kinds.h"
#include "tests/game/danger/explosive_world.h"

namespace {

using engine::Vec3;

class Shots : public test::ExplosiveWorld {
 protected:
  // A shot high above the ground, still, started; it meets only what a test hands it.
  template <class B>
  B& shot(const std::string& path, int owner) {
    auto o = engine::Templates::create(path, at(0) + Vec3(0, 50, 0));
    // Without the suffix the shot can be found under its plain name, as the tests do to see
    // whether it is gone.
    removeCloneSuffix(o.get());
    B* b = o->getComponent<B>();
    // With no direction the shot stays where it was made, so the touches come from the tests,
    // which call onTriggerEnter themselves. Direction and owner are set before the first frame.
    b->fw = Vec3(0);
    b->owner = owner;
    world->step();
    return *b;
  }
  int countNamed(const std::string& name) const {
    int n = 0;
    // Inactive objects are not counted, so a thing that has been switched off passes for gone.
    for (const auto& o : world->scene.objects()) n += o->activeInHierarchy() && o->name() == name ? 1 : 0;
    return n;
  }
  // A still, solid thing of that name in the air.
  engine::SceneObject& thing(const std::string& name) {
    auto o = world->scene.create(name, at(0) + Vec3(5, 50, 0));
    o->addComponent<engine::BoxCollider>();
    return *o;
  }
};

// The bullet is made at the same spot in both cases and only the player is moved, so the distance
// that matters is the one from the player, not the length of the flight. At 29.9 m the hurt counts
// as a crime, at exactly 30 m it no longer does.
TEST_F(Shots, APlayersBulletHurtsLessFromThirtyMetresOn) {
  const struct {
    float distance;
    bool close;  // the close hurt marks the player's crime
  } cases[] = {{29.9f, true}, {30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    freshWorld();
    object(people::player).transform().setPosition(at(0) - Vec3(0, 0, c.distance));
    bullet& b = shot<bullet>("Bullet", people::player);
    b.damage = 10;
    person(0).timer3 = 1;  // the cool-down runs, and the bullet lands anyway
    const float before = person(0).hp;
    b.onTriggerEnter(bodyCollider(0));
    EXPECT_LT(person(0).hp, before);
    EXPECT_EQ(player().nowMurder, c.close);
    EXPECT_FALSE(b.firstFlag);
    // Frames are a thirtieth of a second: six make 0.2 s, and the seventh leaves room for the
    // removal.
    world->step(7);
    EXPECT_FALSE(world->find("Bullet")) << "removed 0.2 s after the hit";
  }
}

TEST_F(Shots, ABulletOnAnUnarmedMineEndsItsSafetyButSetsNothingOff) {
  Mime& mine = *made("Mine", at(3) + Vec3(0, 0, 2))->getComponent<Mime>();
  bullet& b = shot<bullet>("Bullet", people::player);
  b.onTriggerEnter(colliderOf(mine.object()));
  EXPECT_EQ(mine.safetyTimer, 0);
  EXPECT_FALSE(mine.exploded);
  world->step();
  EXPECT_FALSE(world->find("Bullet"));
  EXPECT_EQ(blasts(), 0);
}

// The window is switched off in the touch itself, while the shards are counted a second later,
// when the bullet has gone too. A small window gives exactly 6, a big one a varying number from 14
// to 20.
TEST_F(Shots, ABrokenWindowGetsItsShardsWhileTheBulletLingers) {
  const struct {
    const char* window;
    int least, most;
  } cases[] = {{"win", 6, 6}, {"bigWin", 14, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    freshWorld();
    engine::SceneObject& window = thing(c.window);
    bullet& b = shot<bullet>("Bullet", people::player);
    b.onTriggerEnter(colliderOf(window));
    EXPECT_FALSE(window.activeSelf());
    world->step(30);
    EXPECT_FALSE(world->find("Bullet"));
    const int shards = countNamed("GlassBreak");
    EXPECT_GE(shards, c.least);
    EXPECT_LE(shards, c.most);
  }
}

// The order of touches matters. Before the zombie the living are passed without using up the
// bullet; after it, the same person 1 ends the flight, still unhurt.
TEST_F(Shots, AClassmatesBulletPassesTheLivingHurtsAZombieAndEndsAtTheNextPerson) {
  person(3).type = kind::zombified;
  NPCbullet& b = shot<NPCbullet>("NPCBullet", 0);
  const float human = person(1).hp, zombie = person(3).hp;
  b.onTriggerEnter(bodyCollider(1));
  b.onTriggerEnter(bodyCollider(people::player));
  EXPECT_EQ(person(1).hp, human);
  // Still set, so the bullet has not spent its hit on the two it passed.
  EXPECT_TRUE(b.firstFlag);
  b.onTriggerEnter(bodyCollider(3));
  EXPECT_LT(person(3).hp, zombie);
  world->step();
  EXPECT_TRUE(world->find("NPCBullet")) << "it flies on";
  b.onTriggerEnter(bodyCollider(1));
  world->step();
  EXPECT_FALSE(world->find("NPCBullet"));
  EXPECT_EQ(person(1).hp, human);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 1);
}

TEST_F(Shots, APoliceBulletPassesTheGunTheVictimHolds) {
  auto gun = engine::Templates::create("Pistol");
  removeCloneSuffix(gun.get());
  // The gun hangs on the victim and is also its held item, so its collider is met before the body
  // as it would be in play.
  gun->transform().setParent(&object(0).transform(), false);
  person(0).holdItem = gun;
  PoliceBullet& b = shot<PoliceBullet>("PoliceBullet", 90);
  const float before = person(0).hp;
  b.onTriggerEnter(colliderOf(*gun));
  EXPECT_EQ(person(0).hp, before);
  // The touch of the gun must not use up the hit, or the body behind it would go unharmed.
  EXPECT_TRUE(b.firstFlag);
  b.onTriggerEnter(bodyCollider(0));
  EXPECT_LT(person(0).hp, before);
  EXPECT_FALSE(b.firstFlag);
}

// The direction is zero from the start, so it is not movement that separates the two touches of
// the player but the wall in between, which brings the timer to 0 and makes the flame burn the
// player.
TEST_F(Shots, AFlamePassesThePlayerInFlightAndBurnsThePlayerOnceStopped) {
  FireBullet& f = shot<FireBullet>("FireBullet", 0);
  f.onTriggerEnter(bodyCollider(people::player));
  EXPECT_FALSE(player().freeze);
  f.onTriggerEnter(colliderOf(thing("wall")));
  EXPECT_EQ(f.timer, 0);
  f.onTriggerEnter(bodyCollider(people::player));
  EXPECT_TRUE(player().freeze);
  EXPECT_TRUE(player().isDead);
}

// The touch that thaws is used up on the ice: the person is neither set alight nor killed by it.
TEST_F(Shots, AFlameThawsTheIcedWhoIsNotBurnt) {
  Character& iced = person(1);
  iced.isIced = true;
  FireBullet& f = shot<FireBullet>("FireBullet", 0);
  f.onTriggerEnter(bodyCollider(1));
  EXPECT_FALSE(iced.isIced);
  EXPECT_FALSE(iced.freeze);
  EXPECT_FALSE(iced.isDead);
}

TEST_F(Shots, EveryShotAndSparkIsGoneWhenItsTimeIsUp) {
  const struct {
    const char* path;
    float life;
  } cases[] = {{"Bullet", 16}, {"NPCBullet", 20}, {"PoliceBullet", 12}, {"FireBullet", 30}, {"Rocket", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    freshWorld();
    // Made 300 m up to keep clear of the ground and the people, so that time and not a hit ends
    // it.
    auto o = engine::Templates::create(c.path, at(0) + Vec3(0, 300, 0));
    // Looks three frames before the end and three after. For a life of 16 s that is frame 477,
    // when the shot must still exist, and frame 483, when it must not.
    world->step(static_cast<int>(c.life * 30) - 3);
    EXPECT_TRUE(o);
    world->step(6);
    // The handle itself turns false once its object is destroyed, so no search by name is needed.
    EXPECT_FALSE(o);
  }
  freshWorld();
  bullet& b = shot<bullet>("Bullet", people::player);
  b.onTriggerEnter(colliderOf(thing("crate")));
  world->step();
  EXPECT_EQ(countNamed("Explosion(Clone)"), 1);
  // Two seconds are enough for the spark to remove itself; the bullet that made it is no longer
  // there to do so.
  world->step(60);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 0);
}

}  // namespace
