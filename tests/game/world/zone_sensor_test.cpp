// The zone sensor on every person: the named zones of the scene become flags on the person and the
// director; anyone but the player stepping on a live mine sets it off.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/danger/mime.h"
#include "game/scene/authoring.h"
#include "game/schedule/states.h"
#include "game/world/zone_names.h"
#include "tests/game/danger/explosive_world.h"

namespace {

using engine::Vec3;

// People are moved by setting their position outright and stepping the world afterwards, so zone
// flags are read only once those steps have run. A jump crosses nothing on its way: only the zones
// at its two ends matter.
class ZoneSensor : public test::ExplosiveWorld {
 protected:
  // A live mine lying a few steps off, and person n stepping onto it.
  Mime& mineUnder(int n) {
    Mime& mine = *made("Mine", at(n) + Vec3(3, 0.1f, 0))->getComponent<Mime>();
    mine.trigger = true;
    // With no safety time left the armed mine is live, and the step that follows runs before
    // person n is moved onto it.
    mine.safetyTimer = 0;
    world->step();
    // No step follows the move, so the caller's own steps are the first to see the person on the
    // mine, and the caller can still change the mine before them.
    object(n).transform().setPosition(mine.object().transform().position());
    return mine;
  }
  engine::SceneObject& zone(const char* name) {
    engine::SceneObject* z = world->find(std::string("/Zones/") + name);
    EXPECT_TRUE(z) << name;
    return *z;
  }
  // The floor point at the zone's centre.
  Vec3 floorOf(const char* name) {
    Vec3 p = zone(name).transform().position();
    // Height 0 stands the person at floor level, whatever the height of the zone's centre.
    p.y = 0;
    return p;
  }
  // Person n walks to the point and stands there for a few physics steps.
  void walkTo(int n, const Vec3& p) {
    object(n).transform().setPosition(p);
    world->step(2);
  }
  void walkInto(int n, const char* name) { walkTo(n, floorOf(name)); }
  // On the poolside, out of the water.
  Vec3 poolside() { return floorOf(zone_names::poolArea) + Vec3(0, 0, -6.5f); }
  // Back on the open ground, outside every zone.
  void walkOut(int n) { walkTo(n, ground + Vec3(0, 0, 30 + 6.0f * n)); }

  // What the person is dressed in now: the body mesh and the material slots.
  using Look = std::pair<int, std::vector<engine::render::Material*>>;
  // Materials are compared as pointers, slot by slot, so two looks are equal only with the same
  // mesh variant and the very same material objects in the same order.
  static Look looks(const Character& c) { return {c.skinRender->variant(), c.skinRender->sharedMaterials()}; }
  Look dressedIn(Character& c, int cosNo) {
    // This really changes the clothes, so after several calls the person wears the last costume
    // asked for. Tests that go on with the person in its own clothes must ask for c.cosNo last.
    main->costumeEyeChange(c.no, cosNo, c.eyeColor, 0);
    return looks(c);
  }
};

TEST_F(ZoneSensor, APersonSteppingOnALiveMineSetsItOff) {
  Mime& mine = mineUnder(1);
  world->step(3);
  EXPECT_TRUE(mine.exploded);
  EXPECT_EQ(blasts(), 1);
}

TEST_F(ZoneSensor, AZombieSetsItOffToo) {
  person(4).type = kind::zombieMan;
  Mime& mine = mineUnder(4);
  world->step(3);
  EXPECT_TRUE(mine.exploded);
}

TEST_F(ZoneSensor, ThePlayerNeverSetsAMineOff) {
  Mime& mine = mineUnder(people::player);
  // Ten steps, where the tests that expect a blast take three, give a late explosion time to show.
  world->step(10);
  EXPECT_FALSE(mine.exploded);
  EXPECT_EQ(blasts(), 0);
}

TEST_F(ZoneSensor, AMineStillInItsSafetyTimeStaysQuiet) {
  Mime& mine = mineUnder(1);
  // mineUnder has zeroed the timer, so it is set again here, before a step can bring person and
  // mine together.
  mine.safetyTimer = 2;
  world->step(3);
  EXPECT_FALSE(mine.exploded);
}

TEST_F(ZoneSensor, EveryZoneIsAnInvisibleTriggerOnlySensorsMeet) {
  for (const char* name : {zone_names::mensToilet, zone_names::womensToilet, zone_names::dressing, zone_names::basement,
                           zone_names::poolArea, zone_names::poolWater, zone_names::poolSwim, zone_names::batterBox,
                           zone_names::photoBooth}) {
    SCOPED_TRACE(name);
    engine::SceneObject& z = zone(name);
    auto* volume = z.getComponent<engine::Collider>();
    ASSERT_TRUE(volume);
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_EQ(z.layer(), scene::kZoneAreaLayer);
    EXPECT_TRUE(engine::Layers::collides(scene::kZoneAreaLayer, scene::kZoneSensorLayer));
    // The layer pairs are the filter: with these two ruled out, objects on the default layer and
    // on the shot layer never meet a zone, however much room its volume takes up.
    EXPECT_FALSE(engine::Layers::collides(scene::kZoneAreaLayer, engine::Layers::kDefault));
    EXPECT_FALSE(engine::Layers::collides(scene::kZoneAreaLayer, scene::kShotLayer));
  }
  EXPECT_TRUE(world->find("/Zones/precra")) << "the photo booth the player faces to use it";
}

TEST_F(ZoneSensor, TheRoomZonesSetTheirFlagWhileThePersonIsIn) {
  struct Row {
    const char* zone;
    // A pointer to member lets one loop read a different flag for each zone.
    bool Character::*flag;
  };
  const Row rows[] = {{zone_names::mensToilet, &Character::inMensToilet},
                      {zone_names::womensToilet, &Character::inWomensToilet},
                      {zone_names::dressing, &Character::inDressingArea},
                      {zone_names::basement, &Character::inBasement}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.zone);
    // An ordinary person and the player must behave alike here, unlike on a mine. Each walks out
    // again before the next visit, so no flag is carried over.
    for (int n : {1, people::player}) {
      walkInto(n, row.zone);
      EXPECT_TRUE(person(n).*row.flag);
      walkOut(n);
      EXPECT_FALSE(person(n).*row.flag);
    }
  }
}

TEST_F(ZoneSensor, AZombieGetsNoZoneFlags) {
  Character& z = person(4);
  z.type = kind::zombified;
  for (const char* name :
       {zone_names::womensToilet, zone_names::dressing, zone_names::basement, zone_names::poolSwim}) {
    SCOPED_TRACE(name);
    walkInto(4, name);
    // The list copies the flags as they stand after this walk, so it has to be built inside the
    // loop. The deep water covers the three pool flags in one visit, since a student there gets
    // all of them.
    for (bool flag : {z.inMensToilet, z.inWomensToilet, z.inDressingArea, z.inBasement, z.inPool, z.inWater, z.isSwim})
      EXPECT_FALSE(flag);
    walkOut(4);
  }
}

TEST_F(ZoneSensor, AStudentAtThePoolWearsTheSwimsuitOfItsSexUntilItLeaves) {
  for (int n : {0, 1}) {
    Character& c = person(n);
    SCOPED_TRACE(c.sex == 1 ? "boy" : "girl");
    // Costume 1 is the swimsuit for sex 1 and costume 3 for the other. Both looks are recorded
    // before the walk, own clothes last, so the person arrives at the pool in them.
    const Look swimsuit = dressedIn(c, c.sex == 1 ? 1 : 3);
    const Look own = dressedIn(c, c.cosNo);
    // If the two looks were equal, the checks below would pass without any change of clothes.
    ASSERT_NE(swimsuit, own);
    const int cosNo = c.cosNo;

    walkTo(n, poolside());
    EXPECT_TRUE(c.inPool);
    EXPECT_FALSE(c.inWater);
    EXPECT_EQ(looks(c), swimsuit);
    EXPECT_EQ(c.cosNo, cosNo) << "the stored costume stays";
    walkOut(n);
    EXPECT_FALSE(c.inPool);
    EXPECT_EQ(looks(c), own);
  }
}

// The zones overlap, and each flag follows its own zone alone. As inPool, inWater, isSwim the walk
// goes 1 0 0 at the poolside, 1 1 0 in the shallows, 1 1 1 in the deep part, then back through 1 1
// 0 to 1 0 0.
TEST_F(ZoneSensor, GoingIntoTheDeepWaterDressesOnceAndEachZoneClearsItsOwnFlag) {
  Character& c = person(1);
  walkTo(1, poolside());
  c.bloody = 3;                                                        // dressing again would wash it off
  const Vec3 water = floorOf(zone_names::poolWater) + Vec3(-4, 0, 0);  // the shallow west end
  const Vec3 deep = floorOf(zone_names::poolSwim);
  walkTo(1, water);
  EXPECT_TRUE(c.inPool && c.inWater);
  EXPECT_FALSE(c.isSwim);
  walkTo(1, deep);
  EXPECT_TRUE(c.inPool && c.inWater && c.isSwim);
  walkTo(1, water);
  EXPECT_FALSE(c.isSwim);
  EXPECT_TRUE(c.inPool && c.inWater) << "set until their own zones are left";
  walkTo(1, poolside());
  EXPECT_FALSE(c.inWater);
  EXPECT_TRUE(c.inPool);
  // The mark was set after the first arrival at the poolside, where the one dressing had already
  // happened. It has outlasted four more walks between the zones.
  EXPECT_EQ(c.bloody, 3) << "dressed only once";
}

TEST_F(ZoneSensor, StraightIntoTheDeepWaterAStudentIsDressedThere) {
  Character& c = person(0);
  const Look swimsuit = dressedIn(c, c.sex == 1 ? 1 : 3);
  const Look own = dressedIn(c, c.cosNo);
  // Entered together, the deep water and the poolside dress the student once between them.
  walkInto(0, zone_names::poolSwim);
  EXPECT_TRUE(c.inPool && c.inWater && c.isSwim);
  EXPECT_EQ(looks(c), swimsuit);
  // This single move leaves all three zones at once, and must both clear every flag and bring the
  // student's own clothes back.
  walkOut(0);
  EXPECT_EQ(looks(c), own);
  EXPECT_FALSE(c.inPool || c.inWater || c.isSwim);
}

TEST_F(ZoneSensor, ATeacherAtThePoolGetsTheFlagsAndKeepsItsClothes) {
  Character& teacher = spawnAs(6, kind::classTeacher);
  world->step();
  // looks() reads through skinRender, so the test stops here if the newly spawned teacher has
  // none.
  ASSERT_TRUE(teacher.skinRender);
  const Look clothes = looks(teacher);
  walkInto(6, zone_names::poolSwim);
  EXPECT_TRUE(teacher.inPool && teacher.inWater && teacher.isSwim);
  EXPECT_EQ(looks(teacher), clothes);
  walkOut(6);
  // Checked again outside, because leaving is the moment when a student is dressed back.
  EXPECT_EQ(looks(teacher), clothes);
}

class BatterBox : public ZoneSensor {
 protected:
  void makeWorld() override {
    // A fatal failure inside a called function ends only that function. The macro ends this one
    // too, so the zone lookup never runs on a half-made world.
    ASSERT_NO_FATAL_FAILURE(ZoneSensor::makeWorld());
    box = floorOf(zone_names::batterBox);
    // This bat is the director's own object, which hangs on the player while batting. It is
    // separate from the one holdBat() puts in the player's hand, which is what lets batting begin.
    bat = world->scene.create("bat0");
    main->bat0 = bat;
    // Everybody far from the box to begin with.
    for (int n : {0, 1, 3, 4, 5}) put(n, 6.0f * n, 200);
  }
  void holdBat() {
    player().holdItem = made("Bat", at(people::player) + Vec3(0, 1, 0));
    ASSERT_TRUE(player().holdItem);
  }
  void stepIn() { walkTo(people::player, box); }
  engine::Animator& anim() { return *player().anim; }

  Vec3 box;
  engine::Ref<engine::SceneObject> bat;
};

TEST_F(BatterBox, WithTheBatThePlayerBatsAndTheLowestNumberedWithinTenMetresPitches) {
  ASSERT_TRUE(player().anim);
  holdBat();
  object(0).transform().setPosition(box + Vec3(10, 0, 0));  // exactly 10 m: too far
  object(1).transform().setPosition(box + Vec3(0, 0, -8));
  object(3).transform().setPosition(box + Vec3(0, 0, -3));  // the nearest
  person(1).isSleep = true;                                 // asleep: skipped
  object(4).transform().setPosition(box + Vec3(0, 0, -5));
  // Emptied just before the step in, so the log checks below see only what this visit wrote.
  engine::log::clear();
  stepIn();

  EXPECT_TRUE(main->inBatterBox);
  EXPECT_TRUE(anim().getBool("Hitter"));
  EXPECT_EQ(bat->transform().parent(), &object(people::player).transform());
  EXPECT_EQ(bat->transform().localPosition(), Vec3(0));
  EXPECT_EQ(main->pitcherNo, 3) << "the first in number order, not the nearest";
  EXPECT_EQ(person(3).state, Character::st::toBaseBallClub);
  EXPECT_EQ(balloon(3), "好啊");
  EXPECT_EQ(balloon(people::player), "一起打棒球吧");
  // The log shows how the search went: person 0 was measured and turned down at 10, person 1 was
  // passed over unmeasured, and person 4 was never reached because 3 had been taken.
  EXPECT_TRUE(engine::log::contains("#0 dist=10"));
  EXPECT_FALSE(engine::log::contains("#1 dist="));
  EXPECT_FALSE(engine::log::contains("#4 dist=")) << "the walk stops at the pitcher";

  // Leaving undoes the mode, the animation flag and the bat's parent, but not the choice of
  // pitcher.
  walkOut(people::player);
  EXPECT_FALSE(main->inBatterBox);
  EXPECT_FALSE(anim().getBool("Hitter"));
  EXPECT_EQ(bat->transform().parent(), nullptr);
  EXPECT_EQ(main->pitcherNo, 3) << "the pitcher stays";

  // In again: the pitcher is kept, though someone else now stands nearer.
  object(0).transform().setPosition(box + Vec3(1, 0, 0));
  stepIn();
  EXPECT_TRUE(main->inBatterBox);
  EXPECT_EQ(main->pitcherNo, 3);
}

TEST_F(BatterBox, WithoutTheBatNothingHappens) {
  object(0).transform().setPosition(box + Vec3(3, 0, 0));
  stepIn();
  EXPECT_FALSE(main->inBatterBox);
  // The number is -1 as long as no pitcher has been chosen.
  EXPECT_EQ(main->pitcherNo, -1);
  EXPECT_EQ(bat->transform().parent(), nullptr);
}

TEST_F(BatterBox, NobodyNearLeavesThePitcherUnchosen) {
  holdBat();
  // makeWorld left everyone far away, so the search finds nobody, yet batting still begins.
  stepIn();
  EXPECT_TRUE(main->inBatterBox);
  EXPECT_EQ(main->pitcherNo, -1);
}

TEST_F(BatterBox, OnlyThePlayerUsesIt) {
  // With a bat in hand, person 1 lacks nothing but being the player.
  person(1).holdItem = made("Bat", at(1));
  walkTo(1, box);
  EXPECT_FALSE(main->inBatterBox);
}

TEST_F(ZoneSensor, LeavingThePhotoBoothEndsItsMode) {
  walkInto(people::player, zone_names::photoBooth);
  EXPECT_FALSE(main->inPrecra) << "entering sets nothing";
  // Set by hand, since walking in does not do it; otherwise the check after leaving would prove
  // nothing.
  main->inPrecra = true;  // the player uses the booth
  walkOut(people::player);
  EXPECT_FALSE(main->inPrecra);
}

}  // namespace
