// The body's IK pass: hips onto seats, saddles and into water, hands and feet onto anchors, the held
// hands, the player's aim and the look at people close in front.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/danger/ik.h"
#include "game/director/object_names.h"
#include "game/vocab/vehicles.h"
#include "tests/game/danger/damage_world.h"

namespace test {
namespace {

using engine::HumanBone;
using engine::Vec3;

class BodyIK : public DamageWorld {
 protected:
  // Reads the bone where it stands now, so a test must step the world first for the IK pass to
  // have moved it.
  Vec3 at(Character& c, HumanBone b) { return c.anim->bone(b)->position(); }
  Vec3 pos(int n) { return object(n).transform().position(); }
  // An anchor in the world at a point near the body.
  engine::SceneObject* anchor(const std::string& name, Vec3 p) { return world->scene.create(name, p).get(); }
  Character& player() { return person(people::player); }
};

TEST_F(BodyIK, ARiderHoldsTheGripsAndPedalsAndSitsOnTheSaddle) {
  Character& p = player();
  put(people::player, 0, 0);
  // All anchors are offsets from this one point, which keeps them within reach of the body
  // wherever put() sets it down.
  const Vec3 o = pos(people::player);
  p.isMobile = true;
  p.BikeRightGrip = anchor("RightGrip", o + Vec3(0.25f, 1.1f, 0.35f));
  p.BikeLeftGrip = anchor("LeftGrip", o + Vec3(-0.25f, 1.1f, 0.35f));
  p.BikeRightFoot = anchor("RightFoot", o + Vec3(0.15f, 0.35f, 0.2f));
  p.BikeLeftFoot = anchor("LeftFoot", o + Vec3(-0.15f, 0.35f, 0.2f));
  p.gravity = anchor("gravity", o + Vec3(0, 0.9f, -0.1f));
  p.BikeLookAt = anchor("BikeLookAt", o + Vec3(0, 1.5f, 5));
  world->step();
  EXPECT_LT(engine::distance(at(p, HumanBone::Hips), p.gravity->transform().position()), 1e-3f);
  EXPECT_LT(engine::distance(at(p, HumanBone::RightHand), p.BikeRightGrip->transform().position()), 0.02f);
  EXPECT_LT(engine::distance(at(p, HumanBone::LeftHand), p.BikeLeftGrip->transform().position()), 0.02f);
  EXPECT_LT(engine::distance(at(p, HumanBone::RightFoot), p.BikeRightFoot->transform().position()), 0.02f);
  EXPECT_LT(engine::distance(at(p, HumanBone::LeftFoot), p.BikeLeftFoot->transform().position()), 0.02f);
  // RightHandPos holds the goal and not where the bone ended up, so it is held to a tighter
  // tolerance than the hand itself.
  EXPECT_LT(engine::distance(p.RightHandPos, p.BikeRightGrip->transform().position()), 1e-4f)
      << "the hand's goal is kept for a partner to take";
}

TEST_F(BodyIK, HipsGoDownInWaterAndUpAstrideAndInWaterStayDuringTheGameOverWhileAJumpDoesNot) {
  struct Case {
    const char* name;
    bool water, crouch, astride, jump, gameOver;
    float hipsAbove;  // over the person's own position
  };
  // Crouching in water takes the hips another 0.55 down, from -0.8 to -1.35. The last row sets
  // water and jump together under the game over, and the hips must then land at the water's -0.8
  // and not at the jump's 0.9.
  const Case cases[] = {
      {"in water", true, false, false, false, false, -0.8f},
      {"crouching in water", true, true, false, false, false, -1.35f},
      {"astride", false, false, true, false, false, 0.8f},
      {"jumping", false, false, false, true, false, 0.9f},
      {"in water at the game over", true, false, false, true, true, -0.8f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    freshWorld();
    Character& p = player();
    put(people::player, 0, 0);
    p.inWater = k.water;
    p.isCrouch = k.crouch;
    // Not being astride is -1, not 0.
    p.isStraddle = k.astride ? 5 : -1;
    p.isJump = k.jump;
    Main::isGameOver = k.gameOver;
    world->step();
    EXPECT_NEAR(at(p, HumanBone::Hips).y, pos(people::player).y + k.hipsAbove, 1e-3f);
    // The shadow hangs 1.8 below the person in both water depths, crouching or not.
    if (k.water && main->shadow) {
      EXPECT_NEAR(main->shadow->transform().position().y, pos(people::player).y - 1.8f, 1e-3f);
    }
    // The flag belongs to Main and not to one person, so it is cleared by hand. The checks above
    // are all EXPECT, which carry on after a failure, so this line is still reached.
    Main::isGameOver = false;
  }
}

TEST_F(BodyIK, AFrozenPersonGetsNoGoalAtAll) {
  Character& p = player();
  put(people::player, 0, 0);
  world->step();
  // Kept as an offset from the person, so the comparison below is about the pose and not about
  // where the body stands.
  const Vec3 hips = at(p, HumanBone::Hips) - pos(people::player);
  // Water, riding and the saddle anchor would each move the hips: water to -0.8, the anchor to
  // 0.4. Staying at the animated height shows that being iced overrides them all.
  p.isIced = true;
  p.inWater = true;
  p.isMobile = true;
  p.gravity = anchor("gravity", pos(people::player) + Vec3(0, 0.4f, 0));
  world->step();
  EXPECT_LT(engine::distance(at(p, HumanBone::Hips) - pos(people::player), hips), 1e-3f);
}

TEST_F(BodyIK, TheTrayGoesLowWhenCrouchingAtTheLapWhenSeatedAndToTheChestStanding) {
  struct Case {
    const char* name;
    bool seated, crouch;
    Vec3 place;
  };
  // Sitting lowers the tray by 0.5 and draws it 0.3 nearer. Crouching lowers it by 0.9 at the
  // standing distance, and wins when both flags are set.
  const Case cases[] = {
      {"standing", false, false, Vec3(0, 1.21f, 0.36f)},
      {"seated", true, false, Vec3(0, 0.71f, 0.06f)},
      {"crouching on a seat", true, true, Vec3(0, 0.31f, 0.36f)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    freshWorld();
    Character& p = player();
    put(people::player, 0, 0);
    auto tray = engine::Templates::create("fastFood/tray");
    ASSERT_TRUE(tray);
    // The grips have to hang on the tray before it is equipped, because BikeRightGrip is expected
    // to be set right after.
    world->scene.create("RightGrip", tray.get());
    world->scene.create("LeftGrip", tray.get());
    tray->setName("tray");
    p.itemEquipRightHand(tray.get());
    ASSERT_TRUE(p.BikeRightGrip);
    p.isSitdown = k.seated;
    p.isCrouch = k.crouch;
    world->step();
    const Vec3 placed = tray->transform().localPosition();
    EXPECT_LT(engine::distance(placed, k.place), 1e-4f) << placed.x << " " << placed.y << " " << placed.z;
    // The hand's goal must match the grip after the tray has been moved, not where the grip was
    // before the step.
    EXPECT_LT(engine::distance(p.RightHandPos, p.BikeRightGrip->transform().position()), 1e-4f);
  }
}

TEST_F(BodyIK, HandsHeldSideBySideUseOppositeHandsAndFaceToFaceTheSameHand) {
  struct Case {
    const char* name;
    float loverX, loverYaw;
    bool rightHand;        // the player's hand that takes the lover's
    bool loversRightHand;  // the lover's hand it takes
  };
  // The player's hand depends only on the side the lover stands on; the lover's hand also depends
  // on the way they face. A lover at x 0.5 turned by 180 degrees has the right hand nearest the
  // player, so right takes right.
  const Case cases[] = {
      {"lover on the right, same way", 0.5f, 0, true, false},
      {"lover on the left, same way", -0.5f, 0, false, true},
      {"lover on the right, face to face", 0.5f, 180, true, true},
      {"lover on the left, face to face", -0.5f, 180, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    freshWorld();
    Character& p = player();
    Character& l = person(3);
    put(people::player, 0, 0);
    put(3, k.loverX, 0.3f);
    object(3).transform().setRotation(engine::euler(0, k.loverYaw, 0));
    p.lover = 3;
    p.isHandShake = true;
    // The lover's hands are set by hand to two points 0.2 apart, so that it shows which one the
    // player reaches for.
    l.RightHandPos = pos(people::player) + Vec3(0.1f, 0.9f, 0.4f);
    l.LeftHandPos = pos(people::player) + Vec3(-0.1f, 0.9f, 0.4f);
    const Vec3 taken = k.loversRightHand ? l.RightHandPos : l.LeftHandPos;
    // The lover's own pass writes its hands again, so the player's reach is read before it.
    world->step();
    const Vec3 hand = at(p, k.rightHand ? HumanBone::RightHand : HumanBone::LeftHand);
    const Vec3 other = at(p, k.rightHand ? HumanBone::LeftHand : HumanBone::RightHand);
    // Compares the two hands with each other instead of asking for an exact reach: the chosen hand
    // only has to end up nearer.
    EXPECT_LT(engine::distance(hand, taken), engine::distance(other, taken));
  }
}

TEST_F(BodyIK, TheChildModelsPassSinksAPersonInThePoolAndStoresItsHands) {
  Character& c = person(0);
  ASSERT_TRUE(c.mecanim);
  ASSERT_TRUE(c.mecanim->getComponent<IK>());
  put(0, 0, 0);
  world->step();
  // The animated height is the baseline; after the water flags are cleared the hips must return to
  // it, so the sinking may not build up from step to step.
  const float standing = at(c, HumanBone::Hips).y - pos(0).y;
  c.inWater = c.inPool = true;
  world->step();
  EXPECT_NEAR(at(c, HumanBone::Hips).y, pos(0).y - 0.8f, 1e-3f);
  c.isCrouch = true;
  world->step();
  EXPECT_NEAR(at(c, HumanBone::Hips).y, pos(0).y - 1.35f, 1e-3f);
  c.inWater = c.inPool = c.isCrouch = false;
  world->step();
  EXPECT_NEAR(at(c, HumanBone::Hips).y - pos(0).y, standing, 1e-3f);
  EXPECT_TRUE(std::abs(c.RightHandPos.y - pos(0).y) > 0.1f) << "the pass stores the hands of the model too";
}

TEST_F(BodyIK, ASeatedManSitsBackOnTheSeatButOnTheChairLiftKeepsItsAnimatedHips) {
  for (bool onLift : {false, true}) {
    SCOPED_TRACE(onLift ? "on the lift" : "on a chair");
    freshWorld();
    Character& c = person(0);
    put(0, 0, 0);
    c.sex = 1;
    c.isGoal = true;
    // Only the state differs between the two cases, so the lift alone accounts for the hips
    // staying put.
    c.state = onLift ? Character::st::liftStop1 : Character::st::freetime;
    world->step();
    // Taken before the seated state is set, so this is the pose the animation gives without a seat
    // goal.
    const Vec3 animated = at(c, HumanBone::Hips);
    c._stateInfo = "SitDown";  // as the per-frame step caches the seated state
    world->step();
    const Vec3 seated = pos(0) + Vec3(0, 0.71f, -0.165f);
    EXPECT_LT(engine::distance(at(c, HumanBone::Hips), onLift ? animated : seated), 1e-3f);
  }
}

TEST_F(BodyIK, TheAutomaticLookFadesInOnSomeoneCloseAheadAndDropsWhenTheyGo) {
  Character& c = person(0);
  put(0, 0, 0);
  put(1, 0, 2);
  c.LookAtTarget(1);
  // The weight has 35 frames to fade in and must stand at exactly 1 by then. Losing sight of the
  // person below gets a single frame, so that drop is immediate.
  world->step(35);
  EXPECT_FLOAT_EQ(c.lookWeight, 1);
  EXPECT_EQ(c.lookCount, 1);
  put(1, 0, -2);  // behind
  world->step();
  EXPECT_EQ(c.lookWeight, 0);
  EXPECT_EQ(c.lookTarget, 1) << "remembered while within 10 m";
  put(1, 0, 12);
  world->step();
  EXPECT_EQ(c.lookTarget, -1);

  Character& p = player();
  put(people::player, 3, 0);
  // The target is 2 ahead, as for person 0 above, so distance and direction can't be the reason
  // for the weight staying 0.
  put(4, 3, 2);
  p.lookTarget = 4;
  world->step(10);
  EXPECT_EQ(p.lookWeight, 0) << "the player's person never looks on its own";
}

TEST_F(BodyIK, AGunAimedWithTheViewBehindShowsNoCrosshairAndALineStraightOutOfTheMuzzle) {
  Character& p = player();
  put(people::player, 0, 0);
  auto gun = engine::Templates::create("Pistol");
  removeCloneSuffix(gun.get());
  p.itemEquipRightHand(gun.get());
  p.holdItem = gun;
  p.AimWeaponOn();
  ASSERT_TRUE(p.gunfire && p.mainCamera && p.LR);
  // reload counts the rounds left in the gun.
  p.reload = 5;
  p.mainCamera->transform().setRotation(engine::euler(0, 180, 0));  // looking at the player's face
  world->step();
  EXPECT_FALSE(p.crosshair->enabled());
  EXPECT_FALSE(p.crosshair2->enabled());
  const engine::Transform& muzzle = p.gunfire->transform();
  ASSERT_EQ(p.LR->positionCount(), 2);
  EXPECT_LT(engine::distance(p.LR->positions()[0], muzzle.position()), 1e-3f);
  EXPECT_LT(engine::distance(p.LR->positions()[1], muzzle.position() + muzzle.forward() * 20.0f), 1e-3f);

  // Facing along the view at a person ahead: the person crosshair.
  p.mainCamera->transform().setPosition(pos(people::player) + Vec3(0, 1.5f, -3));
  p.mainCamera->transform().setRotation(engine::kIdentity);
  // The person is lined up with the muzzle's own x and not with the body's, so that a shot
  // straight ahead meets them.
  put(3, p.gunfire->transform().position().x - pos(people::player).x, 5);
  world->step();
  EXPECT_TRUE(p.crosshair->enabled());
  EXPECT_FALSE(p.crosshair2->enabled());
  EXPECT_TRUE(main->isGunUse);
}

TEST_F(BodyIK, AThrowAimsAlongTheViewAtWhatItMeetsAndNotWithTheViewBehind) {
  Character& p = player();
  put(people::player, 0, 0);
  auto ball = engine::Templates::create("vball");
  removeCloneSuffix(ball.get());
  p.itemEquipRightHand(ball.get());
  p.holdItem = ball;
  p.gunfire = anchor("hand", pos(people::player) + Vec3(0.2f, 1.2f, 0.3f));
  auto* wall = anchor("wall", pos(people::player) + Vec3(0, 1, 6));
  // The wall is 0.2 thick and centred 6 ahead, so its near face, where the aim should stop, is at
  // 6 - 0.1 = 5.9. It reaches from 1 below the player's position to 3 above, which takes in the
  // view at 1.5.
  wall->addComponent<engine::BoxCollider>()->setSize(Vec3(4, 4, 0.2f));
  p.mainCamera->transform().setPosition(pos(people::player) + Vec3(0, 1.5f, -3));
  p.mainCamera->transform().setRotation(engine::kIdentity);
  world->step();
  // The throw's line starts 1 above the player's position, not at the gunfire anchor set above.
  const Vec3 origin = pos(people::player) + Vec3(0, 1, 0);
  EXPECT_NEAR(p.gunTarget->transform().position().z, pos(people::player).z + 5.9f, 1e-3f);
  EXPECT_TRUE(p.crosshair2->enabled());
  EXPECT_FALSE(p.crosshair->enabled());
  EXPECT_TRUE(main->isGunUse);
  ASSERT_EQ(p.LR->positionCount(), 2);
  EXPECT_LT(engine::distance(p.LR->positions()[0], origin), 1e-3f);
  EXPECT_LT(engine::distance(p.LR->positions()[1], p.gunTarget->transform().position()), 1e-3f);

  p.mainCamera->transform().setRotation(engine::euler(0, 180, 0));
  world->step();
  EXPECT_FALSE(p.crosshair2->enabled());
  // With the view behind, both ends of the line collapse to the world origin, whereas a gun keeps
  // a line out of its muzzle.
  EXPECT_EQ(p.LR->positions()[0], Vec3(0));
  EXPECT_EQ(p.LR->positions()[1], Vec3(0));
}

TEST_F(BodyIK, AnOfficerInTheHelicoptersSightsShowsThePlainCrosshairAndInAHandGunsThePersonOne) {
  for (bool helicopter : {true, false}) {
    SCOPED_TRACE(helicopter ? "helicopter" : "pistol");
    freshWorld();
    Character& p = player();
    put(people::player, 0, 0);
    object(3).setName("Vuruzu");
    put(3, 0, 6);
    p.mainCamera->transform().setPosition(pos(people::player) + Vec3(0, 1.5f, -3));
    p.mainCamera->transform().setRotation(engine::kIdentity);
    if (helicopter) {
      p.isMobile = true;
      p.mobileNo = vehicle::helicopter;
      p.gunfire = anchor("gunFire", pos(people::player) + Vec3(0, 1, 0.5f));
    } else {
      auto gun = engine::Templates::create("Pistol");
      removeCloneSuffix(gun.get());
      p.itemEquipRightHand(gun.get());
      p.holdItem = gun;
      p.AimWeaponOn();
      // Puts the pistol's muzzle where the helicopter's gun is, and the rotation below is shared
      // too, so both cases aim along the same path.
      p.gunfire->transform().setPosition(pos(people::player) + Vec3(0, 1, 0.5f));
    }
    p.gunfire->transform().setRotation(engine::kIdentity);
    world->step();
    // The aim may stop at the body's surface, short of the officer's own position, hence the half
    // metre.
    EXPECT_LT(std::abs(p.gunTarget->transform().position().z - pos(3).z), 0.5f) << "the aim meets the officer";
    // The same officer is hit in both cases, yet exactly one crosshair shows, and which one
    // depends on the weapon.
    EXPECT_EQ(p.crosshair->enabled(), !helicopter);
    EXPECT_EQ(p.crosshair2->enabled(), helicopter);
  }
}

}  // namespace
}  // namespace test
