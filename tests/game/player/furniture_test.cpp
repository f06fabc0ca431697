// The object in reach by its name: the Ferris wheel's gondola by angle, the swings, money lying about,
// the house door, a school desk, the cart, and whether someone else holds the object.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/world/desk.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// Each test calls furnitureLine directly on a fresh ActionFrame, so the result comes from that one
// line and not from the rest of the player's step.
class Furniture : public PlayerWorld {
 protected:
  // The player touches `ob` and taps A or not; returns whether the line ended the frame.
  bool touch(engine::SceneObject* ob, bool tapA) {
    Character& p = *player();
    // The object in reach is assigned directly, so no contact has to be simulated first.
    p.pickupItemObj = ob;
    main->_joypadA->onClicked = tapA;
    ActionFrame f;
    const bool ended = p.furnitureLine(f);
    // The click is cleared at once; otherwise a later step(), as in the swing test, would still
    // see A tapped.
    main->_joypadA->onClicked = false;
    // The frame is local to this call, so its flag is copied out for the test to check afterwards.
    held = f.pickupHeldByOther;
    return ended;
  }
  engine::SceneObject* thing(const std::string& name, const Vec3& at = Vec3(-92, 0, -45)) {
    return world->scene.create(name, at).get();
  }
  bool held = false;
};

// The cases fit gondola = 6 minus the angle / 30 rounded to the nearest whole, modulo 12. At 170
// the quotient 5.67 rounds to 6 and gives 0; at 200 it rounds to 7 and gives -1, which wraps to
// 11; at 350 it rounds to 12 and comes back to 6, the same as at 0.
TEST_F(Furniture, TheWheelsAngleChoosesTheGondolaAtTheBoardingPlace) {
  Character& p = playerInTheOpen();
  // The wheel is built only when the world has none yet, so the size check sees a single set of
  // twelve.
  if (main->kanranGondra.empty()) main->buildFerrisWheel();
  ASSERT_EQ(main->kanranGondra.size(), 12u);
  const struct {
    float angle;
    int gondola;
  } cases[] = {{0, 6}, {170, 0}, {200, 11}, {350, 6}};
  engine::SceneObject* boarding = world->find("/Playground/kanran");
  ASSERT_TRUE(boarding);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.angle);
    // The previous case left the player parented to a gondola and marked as riding. Both are
    // undone so that this case must board again to pass.
    p.transform().setParent(nullptr, true);
    p.isBus = false;
    main->kanranAxisAngle = k.angle;
    EXPECT_TRUE(touch(boarding, true));
    ASSERT_TRUE(main->kanranGondra[k.gondola]);
    EXPECT_EQ(p.transform().parent(), &main->kanranGondra[k.gondola]->transform());
    EXPECT_TRUE(p.isBus);
    EXPECT_EQ(p.busName, "FerrisWheel");
  }
  p.transform().setParent(nullptr, true);
}

// Each range spans 35 whole amounts: a base of 55, 115 or 175 plus 0 to 34.
TEST_F(Furniture, MoneyIsPickedUpOnContactWithinItsSpread) {
  Character& p = playerInTheOpen();
  const struct {
    const char* name;
    int least, most;
  } cases[] = {{"Coin", 55, 89}, {"Dollar_bag", 115, 149}, {"Gold_bar", 175, 209}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The amount varies from one pick-up to the next, so it is drawn forty times. Money restarts
    // at 0 each time, which makes the balance equal to that single amount.
    for (int draw = 0; draw < 40; ++draw) {
      p.money = 0;
      // Any code other than -1 would do here: it lets the check below prove that the line clears
      // the code along with the object.
      p.pickupItem = 7;
      EXPECT_TRUE(touch(thing(k.name), false)) << "no button needed";
      EXPECT_GE(p.money, k.least);
      EXPECT_LE(p.money, k.most);
      EXPECT_FALSE(p.pickupItemObj);
      EXPECT_EQ(p.pickupItem, -1);
    }
  }
}

TEST_F(Furniture, ASwingIsOfferedOnlyWhileItIsFree) {
  Character& p = playerInTheOpen();
  engine::SceneObject* seat = world->find("/Playground/SwingFrame/Swing1/swing");
  ASSERT_TRUE(seat);
  ASSERT_TRUE(main->swing);
  EXPECT_TRUE(touch(seat, false)) << "the prompt holds the frame";
  EXPECT_EQ(p.preAction1, Main::pickText("(A)play on a swing", "(A)荡秋千"));
  EXPECT_FALSE(main->onSwing);
  EXPECT_TRUE(touch(seat, true));
  EXPECT_TRUE(main->onSwing);
  EXPECT_EQ(p.transform().parent(), &seat->transform());
  // With onSwing set the line returns false, so it no longer claims the frame for this seat even
  // though A is tapped.
  EXPECT_FALSE(touch(seat, true)) << "taken: a second A does nothing here";
  // Unlike touch, step runs whole frames of the world, and those are what move the swing's angle.
  step(20);
  EXPECT_GT(main->swing_axis, 0) << "the swing swings while the player is on it";
  // The player is taken off by hand: both the parent link and the onSwing flag have to go, as
  // either alone would leave the ride half ended.
  p.transform().setParent(nullptr, true);
  main->onSwing = false;
}

// Going in puts the player 2 m along the door's forward axis, going out 2 m the other way. Both
// spots share the same half metre to the door's right, so they lie 4 m apart.
TEST_F(Furniture, TheHouseDoorLeadsInAndOut) {
  Main::English = true;
  Character& p = playerInTheOpen();
  engine::SceneObject* door = thing("0door", Vec3(-80, 0, -60));
  const engine::Transform& t = door->transform();
  // inRoom decides the direction. The test sets it before each passage and does not rely on the
  // door to change it.
  main->inRoom = false;
  EXPECT_TRUE(touch(door, false));
  EXPECT_EQ(p.preAction1, "(A)enter house");
  EXPECT_TRUE(touch(door, true));
  EXPECT_NEAR(engine::distance(p.transform().position(), t.position() + t.forward() * 2.f + t.right() * 0.5f), 0,
              1e-3f);
  main->inRoom = true;
  EXPECT_TRUE(touch(door, true));
  EXPECT_EQ(p.preAction1, "(A)go out of house");
  EXPECT_NEAR(engine::distance(p.transform().position(), t.position() - t.forward() * 2.f + t.right() * 0.5f), 0,
              1e-3f);
  main->inRoom = false;
}

// The touched object is the child schoolDesk, while the desk component and the parent of the
// stored item are on the root, so the line has to get from one to the other.
TEST_F(Furniture, ADeskKeepsOneThingAndAFullDeskIgnoresA) {
  Character& p = playerInTheOpen();
  auto deskObject = engine::Templates::create("desk02", Vec3(-90, 0, -45));
  ASSERT_TRUE(deskObject);
  engine::SceneObject* reach = Character::FindDeep(deskObject.get(), "schoolDesk");
  ASSERT_TRUE(reach) << "the student's desk has the trigger the player touches";
  desk* d = deskObject->getComponent<desk>();
  ASSERT_TRUE(d);

  auto first = thing("Cola");
  p.holdItem = first;
  p.isItemHave = 3;
  EXPECT_TRUE(touch(reach, true));
  EXPECT_EQ(d->item.get(), first);
  EXPECT_EQ(first->transform().parent(), &deskObject->transform());
  EXPECT_FALSE(p.holdItem);
  EXPECT_EQ(p.isItemHave, -1);

  // The second object has its own code, 4 against 3, so a swap between hand and desk would show in
  // the code as well as in the object.
  auto second = thing("Cake");
  p.holdItem = second;
  p.isItemHave = 4;
  // The line still returns true: a full desk uses up the tap but leaves the hand as it was.
  EXPECT_TRUE(touch(reach, true));
  EXPECT_EQ(d->item.get(), first) << "the desk keeps what it had";
  EXPECT_EQ(p.holdItem.get(), second);
  EXPECT_EQ(p.isItemHave, 4);
}

TEST_F(Furniture, TakingTheCartFromSomebodyLeavesThemEmptyHanded) {
  Character& p = playerInTheOpen();
  Character* shopper = spawn(kind::student);
  step();
  engine::SceneObject* cart = thing("cart");
  shopper->holdItem = cart;
  shopper->isItemHave = 5;
  p.holdItem = nullptr;
  // The code in reach becomes the code in the hand: the player ends with 42, not with the
  // shopper's 5.
  p.pickupItem = 42;

  EXPECT_TRUE(touch(cart, false));
  EXPECT_TRUE(held) << "somebody else pushes it";
  EXPECT_EQ(shopper->holdItem.get(), cart) << "no A: nothing changes hands";
  EXPECT_TRUE(touch(cart, true));
  EXPECT_FALSE(shopper->holdItem);
  EXPECT_EQ(shopper->isItemHave, -1);
  EXPECT_EQ(p.holdItem.get(), cart);
  EXPECT_EQ(p.isItemHave, 42);
}

// The flag and the return value are independent. For "item" both are false though another
// character holds it; for the ball the flag is true while the line still declines the frame, and
// itemPickUpLine takes that flag as its input.
TEST_F(Furniture, AShopItemNeverCountsAsHeldBySomebodyElse) {
  playerInTheOpen();
  Character* other = spawn(kind::student);
  step();
  engine::SceneObject* shopItem = thing("item");
  other->holdItem = shopItem;
  EXPECT_FALSE(touch(shopItem, false));
  EXPECT_FALSE(held);
  engine::SceneObject* ball = thing("sball");
  other->holdItem = ball;
  EXPECT_FALSE(touch(ball, false)) << "not furniture: the later lines deal with it";
  EXPECT_TRUE(held);
}

// The names used for touching must exist in the room templates, and each such object needs a
// parent, because that is where the player is put.
TEST_F(Furniture, TheFurnitureThePlayerTouchesIsInTheScene) {
  for (const char* room : {"room", "room2"}) {
    SCOPED_TRACE(room);
    auto r = engine::Templates::create(room);
    ASSERT_TRUE(r);
    for (const char* touchName : {"0bed", "0sofa"}) {
      engine::SceneObject* t = Character::FindDeep(r.get(), touchName);
      ASSERT_TRUE(t) << touchName;
      EXPECT_TRUE(t->transform().parent()) << "the player is placed on its parent";
    }
  }
  EXPECT_TRUE(world->find("/Playground/SwingFrame/Swing2/swing2"));
  EXPECT_TRUE(main->swing2);
}

}  // namespace
}  // namespace test
