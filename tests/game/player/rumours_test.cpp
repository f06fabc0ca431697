// The rumour computers (a paid rumour for a random student about another) and the incinerator's doors
// and fire, as the player's action step offers them.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/director/main2.h"
#include "game/player/joypad.h"
#include "game/world/incinerator.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

// Seats the player at a computer's way point, or stands it at the incinerator's room point, and
// calls rumourLine() with chosen taps. The outcome is read from the returned bool, the prompt and
// message texts, the last sound, the money and the rumour fields of the students. Carrier and
// subject are drawn at random, so tests that need a known carrier first give the other people a
// rumour. The last two tests go through step() instead, to show how the line sits among the
// player's other actions.
constexpr int kBadSeat = 15, kGoodSeat = 16, kIncinerator = 22;

class Rumours : public PlayerWorld {
 protected:
  // Fills the world up to six people, numbers 0 to 5, which the tests address directly, and gives
  // the new ones two steps to start up. English is set last; tests wanting Chinese switch it off
  // afterwards.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    while (Main::ch.size() < 6) spawn(kind::student);
    step(2);
    Main::English = true;
  }

  // The player seated at the computer of that way point with that money.
  void seatedAt(int seat, int money, float away = 0.3f) {
    ASSERT_TRUE(p->main2);
    const auto& spot = p->main2->wayPoints.at(seat);
    ASSERT_TRUE(spot) << "way point " << seat;
    p->transform().setPosition(spot->transform().position() + engine::Vec3(away, 0, 0));
    p->isSitdown = true;
    p->money = money;
  }
  // Writes the state directly and clears sw, so a command left over from an earlier round cannot
  // pass for this one's.
  void atIncinerator(int state) {
    ASSERT_TRUE(main->incinerator);
    const auto& spot = main->points.at(kIncinerator);
    ASSERT_TRUE(spot);
    p->transform().setPosition(spot->transform().position() + engine::Vec3(0.5f, 0, 0));
    main->incinerator->state = state;
    main->incinerator->sw = incinerator::none;
  }

  // The line in a frame with those taps; its sounds are the last heard.
  bool lineWith(bool a, bool x = false) {
    // Emptied first, so that lastSound() can only report a sound of this call.
    engine::Audio::clearPlays();
    p->distCamera = 0;  // heard
    main->_joypadA->onClicked = a;
    main->_joypadX->onClicked = x;
    const bool ends = p->rumourLine();
    main->_joypadA->onClicked = main->_joypadX->onClicked = false;
    return ends;
  }
  // A missing text object also reads as empty, so an empty result does not prove that the object
  // exists.
  std::string prompt() const { return p->ActionText1 ? p->ActionText1->text() : ""; }
  std::string message() const { return p->gameMessage ? p->gameMessage->text() : ""; }
  std::string lastSound() const { return engine::Audio::plays().empty() ? "" : engine::Audio::plays().back().clip; }
  // Every student but `except` already carries a bad rumour.
  void badRumoursForAllBut(int except) {
    // Any number but -1 counts as a rumour carried, and 0 serves as a mere mark. The player is in
    // the list too and gets it as well.
    for (size_t i = 0; i < Main::ch.size(); ++i)
      if (Character* c = Main::personAt(static_cast<int>(i)); c && c->no != except) c->badRumorNo = 0;
  }
  // People are shown one above their index: 3 gives "#4" followed by the name.
  std::string label(int n) { return "#" + std::to_string(n + 1) + p->getName(n); }

  Character* p = nullptr;
};

TEST_F(Rumours, ThePromptShowsFromAThousandMoney) {
  const struct {
    int seat;
    int money;
    bool english;
    const char* prompt;
  } cases[] = {
      {kBadSeat, 1000, true, "(A)post Bad Rumor($10)"},
      {kBadSeat, 1000, false, "(A)散布坏消息（1000元）"},
      {kGoodSeat, 5000, true, "(A)post Good Rumor($10)"},
      {kGoodSeat, 1000, false, "(A)散布好消息（1000元）"},
      {kBadSeat, 999, true, ""},
      {kGoodSeat, 999, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seat) + " with " + std::to_string(c.money));
    freshWorld();
    Main::English = c.english;
    seatedAt(c.seat, c.money);
    // An empty expected prompt stands for the whole refusal: the line does not end the frame and
    // the typing animation stays off. 1000 is enough, 999 is not.
    EXPECT_EQ(lineWith(false), *c.prompt != 0);
    EXPECT_EQ(prompt(), c.prompt);
    EXPECT_EQ(p->anim->getBool("typing"), *c.prompt != 0);
    EXPECT_EQ(p->money, c.money) << "nothing is paid without A";
  }
}

TEST_F(Rumours, OnlyTheSeatedAreOfferedARumourAndOnlyAtTheSeat) {
  seatedAt(kBadSeat, 2000);
  // Place and money are right, so standing is the only thing in the way.
  p->isSitdown = false;
  EXPECT_FALSE(lineWith(true));
  // 0.7 is beyond the seat's reach, while the default 0.3 lies within it.
  seatedAt(kBadSeat, 2000, 0.7f);
  EXPECT_FALSE(lineWith(true));
  EXPECT_EQ(p->money, 2000);
}

TEST_F(Rumours, ABadRumourCostsAThousandAndGoesToTheOneStudentWithout) {
  const int carrier = 3;
  badRumoursForAllBut(carrier);
  seatedAt(kBadSeat, 1500);
  ASSERT_TRUE(lineWith(true));
  EXPECT_EQ(lastSound(), main->se33);
  EXPECT_EQ(p->money, 500);
  Character& c = *Main::personAt(carrier);
  // The subject is random, so only its limits are checked: a real person other than the carrier.
  // The power is likewise only held to 30 to 69.
  const int subject = c.badRumorNo;
  EXPECT_NE(subject, carrier);
  EXPECT_NE(subject, -1);
  EXPECT_GE(c.badRumorPower, 30);
  EXPECT_LE(c.badRumorPower, 69);
  EXPECT_EQ(message(), label(carrier) + " received " + label(subject) + "'s bad rumor");
}

TEST_F(Rumours, AGoodRumourIsToldTheOtherWayRoundInChinese) {
  Main::English = false;
  // Does for good rumours what badRumoursForAllBut() does for bad ones, leaving student 4 as the
  // only possible carrier.
  for (size_t i = 0; i < Main::ch.size(); ++i)
    if (Character* c = Main::personAt(static_cast<int>(i)); c && c->no != 4) c->goodRumorNo = 0;
  seatedAt(kGoodSeat, 1000);
  ASSERT_TRUE(lineWith(true));
  EXPECT_EQ(lastSound(), main->se22);
  EXPECT_EQ(p->money, 0);
  const int subject = Main::personAt(4)->goodRumorNo;
  ASSERT_GE(subject, 0);
  // The subject is named first and the carrier last, the reverse of the English message.
  EXPECT_EQ(message(), label(subject) + "的好消息被散布给了" + label(4));
}

TEST_F(Rumours, TheSubjectMayBeThePlayer) {
  // Only students 0 and the player are alive.
  for (int n : {1, 3, 4, 5}) Main::personAt(n)->isDead = true;
  seatedAt(kBadSeat, 1000);
  ASSERT_TRUE(lineWith(true));
  // The dead are passed over and the player is no carrier, so student 0 must carry; the player is
  // then the only subject left, and chance plays no part.
  EXPECT_EQ(Main::personAt(0)->badRumorNo, people::player);
}

TEST_F(Rumours, WhenEveryStudentCarriesOneNothingIsPaid) {
  // Nobody has the number -1, so nobody is spared.
  badRumoursForAllBut(-1);
  seatedAt(kBadSeat, 1000);
  // The line still claims the frame although there is no one to tell and the money stays.
  EXPECT_TRUE(lineWith(true));
  EXPECT_EQ(p->money, 1000);
  EXPECT_EQ(message(), "");
}

TEST_F(Rumours, TheIncineratorOpensClosesAndBurns) {
  // The prompt follows the state, the command follows the tap. With A and X together on an open
  // incinerator A wins: the command is close, with A's sound.
  const struct {
    int state;
    bool a, x;
    const char* prompt;
    int command;
  } cases[] = {
      {incinerator::closed, false, false, "(A)Open Incinerator\n(X)Burn", incinerator::none},
      {incinerator::closed, true, false, "(A)Open Incinerator\n(X)Burn", incinerator::open},
      {incinerator::opened, true, true, "(A)Close Incinerator\n(X)Burn", incinerator::close},
      {incinerator::opened, false, true, "(A)Close Incinerator\n(X)Burn", incinerator::burn},
      {incinerator::closed, false, true, "(A)Open Incinerator\n(X)Burn", incinerator::burn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + (c.a ? " A" : "") + (c.x ? " X" : ""));
    atIncinerator(c.state);
    EXPECT_TRUE(lineWith(c.a, c.x));
    EXPECT_EQ(prompt(), c.prompt);
    EXPECT_EQ(main->incinerator->sw, c.command);
    if (c.a || c.x) {
      EXPECT_EQ(lastSound(), c.a ? main->se22 : main->se33);
    }
  }
  Main::English = false;
  atIncinerator(incinerator::opened);
  EXPECT_TRUE(lineWith(false));
  EXPECT_EQ(prompt(), "(A)关闭焚烧炉\n(X)点火");
}

TEST_F(Rumours, ABusyIncineratorOrOneOutOfReachOffersNothing) {
  // While it burns even both taps at once give no command.
  atIncinerator(incinerator::burning);
  EXPECT_FALSE(lineWith(true, true));
  EXPECT_EQ(main->incinerator->sw, incinerator::none);
  atIncinerator(incinerator::closed);
  // 1.1 from the point is out of reach, where the helper's 0.5 is within it.
  p->transform().setPosition(main->points.at(kIncinerator)->transform().position() + engine::Vec3(1.1f, 0, 0));
  EXPECT_FALSE(lineWith(true));
  EXPECT_EQ(main->incinerator->sw, incinerator::none);
}

// ---- Through the action step, with the pads ----

TEST_F(Rumours, AtTheSeatTheRumourHidesTheKickButWith999TheKickComes) {
  for (const int money : {1000, 999}) {
    SCOPED_TRACE(money);
    freshWorld();
    seatedAt(kBadSeat, money);
    // No wait left over may be the reason that kickCombo stays 0.
    p->timer4 = 0;
    main->_joypadX->onClicked = true;
    step();
    EXPECT_EQ(p->preAction1, money == 1000 ? "(A)post Bad Rumor($10)" : "");
    // X means a kick only when no rumour is offered: with 1000 the prompt claims the frame, with
    // 999 the same click starts the combo.
    EXPECT_EQ(p->kickCombo, money == 1000 ? 0 : 1);
  }
}

TEST_F(Rumours, TheStepPostsTheRumourOnA) {
  badRumoursForAllBut(3);
  seatedAt(kBadSeat, 1000);
  main->_joypadA->onClicked = true;
  step();
  EXPECT_EQ(p->money, 0);
  EXPECT_GE(Main::personAt(3)->badRumorNo, 0);
}

}  // namespace
}  // namespace test
