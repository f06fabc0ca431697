// The director's room points: which one is in reach, the hair mirror, cooking at the stove, the bath and
// the bed (with the lover), the seats and the two toilet points.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
// Places the player on a numbered room point and calls roomPointLine() directly, checking the
// prompt in preAction1, what A changes, and the returned bool. True means that the point has
// claimed the frame's line; false lets later offers, such as free seats, still speak, even when a
// prompt was set or A was obeyed. Whole steps are run only where time has to pass: a new lover
// starting up, the dish cooking, the lover being let go after the bath.
constexpr int kFemale = 0, kMale = 1;

class RoomPoints : public PlayerWorld {
 protected:
  // Sets p for the world just made, so a pointer from before freshWorld() is not carried on. A
  // fatal failure in the base set-up returns here before p is used. English is off because the
  // expected prompts are Chinese.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    Main::English = false;
    main->Toilet01Pos = world->find("/School/Toilet/Toilet01");  // bound on entering play
    main->Toilet02Pos = world->find("/School/Toilet/Toilet02");
  }

  engine::SceneObject* point(int k) const { return main->points.at(k).get(); }
  // The player on room point k (a little off it), standing, awake, out of the bath.
  void standOn(int k, Vec3 off = Vec3(0.2f, 0, 0)) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(point(k)) << "room point " << k;
    p->transform().setPosition(point(k)->transform().position() + off);
    p->isSitdown = p->isSleep = p->isBath = p->isCrouch = false;
  }
  // A new ActionFrame for each call keeps one frame's state out of the next. preAction1 lives on
  // the player instead and outlasts the call.
  bool line() {
    ActionFrame f;
    return p->roomPointLine(f);
  }
  bool lineWith(std::initializer_list<Pad> pads) {
    return withClicks(*main, pads, [&] { return line(); });
  }
  bool lineWithA() { return lineWith({&Main::_joypadA}); }
  // Without an animator this is false as well, so an EXPECT_FALSE on it means something only
  // beside a true one.
  bool animBool(const char* name) const { return p->anim && p->anim->getBool(name); }
  static bool at(const Character& c, const engine::SceneObject* o) {
    return engine::distance(c.transform().position(), o->transform().position()) < 1e-3f;
  }
  // A lover of the player, `away` metres east of the player.
  Character& loverAway(float away) {
    // The student gets one step to start up and is placed only afterwards, so that step cannot
    // move it off the wanted distance. The player must already stand in place, since the distance
    // is measured from it. The bond is set on the player's side only.
    Character* l = spawn(kind::student);
    step();
    l->transform().setPosition(p->transform().position() + Vec3(away, 0, 0));
    p->lover = l->no;
    return *l;
  }

  Character* p = nullptr;
};

TEST_F(RoomPoints, TheScenesRoomPointsStoveAndToiletPointsAreThere) {
  // Fatal on a mismatch, because the loops below index the points up to 25.
  ASSERT_EQ(main->points.size(), 26u);
  for (int k : {2, 3, 4, 5, 8, 17, 18, 19, 24, 25}) EXPECT_TRUE(point(k)) << k;
  ASSERT_TRUE(main->gas);
  EXPECT_FALSE(main->gas->emitting()) << "the flame is lit only while a dish cooks";
  EXPECT_LT(engine::distance(main->gas->object().transform().position(), point(25)->transform().position()), 1.3f);
  EXPECT_TRUE(main->Toilet01Pos);
  EXPECT_TRUE(main->Toilet02Pos);
  // No room point lies in another's reach, so each is offered from its own place.
  for (int a = 2; a < 26; ++a)
    for (int b = a + 1; b < 26; ++b)
      EXPECT_GE(engine::distance(point(a)->transform().position(), point(b)->transform().position()), 2.0f)
          << a << " and " << b;
}

TEST_F(RoomPoints, OfTwoPointsInReachTheLaterWins) {
  const struct {
    int first, later;
    const char* prompt;
  } cases[] = {{3, 5, "(A)洗澡"}, {5, 18, "(A)睡觉"}, {18, 19, "(A)坐下"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.later));
    standOn(c.first);
    const Vec3 kept = point(c.later)->transform().position();
    // The player stands 0.2 east of the first point and the later one is moved 0.4 west of it. The
    // later point is then 0.6 away against 0.2, so it wins by its number and not by being nearer.
    point(c.later)->transform().setPosition(point(c.first)->transform().position() + Vec3(-0.4f, 0, 0));
    line();
    EXPECT_EQ(p->preAction1, c.prompt);
    // Put back because a later point here is the first point of the next case: 5, then 18.
    point(c.later)->transform().setPosition(kept);
  }
}

TEST_F(RoomPoints, TheMirrorStylesASeatedPlayerAndSeatsAStandingOne) {
  standOn(24);
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)坐下");
  EXPECT_TRUE(lineWithA());
  EXPECT_TRUE(p->isSitdown);
  EXPECT_TRUE(animBool("SitDown"));
  EXPECT_TRUE(at(*p, point(24)));

  // A steps the style and B the colour, each wrapping at its end. A female style goes from 16 to
  // 32 and from 33 back to 1, a male one from 3 to 0; colour 12 wraps to 0 for her and 4 for him.
  // A button not clicked leaves its value alone.
  const struct {
    int sex, hairNo, hairColor;
    bool a, b;
    int hairNoAfter, hairColorAfter;
  } cases[] = {
      {kFemale, 16, 3, true, false, 32, 3},
      {kFemale, 33, 12, true, true, 1, 0},
      {kMale, 3, 4, true, true, 0, 0},
      {kMale, 1, 2, false, true, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("sex " + std::to_string(c.sex) + " style " + std::to_string(c.hairNo));
    p->sex = c.sex;
    p->hairNo = c.hairNo;
    p->hairColor = c.hairColor;
    main->_joypadA->onClicked = c.a;
    main->_joypadB->onClicked = c.b;
    EXPECT_TRUE(line());
    setClicks(*main, {&Main::_joypadA, &Main::_joypadB}, false);
    EXPECT_EQ(p->preAction1, "(A)发型 (B)发色");
    EXPECT_EQ(p->hairNo, c.hairNoAfter);
    EXPECT_EQ(p->hairColor, c.hairColorAfter);
  }
}

TEST_F(RoomPoints, CookingCostsAHundredAndTheDishComesToTheHandAfterSevenSeconds) {
  const std::set<std::string> dishes = {"ham", "cake", "Hambuger", "waffle", "Cheese", "HamEgg"};
  standOn(25);
  p->money = 150;
  EXPECT_FALSE(line()) << "the free seats after it still speak";
  // The offer itself is free: of the 150, the hundred goes only with A, leaving 50.
  EXPECT_EQ(p->preAction1, "(A)做饭(100元)");
  EXPECT_FALSE(lineWithA());
  EXPECT_EQ(p->money, 50);
  ASSERT_TRUE(main->cookingFood);
  // The raw pointer is kept because cookingFood is empty once the dish is in the hand; comparing
  // it with holdItem proves that the same object was handed over.
  engine::SceneObject* dish = main->cookingFood.get();
  EXPECT_TRUE(dishes.count(dish->name())) << dish->name();
  EXPECT_TRUE(main->gas->emitting());
  EXPECT_FLOAT_EQ(p->timer6, 7);

  // Plenty of money, so only the dish already cooking can hold back a second one.
  p->money = 500;
  // Cleared by hand, or the first call's prompt would still be there and hide that nothing was
  // offered.
  p->preAction1.clear();
  EXPECT_FALSE(lineWithA()) << "one dish at a time";
  EXPECT_EQ(p->preAction1, "");
  EXPECT_EQ(p->money, 500);

  // Leaves as soon as the timer runs out; the bound keeps the test finite if it never does.
  for (int i = 0; i < 800 && p->timer6 > 0; ++i) step();
  EXPECT_EQ(p->holdItem.get(), dish);
  EXPECT_FALSE(main->cookingFood);
  EXPECT_FALSE(main->gas->emitting());
}

TEST_F(RoomPoints, WithoutAHundredTheStoveIsNoPlaceAndNothingIsMissingIsLost) {
  standOn(25);
  p->money = 99;
  EXPECT_FALSE(lineWithA());
  EXPECT_EQ(p->preAction1, "");
  EXPECT_EQ(p->money, 99);

  main->gas = nullptr;
  // With enough money the missing flame is the only obstacle. The log is emptied next, so the
  // message found must come from this call.
  p->money = 300;
  engine::log::clear();
  EXPECT_FALSE(lineWithA());
  EXPECT_EQ(p->money, 300) << "nothing is paid for a stove without its flame";
  EXPECT_FALSE(main->cookingFood);
  EXPECT_TRUE(engine::log::contains("stove flame"));
}

TEST_F(RoomPoints, TheBathTakesTheLoverOnlyWhenNearAndNotHeldByALimb) {
  const struct {
    const char* why;
    float away;
    bool dragged, joins;
  } cases[] = {{"near", 2, false, true}, {"far", 5, false, false}, {"dragged", 2, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    freshWorld();
    standOn(5);
    Character& lover = loverAway(c.away);
    // isDrag2 holds the number of the person being dragged, -1 for nobody. A dragged lover stays
    // out although it is as near as the one that joins.
    p->isDrag2 = c.dragged ? lover.no : -1;
    // The bath fills hp up to hpMax, 10 to 80, but adds a flat 10 to emotion, 20 to 30.
    p->hp = 10;
    p->hpMax = 80;
    p->emotion = 20;
    EXPECT_TRUE(line());
    EXPECT_EQ(p->preAction1, "(A)洗澡");
    EXPECT_TRUE(lineWithA());
    EXPECT_TRUE(p->isBath);
    EXPECT_TRUE(p->isCrouch);
    EXPECT_TRUE(animBool("Bath"));
    EXPECT_TRUE(at(*p, point(5)));
    EXPECT_FLOAT_EQ(p->hp, 80);
    EXPECT_FLOAT_EQ(p->emotion, 30);
    EXPECT_EQ(lover.freeze, c.joins);
    EXPECT_EQ(at(lover, point(5)), c.joins);

    EXPECT_FALSE(lineWithA()) << "in the bath already: no second bath";
    p->isBath = false;  // out of the water: the lover is let go
    // Letting go is done by the player's step, not by roomPointLine(), so whole steps are needed
    // here.
    step(2);
    EXPECT_FALSE(lover.freeze);
  }
}

TEST_F(RoomPoints, TheBedLaysTheNearLoverBesideAndLetsTheFreeSeatsSpeak) {
  standOn(3);
  Character& lover = loverAway(2);
  EXPECT_FALSE(line());
  EXPECT_EQ(p->preAction1, "(A)睡觉");
  EXPECT_FALSE(lineWithA());
  EXPECT_TRUE(p->isSleep);
  EXPECT_TRUE(animBool("Sleep"));
  EXPECT_TRUE(at(*p, point(3)));
  EXPECT_TRUE(lover.isSleep);
  const engine::Transform& bed = point(3)->transform();
  // The player takes the point itself and the lover lies 0.3 along the bed's own right axis, so
  // the offset turns with the bed.
  EXPECT_LT(engine::distance(lover.transform().position(), bed.position() + bed.right() * 0.3f), 1e-3f);
}

TEST_F(RoomPoints, SeatsTypeAtTheDeskAndRelieveOnTheToiletSeat) {
  standOn(4);
  EXPECT_TRUE(lineWithA());
  EXPECT_TRUE(p->isSitdown);
  EXPECT_TRUE(animBool("typing"));
  EXPECT_FALSE(animBool("SitDown"));
  EXPECT_FALSE(line()) << "seated: the seats are not offered again";

  // standOn() also clears isSitdown; without that the seat would not be offered, as the check
  // above shows.
  standOn(19);
  p->urine = 60;
  p->emotion = 0;
  EXPECT_TRUE(lineWithA());
  EXPECT_TRUE(p->isSitdown);
  EXPECT_TRUE(animBool("SitDown"));
  EXPECT_FLOAT_EQ(p->urine, 0);
  EXPECT_FLOAT_EQ(p->emotion, 10);

  standOn(19);
  // The seat is still taken, but 20 is too little to relieve, whereas 60 dropped to 0 and raised
  // emotion by 10.
  p->urine = 20;
  EXPECT_TRUE(lineWithA());
  EXPECT_FLOAT_EQ(p->urine, 20) << "not needed yet";
}

// -1 marks a toilet as free. With both free, standing at the first gives nothing, because only the
// preferred second is on offer; with the second taken by 7, the first is offered.
TEST_F(RoomPoints, TheSecondToiletPointIsPreferredWhileFreeAndNeverMarkedAsThePlayers) {
  const struct {
    int toilet01, toilet02;
    const char* where;  // "1", "2" or "" for none
  } cases[] = {{-1, -1, "2"}, {-1, 7, "1"}, {8, 7, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.toilet01) + " " + std::to_string(c.toilet02));
    for (engine::SceneObject* toilet : {main->Toilet01Pos.get(), main->Toilet02Pos.get()}) {
      // An empty `where` equals neither "1" nor "2", so with both toilets taken neither is
      // expected to seat the player.
      const bool chosen = std::string(c.where) == (toilet == main->Toilet01Pos.get() ? "1" : "2");
      p->transform().setPosition(toilet->transform().position() + Vec3(0, 0, -0.5f));
      p->isSitdown = false;
      main->Toilet01 = c.toilet01;
      main->Toilet02 = c.toilet02;
      EXPECT_EQ(lineWithA(), chosen);
      EXPECT_EQ(p->isSitdown, chosen);
      EXPECT_TRUE(!chosen || at(*p, toilet));
      EXPECT_EQ(main->Toilet01, c.toilet01);
      EXPECT_EQ(main->Toilet02, c.toilet02);
    }
  }
}

}  // namespace
}  // namespace test
