// What leaves the player's hand: the spray can's fires, throwing knives from a bundle, arrows from the
// bow and the wand's spells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/danger/magic.h"
#include "game/danger/spray_fire.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// Seconds: the wait between starting a throw and the missile leaving the hand, and the flight time
// handed to the missile. The flight is long enough not to run out during a test.
constexpr float kDelay = 0.3f, kFlight = 30;
constexpr float kFrame = GameWorld::kFrameMicros * 1e-6f;
// Frames until a wait of `seconds` started now is over.
int framesFor(float seconds) { return static_cast<int>(seconds / kFrame) + 1; }

// Compared axis by axis, so a failure shows which one is off.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A routine runs up to its first wait inside startRoutine(), and step() carries it on from there.
// What is checked straight after the start therefore happens before the delay, and what follows
// framesFor() happens after it.
class WeaponRoutines : public PlayerWorld {
 protected:
  // The player facing +z in the open with its aim point 6 m ahead and 1 m up.
  Character& shooter() {
    Character& p = playerInTheOpen();
    EXPECT_TRUE(p.gunTarget);
    // The aim point is as high as the launch point, so a shot from a player facing +z flies level.
    if (p.gunTarget) p.gunTarget->transform().setPosition(p.transform().position() + Vec3(0, 1, 6));
    // The camera behind it, so that its sounds are heard.
    if (p.cameraTransform) p.cameraTransform->transform().setPosition(p.transform().position() + Vec3(0, 2, -3));
    step();
    return p;
  }
  // It depends on where the player faces at that moment, so take it while the player still stands
  // as at the launch.
  static Vec3 launchPoint(const Character& p) {
    return p.transform().position() + Vec3(0, 1, 0) + p.transform().forward() * 0.3f;
  }

  // A knife bundle or a bow in the player's hand with that many left.
  ball2& holdBundle(Character& p, const std::string& name, int left) {
    auto held = engine::Templates::create(name);
    EXPECT_TRUE(held);
    // The lookups below go by name, so the object must carry the plain template name.
    held->setName(name);
    p.itemEquipRightHand(held.get());
    p.holdItem = held;
    // Marks the hand as full; the tests expect -1 once it is empty.
    p.isItemHave = 100;
    auto* bundle = held->getComponent<ball2>();
    bundle->zansu = left;
    return *bundle;
  }

  // The objects of that name that fly for someone.
  std::vector<ball2*> flying(const std::string& name) {
    // A bundle in the hand has the same name and component as a knife in the air. Only the owner
    // tells them apart, and it is -1 until something is thrown.
    std::vector<ball2*> found;
    for (const auto& o : world->scene.objects())
      if (auto* b = o->getComponent<ball2>(); b && o->name() == name && b->owner != -1) found.push_back(b);
    return found;
  }
  std::vector<engine::SceneObject*> named(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (const auto& o : world->scene.objects())
      if (o->name() == name) found.push_back(o.get());
    return found;
  }
  std::vector<engine::SceneObject*> sprayFires() {
    // The name alone is not enough, since the component is what makes a fire one of the spray's.
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* o : named("fire"))
      if (o->getComponent<SprayFire>()) found.push_back(o);
    return found;
  }
  bool sounded(const std::string& clip) {
    for (const auto& play : engine::Audio::plays())
      if (play.clip == clip) return true;
    return false;
  }
};

TEST_F(WeaponRoutines, TheSprayLightsAFireAheadUntilTwentyBurn) {
  Character& p = shooter();
  main->startRoutine(main->FireSystem());
  ASSERT_EQ(sprayFires().size(), 1u);
  expectNear(sprayFires()[0]->transform().position(), p.transform().position() + Vec3(0, 0.8f, 2));
  EXPECT_EQ(main->FireCount, 1);

  // One fire burns already, so 24 more tries light 19 and the last 5 are refused. No frame passes
  // in between, so none can burn out meanwhile.
  for (int i = 1; i < 25; ++i) main->startRoutine(main->FireSystem());
  EXPECT_EQ(sprayFires().size(), 20u);
  EXPECT_EQ(main->FireCount, 20);

  step(framesFor(SprayFire::kBurnSeconds) + 1);
  EXPECT_TRUE(sprayFires().empty()) << "fires burn out";
  // The count must fall as fires go out, or the limit of twenty would block the spray for good.
  EXPECT_EQ(main->FireCount, 0);
  main->startRoutine(main->FireSystem());
  EXPECT_EQ(main->FireCount, 1);
}

TEST_F(WeaponRoutines, AKnifeLeavesTheBundleAfterTheDelayTowardTheAimPoint) {
  Character& p = shooter();
  ball2& bundle = holdBundle(p, "ThrowingKnife", 3);
  main->startRoutine(main->setThrowingKnife(p.no, kDelay, kFlight));
  EXPECT_EQ(bundle.zansu, 2) << "taken as the throw begins";
  // zanKnife follows what is left in the bundle.
  EXPECT_EQ(main->zanKnife, 2);
  EXPECT_TRUE(flying("ThrowingKnife").empty());

  // One frame short of the delay nothing may fly yet, and the next frame must release the knife.
  // This pins the wait to its exact frame.
  step(framesFor(kDelay) - 1);
  EXPECT_TRUE(flying("ThrowingKnife").empty());
  step();
  const auto knives = flying("ThrowingKnife");
  ASSERT_EQ(knives.size(), 1u);
  ball2& knife = *knives[0];
  EXPECT_EQ(knife.owner, p.no);
  EXPECT_NEAR(knife.timer, kFlight, 0.1f);
  // A knife in flight counts as a bundle of one, whatever the bundle it came from still holds.
  EXPECT_EQ(knife.zansu, 1);
  expectNear(knife.transform().position(), launchPoint(p));
  const Vec3 aim = engine::normalized(p.gunTarget->transform().position() - launchPoint(p));
  expectNear(knife.transform().forward(), aim);
  auto* body = knife.object().getComponent<engine::RigidBody>();
  // 10 m/s along the aim. The looser tolerance leaves room for physics that has already acted on
  // the body.
  expectNear(body->velocity(), aim * 10.0f, 0.05f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(knife.object().getComponent<engine::Collider>()->isTrigger());
  EXPECT_TRUE(p.nowSwing);
  EXPECT_EQ(p.holdItem.get(), &bundle.object()) << "knives are left";
  EXPECT_TRUE(sounded(main->se39));
}

TEST_F(WeaponRoutines, TheLastKnifeTakesTheEmptyBundleOutOfTheHandAsItFlies) {
  Character& p = shooter();
  holdBundle(p, "ThrowingKnife", 1);
  main->startRoutine(main->setThrowingKnife(p.no, kDelay, kFlight));
  EXPECT_EQ(main->zanKnife, 0);
  // The count is 0 already, but the bundle leaves the hand only when the knife does.
  EXPECT_TRUE(p.holdItem) << "still in hand until the knife leaves";
  step(framesFor(kDelay));
  EXPECT_EQ(flying("ThrowingKnife").size(), 1u);
  EXPECT_FALSE(p.holdItem);
  EXPECT_EQ(p.isItemHave, -1);
  step();
  // Knife and bundle share the name, so a single match means that only the flying knife remains.
  // The extra frame lets the removal take effect.
  EXPECT_EQ(named("ThrowingKnife").size(), 1u) << "the bundle is gone";
}

TEST_F(WeaponRoutines, AnEmptyBowTakenUpDuringTheThrowStaysInHand) {
  Character& p = shooter();
  holdBundle(p, "ThrowingKnife", 1);
  main->startRoutine(main->setThrowingKnife(p.no, kDelay, kFlight));
  // The bow also has 0 left, so a throw that only checked the hand for something empty would take
  // it away. The knife must still fly, and the bow must stay.
  ball2& bow = holdBundle(p, "bow", 0);
  step(framesFor(kDelay));
  EXPECT_EQ(flying("ThrowingKnife").size(), 1u);
  EXPECT_EQ(p.holdItem.get(), &bow.object());
  EXPECT_EQ(p.isItemHave, 100);
}

TEST_F(WeaponRoutines, TheBowIsHeldSidewaysFromTheDrawUntilFourDelaysAfterTheShot) {
  Character& p = shooter();
  ball2& bow = holdBundle(p, "bow", 2);
  main->startRoutine(main->setArrow(p.no, kDelay, kFlight));
  EXPECT_EQ(bow.zansu, 1) << "taken before the arrow exists";
  EXPECT_EQ(main->zanKnife, 1);
  // The archer turns from +z to +x as the draw begins, before the delay has passed.
  expectNear(p.transform().forward(), Vec3(1, 0, 0));
  EXPECT_TRUE(flying("arrow").empty());

  step(framesFor(kDelay));
  const auto arrows = flying("arrow");
  ASSERT_EQ(arrows.size(), 1u);
  ball2& arrow = *arrows[0];
  EXPECT_EQ(arrow.owner, p.no);
  EXPECT_NEAR(arrow.timer, kFlight, 0.1f);
  EXPECT_EQ(arrow.zansu, 1);
  // The archer still faces +x, so the arrow starts 0.3 m to that side and the aim leans back a
  // little: from (0.3, 1, 0) to (0, 1, 6) it is about (-0.05, 0, 1).
  const Vec3 aim = engine::normalized(p.gunTarget->transform().position() - launchPoint(p));
  expectNear(arrow.object().getComponent<engine::RigidBody>()->velocity(), aim * 10.0f, 0.05f);
  EXPECT_FALSE(arrow.object().getComponent<engine::Collider>()->isTrigger());
  EXPECT_TRUE(p.nowSwing);
  EXPECT_TRUE(p.holdItem) << "the bow stays in hand";

  // Four delays are 1.2 s, counted from the shot and not from the draw. The last frame before
  // their end is still sideways, and the next one faces +z again.
  step(framesFor(4 * kDelay) - 1);
  expectNear(p.transform().forward(), Vec3(1, 0, 0));
  step();
  expectNear(p.transform().forward(), Vec3(0, 0, 1));
}

TEST_F(WeaponRoutines, ASpellOfTheWandsKindLeavesAfterTheDelay) {
  Character& p = shooter();
  // Kind 1 appears as an object named Effect23, which does not exist until the delay is over.
  main->startRoutine(main->setMagic(1, p.no, kDelay, kFlight));
  EXPECT_TRUE(named("Effect23").empty());
  step(framesFor(kDelay));
  const auto spells = named("Effect23");
  ASSERT_EQ(spells.size(), 1u);
  auto* spell = spells[0]->getComponent<magic>();
  EXPECT_EQ(spell->owner, p.no);
  EXPECT_EQ(spell->type, 1);
  EXPECT_NEAR(spell->timer, kFlight, 0.1f);
  // Same launch point and aim as the knife, but here it is the forward axis that is checked, not a
  // velocity.
  expectNear(spells[0]->transform().position(), launchPoint(p));
  expectNear(spells[0]->transform().forward(),
             engine::normalized(p.gunTarget->transform().position() - launchPoint(p)));
  EXPECT_TRUE(p.nowSwing);
}

}  // namespace
}  // namespace test
