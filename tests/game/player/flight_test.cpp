// The human player's flight: rising while R is held, falling or landing once stick and R are let go.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "game/player/joypad.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// Checks what flightLine makes of R, the ground and the stick for a player already in flight: the
// FlyMove number, the isJump flag and the vertical speed. The flight is begun by setting isJump
// directly, so nothing of the take-off plays a part. Two tests call the line once per row in a new
// world; the last steps whole frames and watches the height.
class PlayerFlight : public PlayerWorld {
 protected:
  Character& flyer() {
    Character& p = playerInTheOpen();
    p.isJump = true;
    return p;
  }
};

// R wins over the ground: held, it gives speed 2 and FlyMove 1 even when standing. Let go with an
// idle stick, the ground decides: in the air FlyMove becomes 2 and the flight goes on, on the
// ground it becomes 0 and the flight ends. A stick at 0.5 leaves the 3 set beforehand.
TEST_F(PlayerFlight, RHeldRisesAndTheIdleStickLandsOrFalls) {
  const struct {
    const char* what;
    bool rHeld, ground;
    float stick;
    int flyMove;  // afterwards; set to 3 before
    bool stillFlying;
    float upspeed;
  } cases[] = {
      {"R held in the air", true, false, 0, 1, true, 2},
      {"R held on the ground", true, true, 0, 1, true, 2},
      {"let go in the air", false, false, 0, 2, true, -3},
      {"let go on the ground", false, true, 0, 0, false, -3},
      {"gliding with the stick", false, false, 0.5f, 3, true, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    Character& p = flyer();
    main->_joypadR->onDown = c.rHeld;
    p.isGround = c.ground;
    p.ax = c.stick;
    p.ay = 0;
    p.anim->setInteger("FlyMove", 3);
    p.flightLine();
    EXPECT_EQ(p.anim->getInteger("FlyMove"), c.flyMove);
    EXPECT_EQ(p.isJump, c.stillFlying);
    // The fall speed of -3 is set in the landing row too, although the flight has just ended.
    EXPECT_EQ(p.upspeed, c.upspeed);
  }
}

TEST_F(PlayerFlight, RidingOrSkiingOrOutOfAFlightOnlyTheFallSpeedIsSet) {
  const struct {
    const char* what;
    bool jump, mobile, ski;
  } cases[] = {{"walking", false, false, false}, {"riding", true, true, false}, {"skiing", true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    Character& p = flyer();
    // R is held in each row, so a speed of -3 instead of 2 shows that it was ignored.
    main->_joypadR->onDown = true;
    p.isJump = c.jump;
    p.isMobile = c.mobile;
    p.isSki = c.ski;
    p.anim->setInteger("FlyMove", 3);
    p.flightLine();
    EXPECT_EQ(p.anim->getInteger("FlyMove"), 3);
    EXPECT_EQ(p.upspeed, -3);
  }
}

TEST_F(PlayerFlight, ThePlayerRisesWhileRIsHeldAndSinksOnceLetGo) {
  Character& p = flyer();
  // High enough that ten frames of sinking do not reach the ground; a landing would end the flight
  // and fail the last two checks.
  p.transform().setPosition(Vec3(-92, 6, -45));
  main->_joypadR->onDown = true;
  const float from = p.transform().position().y;
  step(10);
  const float top = p.transform().position().y;
  EXPECT_GT(top, from + 0.2f);
  EXPECT_EQ(p.anim->getInteger("FlyMove"), 1);

  main->_joypadR->onDown = false;
  step(10);
  EXPECT_LT(p.transform().position().y, top - 0.2f);
  EXPECT_EQ(p.anim->getInteger("FlyMove"), 2);
  EXPECT_TRUE(p.isJump);
}

}  // namespace
}  // namespace test
