// Person weapons: the player's shots by gun, the spent cases, aiming, the computer-driven shots, the
// held weapon's drop, use and pick-up, and the ball impulses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "game/danger/bullet.h"
#include "game/danger/fire_bullet.h"
#include "game/danger/npc_bullet.h"
#include "game/danger/police_bullet.h"
#include "game/danger/rocket.h"
#include "game/director/object_names.h"
#include "game/vocab/vehicles.h"
#include "game/world/weapon.h"
#include "tests/game/danger/danger_world.h"

namespace {

using engine::Vec3;

// Puts guns and other items into people's hands and reads back what firing, dropping and picking
// up leave in the scene. armedPlayer() lines up player, camera and aim point along +z, then holds
// the gun and aims it, so a test needs only to call fire(). Results are found by object name
// through named(), and the tests that walk a table therefore build a fresh world for each row, or
// one row's shots would be counted in the next. Rounds are kept twice, as the character's reload
// and in the held gun's weapon record, and both have to be set or checked together.
class Weapons : public test::DangerWorld {
 protected:
  // The player standing at the origin facing +z, the camera behind it looking the same way, the aim
  // point straight ahead.
  Character& armedPlayer(const std::string& gun) {
    Character& p = *player();
    p.transform().setPositionAndRotation(Vec3(0), engine::kIdentity);
    camera = world->scene.create("TestCamera");
    camera->transform().setPositionAndRotation(Vec3(0, 2, -4), engine::kIdentity);
    p.cameraTransform = camera;
    if (p.gunTarget) p.gunTarget->transform().setPosition(Vec3(0, 1.3f, 30));
    // The gun must be in the hand before AimWeaponOn(), which takes the muzzle, the rounds and the
    // magazines from the held item.
    hold(p, gun);
    p.AimWeaponOn();
    return p;
  }

  // Gives an item without going through a pick-up: it is parented to the hand, then holdItem and
  // isItemHave are set directly. The number is the same for whatever item, so it shows that the
  // hand is full but not with what.
  static engine::Ref<engine::SceneObject> hold(Character& c, const std::string& name) {
    auto item = engine::Templates::create(name);
    removeCloneSuffix(item.get());
    c.itemEquipRightHand(item.get());
    c.holdItem = item;
    c.isItemHave = 108;
    return item;
  }

  // Matches the whole name, so an instance that keeps its "(Clone)" suffix must be asked for with
  // it. The pointers are raw: do not keep them over a step in which the objects may be destroyed.
  std::vector<engine::SceneObject*> named(const std::string& name) const {
    std::vector<engine::SceneObject*> found;
    for (const auto& o : world->scene.objects())
      if (o && o->name() == name) found.push_back(o.get());
    return found;
  }

  // Nothing is checked here: the person must already hold an item that has a weapon component.
  static weapon& record(Character& c) { return *c.holdItem->getComponent<weapon>(); }

  engine::Ref<engine::SceneObject> camera;
};

TEST_F(Weapons, EachGunFiresItsRoundsAndEjectsItsCases) {
  // Spread is the largest offset of a pellet's start on each axis, and caseBehind is how far
  // behind the muzzle the cases appear. With 0 cases, as for the revolver, caseBehind is never
  // compared.
  const struct {
    const char* gun;
    int pellets;
    float speed, damage;
    Vec3 spread;
    int cases;
    float caseBehind;
  } table[] = {
      {"Pistol", 1, 25, 20, Vec3(0), 1, 0.15f},  {"UZI", 1, 30, 16, Vec3(0.1f), 1, 0.15f},
      {"Revolver", 1, 30, 45, Vec3(0), 0, 0},    {"Shotgun", 4, 25, 20, Vec3(0.35f, 0.2f, 0.2f), 4, 0.5f},
      {"Mk98", 1, 45, 50, Vec3(0), 1, 0.5f},     {"Ak-47", 1, 40, 50, Vec3(0), 1, 0.5f},
      {"M4_Rifle", 1, 40, 50, Vec3(0), 1, 0.5f},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.gun);
    freshWorld();
    Character& p = armedPlayer(row.gun);
    weapon& gun = record(p);
    // The two counts start apart, 1 in the character and 5 in the gun. Ending at 0 and 4 shows
    // that a shot takes one from each, even with four pellets.
    p.reload = 1;
    gun.bullets = 5;
    const int magazine = gun.magazine;
    const engine::Transform& muzzle = p.gunfire->transform();
    p.fire();

    const auto shots = named("Bullet");
    ASSERT_EQ(static_cast<int>(shots.size()), row.pellets);
    // The direction is worked out from the muzzle and not from each pellet's shifted start, so the
    // pellets fly parallel and do not meet at the aim point.
    const Vec3 toAim = engine::normalized(p.gunTarget->transform().position() - muzzle.position());
    for (auto* shot : shots) {
      auto* b = shot->getComponent<bullet>();
      EXPECT_EQ(b->owner, p.no);
      EXPECT_FLOAT_EQ(b->speed, row.speed);
      EXPECT_FLOAT_EQ(b->damage, row.damage);
      EXPECT_NEAR(engine::distance(b->fw, toAim), 0, 1e-4f) << "every pellet flies the same way";
      const Vec3 off = shot->transform().position() - muzzle.position();
      for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(off[axis]), row.spread[axis] + 1e-4f) << axis;
      // Works both ways: without spread the start must be exactly the muzzle, and with spread it
      // must not be.
      EXPECT_EQ(engine::length(off) > 0, row.spread != Vec3(0)) << "only the spread moves the start";
    }
    const auto cases = named("cartridge");
    ASSERT_EQ(static_cast<int>(cases.size()), row.cases);
    // For the pistol this is 0.15 behind the muzzle and 0.05 to its right.
    const Vec3 casePlace = muzzle.position() - muzzle.forward() * row.caseBehind + muzzle.right() * 0.05f;
    for (auto* spent : cases) EXPECT_NEAR(engine::distance(spent->transform().position(), casePlace), 0, 1e-4f);
    EXPECT_EQ(p.reload, 0) << "one round per shot, pellets or not";
    EXPECT_EQ(gun.bullets, 4);
    EXPECT_EQ(gun.magazine, magazine);
  }
}

TEST_F(Weapons, TheRocketLauncherAndTheFlameGunFireTheirOwnShotsWithoutCases) {
  for (const char* gun : {"RocketLauncher", "flamegun"}) {
    SCOPED_TRACE(gun);
    freshWorld();
    Character& p = armedPlayer(gun);
    p.fire();
    const bool rocket = std::string(gun) == "RocketLauncher";
    const auto shots = named(rocket ? "Rocket" : "FireBullet");
    ASSERT_EQ(shots.size(), 1u);
    // The two shots are separate component types with their own fw and owner, so each is read
    // through its own class.
    const Vec3 fw = rocket ? shots[0]->getComponent<Rocket>()->fw : shots[0]->getComponent<FireBullet>()->fw;
    const int owner = rocket ? shots[0]->getComponent<Rocket>()->owner : shots[0]->getComponent<FireBullet>()->owner;
    EXPECT_EQ(owner, p.no);
    // Allows about 8 degrees off +z, since the muzzle does not sit exactly on the line from the
    // player to the aim point.
    EXPECT_GT(fw.z, 0.99f);
    EXPECT_TRUE(named("cartridge").empty());
    EXPECT_TRUE(named("Bullet").empty());
  }
}

TEST_F(Weapons, FacingTheCameraTheShotFollowsTheBarrel) {
  Character& p = armedPlayer("Pistol");
  // Aim point, barrel and camera now disagree: the target lies toward +x and +z, the barrel points
  // along -x and the camera along -z, against the player. Only a shot along the barrel can pass.
  // No frame is stepped before firing, so nothing turns the barrel back.
  p.gunTarget->transform().setPosition(Vec3(10, 1.3f, 10));
  p.gunfire->transform().setRotation(engine::euler(0, -90, 0));
  camera->transform().setRotation(engine::euler(0, 180, 0));
  p.fire();
  ASSERT_EQ(named("Bullet").size(), 1u);
  EXPECT_NEAR(engine::distance(named("Bullet")[0]->getComponent<bullet>()->fw, p.gunfire->transform().forward()), 0,
              1e-4f);
}

TEST_F(Weapons, NoShotWithoutRoundsOrWithoutAGun) {
  // Each row breaks one condition after a proper aim. The third swaps in a bare object with a
  // gun's name but no weapon component; the last keeps the component and changes the name.
  const struct {
    const char* why;
    void (*spoil)(Character&);
  } table[] = {
      {"no round loaded", [](Character& c) { c.reload = 0; }},
      {"the magazine empty", [](Character& c) { record(c).bullets = 0; }},
      {"a gun without its ammunition record", [](Character& c) { c.holdItem = c.object().scene().create("Pistol"); }},
      {"nothing aimed", [](Character& c) { c.holdItem->setName("Bat"); }},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.why);
    freshWorld();
    Character& p = armedPlayer("Pistol");
    row.spoil(p);
    world->step();
    // Read after the spoiling and the frame, so a difference at the end could come only from
    // fire() itself.
    const int loaded = p.reload;
    p.fire();
    EXPECT_TRUE(named("Bullet").empty());
    EXPECT_TRUE(named("GunFire(Clone)").empty());
    EXPECT_EQ(p.reload, loaded);
  }
}

TEST_F(Weapons, CasesAndFlashesGoAwaySoALongFightLeavesNothingBehind) {
  Character& p = armedPlayer("Shotgun");
  for (int i = 0; i < 5; ++i) {
    // Each shot uses up one round from both counts, so both are refilled before the next; five
    // shots of four cases make the 20 below.
    p.reload = record(p).bullets = 1;
    p.fire();
  }
  EXPECT_EQ(named("cartridge").size(), 20u);
  EXPECT_EQ(named("GunFire(Clone)").size(), 5u);
  world->step(20);  // 0.67 s
  EXPECT_TRUE(named("GunFire(Clone)").empty()) << "the flash lasts 0.6 s";
  EXPECT_EQ(named("cartridge").size(), 20u);
  // Together with the 20 frames above this makes 200, about 6.7 s, which is past the 6 s a case
  // lies.
  world->step(6 * 30);
  EXPECT_TRUE(named("cartridge").empty()) << "a case lies 6 s";
}

TEST_F(Weapons, AimingTakesTheGunsRoundsAndShowsTheCrosshairs) {
  Character& p = armedPlayer("UZI");
  weapon& gun = record(p);
  EXPECT_TRUE(main->isGunUse);
  EXPECT_EQ(p.reload, gun.bullets);
  EXPECT_EQ(p.magazine, gun.magazine);
  EXPECT_EQ(p.gunfire.get(), p.holdItem->child("gunFire"));
  // The UZI raises AimP and the shotgun, further down, raises Aim. The other flag must stay down,
  // so a change of gun has to clear the old pose.
  EXPECT_TRUE(p.anim->getBool("AimP"));
  EXPECT_FALSE(p.anim->getBool("Aim"));
  ASSERT_TRUE(p.crosshair && p.crosshair2);
  EXPECT_TRUE(p.crosshair->enabled() && p.crosshair2->enabled());

  // A line is drawn first so that leaving aim has something to clear; afterwards both its points
  // must be back at zero.
  p.gunLine(Vec3(1), Vec3(2));
  p.AimWeaponOff();
  EXPECT_FALSE(main->isGunUse);
  EXPECT_FALSE(p.anim->getBool("AimP") || p.anim->getBool("Aim"));
  EXPECT_FALSE(p.crosshair->enabled() || p.crosshair2->enabled());
  EXPECT_EQ(p.LR->positions(), (std::vector<Vec3>{Vec3(0), Vec3(0)}));

  hold(p, "Shotgun");
  p.AimWeaponOn();
  EXPECT_TRUE(p.anim->getBool("Aim"));
  EXPECT_FALSE(p.anim->getBool("AimP"));
}

TEST_F(Weapons, TheHelicoptersCannonHasItsOwnBelt) {
  Character& p = *player();
  auto heli = world->scene.create("Heli");
  auto* cannon = world->scene.create("cannon", heli.get()).get();
  // The barrel hangs two levels below the helicopter, so it has to be found by name at depth and
  // not among the direct children.
  auto* barrel = world->scene.create("Heli_gunFire_L", cannon).get();
  p.isMobile = true;
  p.mobileNo = vehicle::helicopter;
  p.Mobile = heli;
  p.AimWeaponOn();
  EXPECT_EQ(p.gunfire.get(), barrel);
  // Nothing is held and there is no weapon record here, so these counts have to come from the
  // aiming itself.
  EXPECT_EQ(p.reload, 300);
  EXPECT_EQ(p.magazine, 10);
  p.fire();
  EXPECT_EQ(p.reload, 300) << "the cannon is fired by the ride, not as a held gun";
}

TEST_F(Weapons, AComputerDrivenShooterSpendsRoundsButTheArmedPoliceDoNot) {
  // The first row fires with 0 rounds and still has 0 afterwards; a student with 0 does not fire,
  // and one with 3 is left with 2.
  const struct {
    int kind;
    int loaded;
    bool fires;
  } table[] = {{kind::vuruzu, 0, true}, {kind::student, 0, false}, {kind::student, 3, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " with " << row.loaded);
    freshWorld();
    Character& target = spawned(kind::student);
    Character& shooter = spawned(row.kind);
    target.transform().setPosition(Vec3(0, 0, 10));
    shooter.transform().setPosition(Vec3(0));
    // The police kind has a muzzle of its own from the start. Anyone else needs a gun in the hand,
    // and the muzzle is set directly because AimWeaponOn() is not called for them.
    if (row.kind != kind::vuruzu) {
      hold(shooter, "Pistol");
      shooter.gunfire = shooter.holdItem->child("gunFire");
      record(shooter).bullets = row.loaded;
    }
    shooter.reload = row.loaded;
    shooter.NPCfire(target.no);
    world->step(10);
    EXPECT_TRUE(named("NPCBullet").empty()) << "not before half a second";
    // The shot is due at 0.5 s: the 10 frames before reach 0.33 s, and these 8 take it to 0.6 s.
    // The flash, which lasts 0.6 s, is still there to be counted.
    world->step(8);
    const auto shots = named("NPCBullet");
    ASSERT_EQ(shots.size(), row.fires ? 1u : 0u);
    if (!row.fires) continue;
    EXPECT_EQ(shooter.NPCfireTarget, target.no);
    auto* b = shots[0]->getComponent<NPCbullet>();
    EXPECT_EQ(b->owner, shooter.no);
    EXPECT_GT(b->fw.z, 0.9f);
    const int spent = row.kind == kind::vuruzu ? 0 : 1;
    EXPECT_EQ(shooter.reload, row.loaded - spent);
    if (row.kind != kind::vuruzu) {
      EXPECT_EQ(record(shooter).bullets, row.loaded - 1);
    }
    EXPECT_EQ(named("GunFire(Clone)").size(), 1u);
  }
}

TEST_F(Weapons, ADelayedShotAtSomebodyGoneIsNotFired) {
  for (bool police : {false, true}) {
    SCOPED_TRACE(police ? "police shot" : "pistol shot");
    freshWorld();
    Character& target = spawned(kind::student);
    Character& officer = spawned(kind::vuruzu);
    ASSERT_TRUE(officer.gunfire);
    // Both shots wait half a second and know their target only by number, so the person has to be
    // looked up again when the delay ends.
    if (police) {
      officer.murderNo = target.no;
      officer.callLater(&Character::VuruzuFire, 0.5f);
    } else {
      officer.NPCfire(target.no);
    }
    // The target goes while the shot is still waiting; the 20 frames after it last 0.67 s and
    // carry the test past the moment of firing. `target` must not be used any more.
    engine::destroy(&target.object());
    world->step(20);
    EXPECT_TRUE(named("NPCBullet").empty());
    EXPECT_TRUE(named("PoliceBullet").empty());
    EXPECT_TRUE(named("GunFire(Clone)").empty());
  }
}

TEST_F(Weapons, ThePoliceShotTurnsToTheLeadButFliesAtTheHip) {
  Character& culprit = spawned(kind::student);
  Character& officer = spawned(kind::vuruzu);
  officer.transform().setPosition(Vec3(0));
  // Turned 90 degrees, the culprit runs along +x, across the officer's line of sight, so a lead
  // shows as a sideways turn of the bullet's object while fw still points at the hip.
  culprit.transform().setPositionAndRotation(Vec3(0, 0, 10), engine::euler(0, 90, 0));
  culprit.speed = 3;
  officer.murderNo = culprit.no;
  world->step();
  officer.VuruzuFire();
  const auto shots = named("PoliceBullet");
  ASSERT_EQ(shots.size(), 1u);
  const Vec3 muzzle = officer.gunfire->transform().position();
  EXPECT_NEAR(engine::distance(shots[0]->transform().position(), muzzle), 0, 1e-4f);
  auto* b = shots[0]->getComponent<PoliceBullet>();
  EXPECT_EQ(b->owner, officer.no);
  const Vec3 hip = culprit.playerHipmaster->transform().position();
  EXPECT_NEAR(engine::distance(b->fw, engine::normalized(hip - muzzle)), 0, 1e-4f);
  EXPECT_GT(shots[0]->transform().forward().x, 0.1f) << "turned toward where the culprit is heading";
  // With -1 there is nobody to shoot at, so the count must stay at the one bullet already fired.
  officer.murderNo = -1;
  officer.VuruzuFire();
  EXPECT_EQ(named("PoliceBullet").size(), 1u);
}

TEST_F(Weapons, PuttingDownAnAimedGunLeavesAim) {
  Character& p = armedPlayer("Pistol");
  // A second reference is kept because the drop empties holdItem, and the gun itself is checked
  // afterwards.
  auto gun = p.holdItem;
  // Earlier sounds are cleared so that the last one played must come from the drop.
  engine::Audio::clearPlays();
  p.gunDrop();
  EXPECT_FALSE(p.holdItem);
  EXPECT_EQ(gun->transform().parent(), nullptr);
  EXPECT_FALSE(main->isGunUse);
  EXPECT_FALSE(p.anim->getBool("AimP"));
  ASSERT_FALSE(engine::Audio::plays().empty());
  EXPECT_EQ(engine::Audio::plays().back().clip, main->se22);

  auto bat = hold(p, "Bat");
  p.gunDrop();
  EXPECT_EQ(p.holdItem, bat) << "only an aimed gun is put down so";
}

TEST_F(Weapons, DroppingTheAimedGunAtOnceEndsThePlayersAimOnly) {
  Character& p = armedPlayer("M4_Rifle");
  Character& student = spawned(kind::student);
  auto theirs = hold(student, "Pistol");
  // isGunUse is one flag for the whole game and belongs to the player's aim, so another person's
  // drop must not clear it.
  student.ItemDrop();
  EXPECT_TRUE(main->isGunUse) << "another person's drop leaves the player's aim alone";
  EXPECT_EQ(theirs->transform().parent(), nullptr);

  auto gun = p.holdItem;
  p.ItemDrop();
  EXPECT_EQ(gun->transform().parent(), nullptr);
  // In the world the gun has to move by physics and be solid, so both the kinematic body and the
  // trigger used in the hand are undone.
  EXPECT_FALSE(gun->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_FALSE(gun->getComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_FALSE(main->isGunUse);
  EXPECT_FALSE(p.crosshair->enabled());
  EXPECT_FALSE(p.anim->getBool("Aim"));
  EXPECT_FALSE(p.holdItem);
  EXPECT_EQ(p.isItemHave, -1);
}

TEST_F(Weapons, AnUsedUpItemIsGone) {
  Character& p = *player();
  auto food = hold(p, "Cola");
  p.itemDelete();
  // The object is looked at only after a frame, by which time its destruction has been carried out
  // and the reference reads empty.
  world->step();
  EXPECT_FALSE(food);
  EXPECT_FALSE(p.holdItem);
  EXPECT_EQ(p.isItemHave, -1);
  // With nothing in the hand the call must do nothing, so the number written here has to survive
  // it.
  p.isItemHave = 4;
  p.itemDelete();
  EXPECT_EQ(p.isItemHave, 4);
}

TEST_F(Weapons, PickingUpADynamiteStickMakesItLive) {
  Character& p = *player();
  ASSERT_EQ(main->dynamites.size(), 5u);
  // The list keeps its length with an empty entry in it, so the search for a stick has to get past
  // that entry, both for the stray one and for number 3.
  main->dynamites[0] = {};  // a stick already gone
  auto stray = engine::Templates::create("Dynamite");
  removeCloneSuffix(stray.get());
  p.holdItem = stray;
  p.itemPickup();
  EXPECT_EQ(main->dynamiteState, std::vector<bool>(5, false)) << "a stick not of the scene's five";
  EXPECT_TRUE(main->useDynamite);
  EXPECT_EQ(stray->root(), &p.object());

  // The place in dynamites is also the place in dynamiteState: picking up stick 3 sets flag 3 and
  // no other.
  p.holdItem = main->dynamites[3];
  p.itemPickup();
  EXPECT_EQ(main->dynamiteState, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(Weapons, TheBallsArePushedByTheirBlows) {
  Character& p = *player();
  p.transform().setRotation(engine::kIdentity);
  ASSERT_TRUE(p.ball && p.ball2 && p.ball3);
  // The balls start at rest and no frame passes between blow and reading, so speed times mass
  // gives back the impulse, whatever the ball weighs.
  auto velocity = [](const Character::ObjectRef& b) { return b->getComponent<engine::RigidBody>()->velocity(); };
  auto mass = [](const Character::ObjectRef& b) { return b->getComponent<engine::RigidBody>()->mass(); };
  p.isCrouch = true;
  p.kick2();
  EXPECT_NEAR(velocity(p.ball3).z * mass(p.ball3), 3, 1e-3f);
  // The upward part is checked as a range from 2 to 5, while the forward part above is a fixed 3.
  const float up = velocity(p.ball3).y * mass(p.ball3);
  EXPECT_GE(up, 2 - 1e-3f);
  EXPECT_LE(up, 5 + 1e-3f);
  EXPECT_FALSE(p.isCrouch);
  p.punch();
  const float punched = velocity(p.ball2).z * mass(p.ball2);
  EXPECT_GE(punched, 13 - 1e-3f);
  EXPECT_LE(punched, 17 + 1e-3f);
  p.kick();
  const float kicked = velocity(p.ball).z * mass(p.ball);
  EXPECT_GE(kicked, 5 - 1e-3f);
  EXPECT_LE(kicked, 7 + 1e-3f);
}

TEST_F(Weapons, ALooseGunRidesInTheCartItTouches) {
  Character& p = *player();
  // The cart stands where there is no ground to stand on.
  auto cart = engine::Templates::create("cart", Vec3(50, 0.45f, 50));
  removeCloneSuffix(cart.get());
  // A kinematic cart stays where it is put; with no ground under it, it would otherwise fall away
  // from the gun.
  cart->getComponent<engine::RigidBody>()->setKinematic(true);
  auto gun = engine::Templates::create("Pistol", Vec3(50, 1.2f, 50));
  removeCloneSuffix(gun.get());
  gun->getComponent<engine::BoxCollider>()->setTrigger(true);
  auto held = hold(p, "UZI");
  // The held gun is brought to the cart as well, so only its being in a hand can keep it from
  // being taken along.
  held->transform().setPosition(Vec3(50, 0.6f, 50.3f));
  world->step(10);
  EXPECT_EQ(gun->transform().parent(), &cart->transform());
  EXPECT_TRUE(gun->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_EQ(p.holdItem, held);
  EXPECT_NE(held->transform().parent(), &cart->transform()) << "a gun in the hand stays there";
}

}  // namespace
