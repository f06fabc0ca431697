// A player's morning, played with the mouse, the keys and the stick alone: a new look in the top menu, a
// new game, the walk through the gate to the school yard, a ride on the bicycle, a talk with a classmate,
// lunch bought at the school shop, and the game saved, left for the top menu and loaded again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/scripted.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "game/director/main2.h"
#include "game/vocab/vehicles.h"
#include "tests/game/director/director_fixture.h"
#include "tests/support/people.h"

namespace test {
namespace {

using engine::ScriptedInput;
using engine::Vec3;

constexpr int kSecond = 30;  // frames
constexpr int kClassmate = 3;

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class PlayersDay : public DirectorTest {
 protected:
  Character& me() const { return *player(); }
  std::string prompt1() const { return me().ActionText1 ? me().ActionText1->text() : "(no line)"; }
  std::string prompt2() const { return me().ActionText2 ? me().ActionText2->text() : "(no line)"; }

  bool click(const std::string& path) const { return world->click(path); }
  void tap(const char* key) {
    ScriptedInput::tap(key);
    world->step(3);
  }
  // Frames until the director is in play, the scene made afresh or not.
  void waitForPlay() {
    for (int i = 0; i < 20 * kSecond; ++i) {
      main = world->director();
      if (main && main->loadComplete3 && !main->isTopMenu) return;
      world->step();
    }
    FAIL() << "play did not start";
  }
  // The stick pushed toward `target` (as the camera looks now) until the player is within a metre.
  bool walkTo(Vec3 target, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      const Vec3 p = me().transform().position();
      if (flatDistance(p, target) < 1) {
        stick(0, 0);
        return true;
      }
      stickToward(std::atan2(target.x - p.x, target.z - p.z));
      world->step();
    }
    stick(0, 0);
    return false;
  }
  // The stick pushed toward a heading (radians from +z), as the camera looks now.
  void stickToward(float heading) const {
    const float cameraYaw = me().cameraTransform
                                ? engine::eulerAngles(me().cameraTransform->transform().rotation()).y * engine::kDeg2Rad
                                : 0;
    stick(std::sin(heading - cameraYaw), std::cos(heading - cameraYaw));
  }
  static void stick(float x, float y) {
    ScriptedInput::setAxis("Horizontal", x);
    ScriptedInput::setAxis("Vertical", y);
  }
};

TEST_F(PlayersDay, AMorningWithTheKeysTheStickAndTheMouse) {
  ASSERT_NO_FATAL_FAILURE(start());
  world->scriptInput();
  Main::English = false;

  // The top menu: the next hair style and the next costume, then a new game.
  const int hair = me().hairNo, costume = me().cosNo;
  ASSERT_TRUE(click("/Canvas/TopMenu/Button7"));
  ASSERT_TRUE(click("/Canvas/TopMenu/Button15"));
  world->step();
  EXPECT_NE(me().hairNo, hair);
  EXPECT_NE(me().cosNo, costume);
  const int myHair = me().hairNo, myCostume = me().cosNo;
  ASSERT_TRUE(click("/Canvas/TopMenu/Button1"));
  ASSERT_TRUE(click("/Canvas/Kakunin/Button1"));
  ASSERT_NO_FATAL_FAILURE(waitForPlay());
  EXPECT_EQ(me().hairNo, myHair);
  EXPECT_EQ(me().cosNo, myCostume);

  // Through the gate into the school yard.
  ASSERT_TRUE(walkTo(world->find("/WayPoint/Spawn")->transform().position(), 15 * kSecond))
      << "stuck at " << me().transform().position().x << ", " << me().transform().position().z;

  // The bicycle in the car park: on with A, the stick drives it, off with A.
  engine::SceneObject& bike = *me().mobiles.at(vehicle::mountainBike);
  ASSERT_TRUE(walkTo(bike.transform().position() + Vec3(0.8f, 0, 0), 30 * kSecond));
  world->step();
  tap("j");
  ASSERT_TRUE(me().isMobile) << prompt1();
  const Vec3 from = bike.transform().position();
  for (int i = 0; i < 2 * kSecond; ++i) {
    stickToward(0);  // north, up the car park, whichever way the view looks
    world->step();
  }
  stick(0, 0);
  EXPECT_GT(flatDistance(from, bike.transform().position()), 2) << "the bicycle did not move";
  tap("j");
  EXPECT_FALSE(me().isMobile);

  // A classmate met where the ride ended: A starts a talk, the talk window's cancel ends it.
  ASSERT_TRUE(walkTo(bike.transform().position() + Vec3(0, 0, -5), 10 * kSecond)) << "away from the bicycle's prompt";
  Character& mate = person(kClassmate);
  const engine::Transform& t = me().transform();
  mate.transform().setPosition(t.position() + t.forward() * 0.6f);
  mate.isCommunicate = mate.sleep = false;
  mate.wait = true;  // stopped to look, while the player's eyes find it
  world->step(kSecond);
  tap("j");
  ASSERT_TRUE(me().isCommunicate) << prompt1();
  EXPECT_TRUE(mate.isCommunicate);
  world->step();
  ASSERT_TRUE(click("/Canvas/Talk/Button8"));
  world->step(2);
  EXPECT_FALSE(me().isCommunicate);
  mate.wait = false;
  mate.transform().setPosition(t.position() + Vec3(0, 0, 20));

  // Lunch from the school shop's counter: A pays 120 and the food comes into the hand.
  ASSERT_TRUE(me().shop);
  me().transform().setPosition(me().shop->transform().position() + Vec3(0.3f, 0, 0));
  // The clerk walks in from the gate in the morning: the player waits at the counter.
  for (int i = 0; i < 120 * kSecond && prompt1() != "(A)购买食品(120元)"; ++i) world->step();
  ASSERT_EQ(prompt1(), "(A)购买食品(120元)");
  const int before = me().money;
  tap("j");
  EXPECT_EQ(me().money, before - 120);
  EXPECT_TRUE(me().holdItem) << "no food in the hand";

  // Saved into the first slot from the settings menu; back to the top menu, and the slot loaded.
  const int money = me().money;
  ASSERT_TRUE(click("/Canvas/Game/Button1"));
  ASSERT_TRUE(click("/Canvas/SetupMenu/Button1"));
  // The slot is written in the background and "保存游戏" shows once it is on disk; the message of the
  // errand just done (the lunch bought) may come first.
  engine::Prefs::flush();
  std::string said;
  for (int i = 0; i < 5 * kSecond && said != "保存游戏"; ++i) {
    world->step();
    said = me().gameMessage ? me().gameMessage->text() : "";
  }
  EXPECT_EQ(said, "保存游戏");
  ASSERT_TRUE(click("/Canvas/Game/Button2"));
  ASSERT_TRUE(click("/Canvas/Kakunin/Button1"));
  world->step(2);
  main = world->director();
  ASSERT_TRUE(main);
  ASSERT_TRUE(world->find("/Canvas/TopMenu"));
  for (int i = 0; i < 10 * kSecond && !main->loadComplete; ++i) world->step();
  ASSERT_TRUE(click("/Canvas/TopMenu/Button2"));
  if (world->find("/Canvas/Kakunin")) {
    ASSERT_TRUE(click("/Canvas/Kakunin/Button1"));
  }
  ASSERT_NO_FATAL_FAILURE(waitForPlay());
  EXPECT_EQ(me().money, std::max(money, 1500));
  EXPECT_EQ(me().hairNo, myHair);
  EXPECT_EQ(me().cosNo, myCostume);
}

}  // namespace
}  // namespace test
