// X on what the hand holds: the spray can, the bow and the knives, the wand, the racket and the balls,
// each with its cool-down, its stock and the motion it must not interrupt.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/player/joypad.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

// The length of one frame in seconds, used to turn a duration into a number of steps.
constexpr float kFrame = GameWorld::kFrameMicros * 1e-6f;

// The tests call heldWeaponLine directly and read timer4 afterwards: it stays 0 when nothing was
// fired and holds the pause when something was.
class HeldWeaponShots : public PlayerWorld {
 protected:
  // The player in the open holding the item made from its template, X clicked.
  Character& holding(const std::string& item) {
    Character& p = playerInTheOpen();
    // The camera behind, so that its sounds are heard.
    if (p.cameraTransform)
      p.cameraTransform->transform().setPosition(p.transform().position() + engine::Vec3(0, 2, -3));
    step();
    auto held = engine::Templates::create(item);
    EXPECT_TRUE(held) << item;
    if (!held) return p;
    // The object gets the template's plain name, so a check by name finds it.
    held->setName(item);
    // Attaching the item to the hand and recording it in holdItem and isItemHave are separate
    // steps, and the fixture does all of them because it bypasses the pick-up.
    p.itemEquipRightHand(held.get());
    p.holdItem = held;
    p.isItemHave = 100;
    p.timer4 = 0;
    main->_joypadX->onClicked = true;
    return p;
  }
  // Looks through the sounds recorded since the last clearPlays, so a caller should clear them
  // first.
  bool heard(const std::string& clip) {
    for (const auto& play : engine::Audio::plays())
      if (play.clip == clip) return true;
    return false;
  }
  // Matches the start of the name, so an instance whose name has something appended is still
  // found. Returns the first match, or null when there is none.
  engine::SceneObject* childNamed(Character& p, const std::string& prefix) {
    for (engine::SceneObject* c : p.object().children())
      if (c->name().rfind(prefix, 0) == 0) return c;
    return nullptr;
  }
};

// The limit applies to fires already burning: with 19 one more can be started, with 20 none.
TEST_F(HeldWeaponShots, TheSprayCanIgnoresTheCoolDownAndStopsAtTwentyFires) {
  const struct {
    int fires;
    bool fired;
  } cases[] = {{0, true}, {19, true}, {20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fires) + " fires burning");
    freshWorld();
    Character& p = holding("Spraycan");
    // A cool-down of 5 is left running on purpose; the can has to fire in spite of it.
    p.timer4 = 5;
    main->FireCount = c.fires;
    engine::Audio::clearPlays();
    EXPECT_EQ(p.heldWeaponLine(), c.fired);
    EXPECT_EQ(heard(main->se33), c.fired);
  }
}

// The stock is counted in zansu on the held bundle. A shot takes one, so 2 becomes 1, and starts a
// pause of 1. At 0 neither the stock nor the timer changes, so the count cannot go negative.
TEST_F(HeldWeaponShots, TheBowAndTheKnivesShootWhileAnyAreLeft) {
  const struct {
    const char* item;
    int left;
    bool fired;
  } cases[] = {{"bow", 2, true}, {"bow", 0, false}, {"ThrowingKnife", 1, true}, {"ThrowingKnife", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.left));
    freshWorld();
    Character& p = holding(c.item);
    ball2* bundle = p.holdItem->getComponent<ball2>();
    ASSERT_TRUE(bundle);
    bundle->zansu = c.left;
    EXPECT_EQ(p.heldWeaponLine(), c.fired) << "an empty one lets the rest of the step run";
    EXPECT_EQ(p.timer4, c.fired ? 1 : 0);
    EXPECT_EQ(bundle->zansu, c.fired ? c.left - 1 : c.left);
  }
}

// The timer must still be exactly 0.5 afterwards: a refused shot neither restarts the pause nor
// shortens it.
TEST_F(HeldWeaponShots, NothingButTheSprayCanShootsDuringTheCoolDown) {
  for (const char* item : {"bow", "Wand", "Racket", "bball"}) {
    SCOPED_TRACE(item);
    freshWorld();
    Character& p = holding(item);
    p.timer4 = 0.5f;
    EXPECT_FALSE(p.heldWeaponLine());
    EXPECT_EQ(p.timer4, 0.5f);
  }
}

TEST_F(HeldWeaponShots, TheWandNeedsTenMagicPointsAndGlowsForTwoSeconds) {
  Character& p = holding("Wand");
  p.mp = 9;
  // The refusal at 9 points must not start the cool-down, or the cast at 10 just below would be
  // blocked.
  EXPECT_FALSE(p.heldWeaponLine());
  EXPECT_FALSE(childNamed(p, "VenomSpell"));

  p.mp = 10;
  EXPECT_TRUE(p.heldWeaponLine());
  EXPECT_EQ(p.timer4, 1);
  ASSERT_TRUE(childNamed(p, "VenomSpell"));
  // The cast to int drops any fraction of a frame; the two extra frames make up for that and leave
  // time for the removal.
  step(static_cast<int>(2 / kFrame) + 2);
  EXPECT_FALSE(childNamed(p, "VenomSpell"));
}

// While the serve plays the line returns false and lets the rest of the step run, unlike the balls
// below, which end the step.
TEST_F(HeldWeaponShots, TheRacketServesUnlessItsServeIsPlaying) {
  Character& p = holding("Racket");
  p._stateInfo = "TennisServe";
  EXPECT_FALSE(p.heldWeaponLine());
  EXPECT_EQ(p.timer4, 0);
  // The motion's name is written by hand and no frame runs before the call, so the line sees just
  // this value.
  p._stateInfo = "idle";
  EXPECT_TRUE(p.heldWeaponLine());
  EXPECT_EQ(p.timer4, 4);
}

// Each ball has its own motion, and only that one blocks it. A basketball pauses for 4, the other
// two for 1.
TEST_F(HeldWeaponShots, ABallIsThrownByItsMotionAndNotAgainWhileThatPlays) {
  const struct {
    const char* ball;
    const char* motion;
    float pause;
  } cases[] = {{"bball", "BasketShoot", 4}, {"vball", "Swing3", 1}, {"sball", "Kick", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ball);
    freshWorld();
    Character& p = holding(c.ball);
    p._stateInfo = c.motion;
    EXPECT_TRUE(p.heldWeaponLine()) << "the step ends with nothing done";
    // The return value is the same as for a throw, so the untouched timer is what proves that no
    // ball left the hand.
    EXPECT_EQ(p.timer4, 0);
    p._stateInfo = "idle";
    EXPECT_TRUE(p.heldWeaponLine());
    EXPECT_EQ(p.timer4, c.pause);
  }
}

TEST_F(HeldWeaponShots, WithoutAClickNothingShoots) {
  for (const char* item : {"Spraycan", "bow", "Wand", "Racket", "sball"}) {
    SCOPED_TRACE(item);
    freshWorld();
    Character& p = holding(item);
    // The fixture clicks X and leaves timer4 at 0, so without the click there is no cool-down that
    // could explain the refusal.
    main->_joypadX->onClicked = false;
    EXPECT_FALSE(p.heldWeaponLine());
  }
}

}  // namespace
}  // namespace test
