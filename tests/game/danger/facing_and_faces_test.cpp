// Turning a person at once toward an object, a node or a point, the second look target, and the
// recorded faces.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "game/vocab/faces.h"
#include "tests/game/danger/damage_world.h"

namespace test {
namespace {

using engine::Vec3;

// Places people by hand and reads their turn about the vertical in degrees, from 0 to 360, so a
// quarter turn to the left reads 270.
class Facing : public DamageWorld {
 protected:
  float heading(int n) { return object(n).transform().eulerAngles().y; }
  // Sets only the animator's flag and puts nobody on a seat. That flag is enough for LookAtNow to
  // leave a human's facing alone.
  void sit(int n, bool on) { person(n).anim->setBool("SitDown", on); }
};

TEST_F(Facing, EveryFormTurnsAboutTheVerticalOnlyAndASeatedHumanKeepsItsFacing) {
  struct Form {
    const char* name;
    // Wraps the overloads in one signature, so that a single loop can run every form both standing
    // and seated.
    std::function<void(Character&, engine::SceneObject&)> turn;
    bool seatedTurns;
  };
  const Form forms[] = {
      {"object", [](Character& c, engine::SceneObject& t) { c.LookAtNow(&t); }, false},
      {"node", [](Character& c, engine::SceneObject& t) { c.LookAtNow(t.transform()); }, false},
      {"point", [](Character& c, engine::SceneObject& t) { c.LookAtNow(t.transform().position()); }, false},
      {"point, even seated", [](Character& c, engine::SceneObject& t) { c.LookAtNow2(t.transform().position()); },
       true},
  };
  for (const Form& form : forms) {
    for (bool seated : {false, true}) {
      SCOPED_TRACE(std::string(form.name) + (seated ? " seated" : " standing"));
      freshWorld();
      put(0, 0, 0);
      // 3 m to the side and 3 m ahead is a heading of 45 degrees, which is what a turn must give.
      put(1, 3, 3);
      object(1).transform().translate(Vec3(0, 2, 0));  // above, so a pitch would show
      sit(0, seated);
      form.turn(person(0), object(1));
      // A standing person turns with every form. A seated one turns only with LookAtNow2 and
      // otherwise stays at 0.
      const bool turns = !seated || form.seatedTurns;
      EXPECT_NEAR(heading(0), turns ? 45 : 0, 0.01f);
      EXPECT_NEAR(object(0).transform().eulerAngles().x, 0, 0.01f);
      EXPECT_NEAR(object(0).transform().eulerAngles().z, 0, 0.01f);
    }
  }
}

TEST_F(Facing, NothingToTurnToLeavesThePersonAsItIs) {
  put(0, 0, 0);
  // Starts from 30 degrees, so a reset to 0 would be noticed as well as a turn.
  object(0).transform().setRotation(engine::euler(0, 30, 0));
  // The target is the person's own position, which gives no direction at all. The next call is no
  // better: a point straight above has no horizontal part once the height is left out.
  person(0).LookAtNow(object(0).transform().position());
  person(0).LookAtNow2(object(0).transform().position() + Vec3(0, 1, 0));  // straight above
  // The cast picks the overload that takes an object, which has to accept null.
  person(0).LookAtNow(static_cast<engine::SceneObject*>(nullptr));
  EXPECT_NEAR(heading(0), 30, 0.01f);
}

TEST_F(Facing, ThePersonNumberFormStillSparesASeatedHuman) {
  put(0, 0, 0);
  put(1, -3, 0);
  sit(0, true);
  person(0).LookAtNow(1);
  EXPECT_NEAR(heading(0), 0, 0.01f);
  sit(0, false);
  person(0).LookAtNow(1);
  // The target is 3 m along negative x, so the heading is -90 degrees, read as 270.
  EXPECT_NEAR(heading(0), 270, 0.01f);
}

TEST_F(Facing, TheSecondLookTargetReplacesTheAutomaticOne) {
  Character& c = person(0);
  // Both values are set beforehand, so the checks show that the call clears the automatic target
  // and its weight.
  c.lookTarget = 4;
  c.lookWeight = 0.7f;
  c.LookAtTarget2(3);
  EXPECT_EQ(c.lookTarget2, 3);
  EXPECT_EQ(c.lookTarget, -1);
  EXPECT_EQ(c.lookWeight, 0);
  c.LookAtTarget2(-1);
  EXPECT_EQ(c.lookTarget2, -1);
}

TEST_F(Facing, AFaceIsOnlyRecorded) {
  Character& c = player();  // whose brows are bound
  ASSERT_TRUE(c.eyebrow_left && c.eyebrow_right);
  // One brow is tilted first, so an operation that set the brows back to level would be caught
  // too.
  c.eyebrow_left->transform().setLocalRotation(engine::euler(0, 0, 12));
  const engine::Quat left = c.eyebrow_left->transform().localRotation();
  const engine::Quat right = c.eyebrow_right->transform().localRotation();
  const struct {
    void (Character::*op)();
    int face;
  } faces[] = {{&Character::AngryFace, face::angry},
               {&Character::ScaredFace, face::scared},
               {&Character::DeadFace, face::dead},
               {&Character::NormalFace, face::normal}};
  for (const auto& f : faces) {
    (c.*f.op)();
    EXPECT_EQ(c.emotionFace, f.face);
    EXPECT_EQ(c.eyebrow_left->transform().localRotation(), left);
    EXPECT_EQ(c.eyebrow_right->transform().localRotation(), right);
  }
}

TEST_F(Facing, EachEyebrowCallTiltsBothBrowsThreeDegreesMore) {
  Character& c = player();
  ASSERT_TRUE(c.eyebrow_left && c.eyebrow_right);
  const Vec3 left = c.eyebrow_left->transform().localEulerAngles();
  const Vec3 right = c.eyebrow_right->transform().localEulerAngles();
  // The call acts on the person whose number is passed, not on the one it is called on. The second
  // argument has no effect: 80 and -5 each add 3 degrees, which makes 6 in all.
  person(0).setEyebrow(c.no, 80);
  person(0).setEyebrow(c.no, -5);
  EXPECT_NEAR(c.eyebrow_left->transform().localEulerAngles().z, left.z + 6, 0.01f);
  EXPECT_NEAR(c.eyebrow_right->transform().localEulerAngles().z, right.z + 6, 0.01f);
}

}  // namespace
}  // namespace test
