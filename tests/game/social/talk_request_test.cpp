// The player asks a person for a talk: who accepts, what a refusal says, and the romance hint while
// they talk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "game/scene/areas.h"
#include "game/scene/templates/person_controller.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using st = Character::st;
using test::ScheduleWorld;

// Doubles as an index: player->reputation[kAsked] is what the player thinks of this person, while
// asked->reputation[kAsked] is the person's own slot, which goes up when a talk opens.
constexpr int kAsked = 5;

// Gives an empty string both for a person without a balloon and for a balloon without text, so an
// expected "" means only that nothing can be read.
std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : ""; }

// Tests that loop over rows call freshWorld() and then pair(), so both pointers name people of the
// current world. pair() leaves a request that would be accepted, and each row then changes what it
// is about.
class TalkRequest : public ScheduleWorld {
 protected:
  // The player and a free student `gap` metres east of it, both off cool-down.
  void pair(float gap = 0.5f) {
    // Either of these blocks a request: the rows below with the player in the barber chair or the
    // scope up are refused.
    director.barber = -1;
    director.isSniper = false;
    player = person(people::player);
    // The gap runs along x only and the height stays equal, because a difference in height has its
    // own refusal.
    asked = person(kAsked, kind::student, scene::kGate + engine::Vec3(gap, 0, 0));
    for (Character* c : {player, asked}) {
      // These four values clear the personal reasons to refuse: a state that allows talking, no
      // wait left, nobody named as the last partner, and power well above the 29.9 that counts as
      // tired.
      c->state = st::freetime;
      c->timer2 = 0;
      c->lastCommunicateNo = -1;
      c->power = 100;
    }
  }

  Character* player = nullptr;
  Character* asked = nullptr;
};

TEST_F(TalkRequest, ARefusalSaysWhyInTheAskedPersonsBalloon) {
  struct Case {
    const char* what;
    std::function<void(Main& director, Character& asked)> set;
    int language;  // 0 English, 1 Chinese, 2 Spanish
    std::string line;
  };
  // The wait is cut and not rounded, so 12.7 seconds read as 12. The opinion picks the wording: 59
  // still gets the apology, 60 gets the milder line. The inner lambda copies the opinion because
  // it runs after this helper has returned.
  const auto talkedLately = [](float opinion) {
    return [opinion](Main&, Character& asked) {
      asked.lastCommunicateNo = people::player;
      asked.timer2 = 12.7f;
      asked.reputation[people::player] = opinion;
    };
  };
  // lastCommunicateNo stays at the -1 from pair(), so the running timer alone causes this refusal.
  // In Chinese the wording depends on sex: the rows expect a longer line for 1 than for 0.
  const auto coolingDown = [](int sex) {
    return [sex](Main&, Character& asked) {
      asked.timer2 = 12.7f;
      asked.sex = sex;
    };
  };
  // The sideways gap stays at 0.5 m. With 0.3 m of height the straight distance is about 0.58 m,
  // well inside the reach, so the height must be what refuses.
  const auto higher = [](float y) {
    return [y](Main&, Character& asked) { asked.transform().setPosition(scene::kGate + engine::Vec3(0.5f, y, 0)); };
  };
  // Power 29.9 lies just under the limit. The next test uses the same power for a teacher, and for
  // a student in Chinese, and both accept.
  const auto tired = [](int type) {
    return [type](Main&, Character& asked) {
      asked.type = type;
      asked.power = 29.9f;
    };
  };
  // This is the animation state's text and not the sleep flag. A person with sleep set also
  // refuses, but without a word, as the silent refusals below show.
  const auto dozing = [](Main&, Character& asked) { asked._stateInfo = "Sleep"; };
  const Case cases[] = {
      {"talked lately, opinion 59", talkedLately(59), 0, "I'm sorry\nWe already talked\n(12sec)"},
      {"talked lately, opinion 59", talkedLately(59), 1, "稍等一下\n(12秒)"},
      {"talked lately, opinion 60", talkedLately(60), 0, "just a moment\n(12sec)"},
      {"talked lately, during the boost",
       [&](Main& director, Character& asked) {
         // Opinion 0 alone would give the apology, being under 60. The running greenTimer must
         // turn it into the milder line.
         talkedLately(0)(director, asked);
         director.env1.greenTimer = 5;
       },
       0, "just a moment\n(12sec)"},
      {"cooling down, female", coolingDown(0), 1, "等一下\n(12秒)"},
      {"cooling down, male", coolingDown(1), 1, "稍等一下\n(12秒)"},
      {"cooling down, Spanish", coolingDown(0), 2, "sólo un momento\n(12sec)"},
      {"0.3 m higher", higher(0.3f), 0, "It's disturbing others"},
      {"0.3 m higher", higher(0.3f), 1, "在这里会碍事的"},
      {"a tired student", tired(kind::student), 0, "Sorry\nI'm tired"},
      {"a tired student", tired(kind::student), 2, "Sorry\nI'm tired"},
      {"dozing", dozing, 0, "I'm sleepy "},
      {"dozing", dozing, 1, "打瞌睡"},
  };
  for (const Case& k : cases) {
    freshWorld();
    // Spanish rows keep English on as well, since only language 1 turns it off. That is why a line
    // without a Spanish text, such as the tired one, is expected in English.
    Main::English = k.language != 1;
    Main::Spanish = k.language == 2;
    pair();
    k.set(director, *asked);
    // Talkable2 both answers and fills the balloon, so it has to run before the balloon is read.
    EXPECT_FALSE(asked->Talkable2(people::player)) << k.what << " in language " << k.language;
    EXPECT_EQ(balloon(*asked), k.line) << k.what << " in language " << k.language;
  }
}

TEST_F(TalkRequest, OnlyAStudentIsTooTiredAndOnlyInEnglish) {
  struct Case {
    int type;
    bool english;
  };
  // Each row differs in one point from the refused case, a student in English with power 29.9:
  // first the type, then the language. Both are accepted, so the tired refusal needs both
  // conditions together.
  for (const Case& k : {Case{kind::classTeacher, true}, Case{kind::student, false}}) {
    freshWorld();
    Main::English = k.english;
    pair();
    asked->type = k.type;
    asked->power = 29.9f;
    EXPECT_TRUE(asked->Talkable2(people::player)) << k.type << " english " << k.english;
    EXPECT_EQ(balloon(*asked), "");
  }
}

TEST_F(TalkRequest, SomeRefusalsShowNothing) {
  struct Case {
    const char* what;
    std::function<void(Main& director, Character& player, Character& asked)> set;
    bool accepted;
  };
  // Replaces the position that pair() gave. The reach has two ends: exactly 1.0 m is accepted and
  // 1.01 m is not, while 0.1 m is too close.
  const auto at = [](float gap) {
    return [gap](Main&, Character&, Character& asked) {
      asked.transform().setPosition(scene::kGate + engine::Vec3(gap, 0, 0));
    };
  };
  // The accepted rows guard against a check that refuses everyone. The deck rows show that isBus
  // has to match on both sides: one alone refuses, both together accept.
  const Case cases[] = {
      {"0.5 m apart", [](Main&, Character&, Character&) {}, true},
      {"1.0 m apart", at(1.0f), true},
      {"1.01 m apart", at(1.01f), false},
      {"0.1 m apart", at(0.1f), false},
      {"the phone's camera is up", [](Main& d, Character&, Character&) { d.SmartPhoneFrame->setEnabled(true); }, false},
      {"through the scope", [](Main& d, Character&, Character&) { d.isSniper = true; }, false},
      {"dead", [](Main&, Character&, Character& a) { a.isDead = true; }, false},
      {"already talking", [](Main&, Character&, Character& a) { a.isCommunicate = true; }, false},
      {"at the lottery window", [](Main&, Character&, Character& a) { a.isKuji = true; }, false},
      {"without a state", [](Main&, Character&, Character& a) { a.state = -1; }, false},
      {"held still", [](Main&, Character&, Character& a) { a.freeze = true; }, false},
      {"asleep", [](Main&, Character&, Character& a) { a.sleep = true; }, false},
      {"lying as a ragdoll", [](Main&, Character&, Character& a) { a.isNoRagDoll = false; }, false},
      {"frozen in ice", [](Main&, Character&, Character& a) { a.isIced = true; }, false},
      {"skiing", [](Main&, Character&, Character& a) { a.state = st::ski; }, false},
      {"stone", [](Main&, Character&, Character& a) { a.isRocked = true; }, false},
      {"only the player on a deck", [](Main&, Character& p, Character&) { p.isBus = true; }, false},
      {"both on a deck", [](Main&, Character& p, Character& a) { p.isBus = a.isBus = true; }, true},
      {"the player in the barber chair", [](Main& d, Character&, Character&) { d.barber = people::player; }, false},
      {"a zombie", [](Main&, Character&, Character& a) { a.type = kind::zombified; }, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Main::English = true;
    pair();
    auto frame = world->scene.create("SmartPhoneFrame");
    director.SmartPhoneFrame = frame->addComponent<engine::ui::Image>();
    // Starts switched off, because an enabled frame means the camera is up and would refuse every
    // row. It must come before k.set, which switches it on for one row.
    director.SmartPhoneFrame->setEnabled(false);
    k.set(director, *player, *asked);
    EXPECT_EQ(asked->Talkable2(people::player), k.accepted) << k.what;
    // Holds for accepted rows too: saying yes puts nothing in the balloon.
    EXPECT_EQ(balloon(*asked), "") << k.what;
    engine::destroy(frame.get());
  }
}

TEST_F(TalkRequest, AnAcceptedRequestOpensTheTalkOnBothSides) {
  pair();
  // A person's own slot in reputation counts the talks opened. It is read beforehand because the
  // starting value does not matter, only that each startTalk2 adds one.
  const float playerTalks = player->reputation[people::player], askedTalks = asked->reputation[kAsked];
  // The question comes before the opening, since startTalk2 sets the very things that refuse a
  // request, isCommunicate and the cool-down. Each side is then opened by its own call.
  ASSERT_TRUE(asked->Talkable2(people::player));
  ASSERT_TRUE(player->startTalk2(kAsked, ""));
  ASSERT_TRUE(asked->startTalk2(people::player, ""));
  // The player waits less than others: 20 to 34 against 40 to 99, so the two ranges never meet.
  EXPECT_GE(player->timer2, 20);
  EXPECT_LE(player->timer2, 34);
  EXPECT_GE(asked->timer2, 40);
  EXPECT_LE(asked->timer2, 99);
  for (Character* c : {player, asked}) {
    EXPECT_EQ(c->talkTimer, 20) << c->no;
    EXPECT_EQ(c->state, st::talking) << c->no;
  }
  EXPECT_EQ(player->reputation[people::player], playerTalks + 1);
  EXPECT_EQ(asked->reputation[kAsked], askedTalks + 1);
  EXPECT_EQ(player->talkingNo, kAsked);
  EXPECT_EQ(asked->talkingNo, people::player);
}

TEST_F(TalkRequest, ThePartnerTurnsToThePlayerUnlessSeated) {
  for (bool seated : {false, true}) {
    freshWorld();
    pair(1);
    // The player stands to the west, so getDot starts below zero and becomes positive only if the
    // person really turns.
    asked->transform().setRotation(engine::euler(0, 90, 0));  // facing away, east
    // The bare template has no body; the body's controller is enough here.
    asked->anim = asked->object().addComponent<engine::Animator>();
    asked->anim->setController(scene::personController());
    asked->anim->setBool("SitDown", seated);
    // Called on the player with the partner's number, yet it is the partner who turns.
    player->LookAtMe(kAsked);
    EXPECT_EQ(asked->getDot(people::player) > 0, !seated) << seated;
  }
}

class RomanceHint : public TalkRequest {
 protected:
  // The two opinions live on different people: the partner's under the player's number, the
  // player's under the partner's. Lover and kiss timer are both set on the partner. pair() comes
  // first because it makes the people these values are written to.
  void hint(float partnersOpinion, float playersOpinion, int lover, float kissTimer) {
    pair();
    asked->reputation[people::player] = partnersOpinion;
    player->reputation[kAsked] = playersOpinion;
    asked->lover = lover;
    asked->kissTimer = kissTimer;
  }
};

TEST_F(RomanceHint, TellsTheChanceOrTheWaitInBothLanguages) {
  struct Case {
    float partnersOpinion, playersOpinion;
    int lover;
    float kissTimer;
    std::string english, chinese;
  };
  // The chance follows the partner's opinion and stays within 0 and 100: 199 gives 49%, 600 is
  // capped and -100 gives 0%. The player's own opinion only opens the hint, at 50 but not at 49. A
  // partner whose lover is number 7 can still be asked. Once the lover is the player, the kiss
  // texts appear even with both opinions at 0, and a wait of 12.6 shows as 13.
  const Case cases[] = {
      {199, 50, -1, 0, " AskOut possible (success49%)", " 告白几率49%)"},
      {600, 80, 7, 0, " AskOut possible (success100%)", " 告白几率100%)"},
      {-100, 50, -1, 0, " AskOut possible (success0%)", " 告白几率0%)"},
      {199, 49, -1, 0, "", ""},
      {199, 50, -1, 12.4f, " AskOut interval 12sec", " 告别间隔12秒"},
      {0, 0, people::player, 0, " kiss possible", " 接吻"},
      {0, 0, people::player, 12.6f, " kiss interval 13sec", " 接吻13秒"},
  };
  for (const Case& k : cases) {
    for (bool english : {true, false}) {
      freshWorld();
      Main::English = english;
      hint(k.partnersOpinion, k.playersOpinion, k.lover, k.kissTimer);
      EXPECT_EQ(player->KissAskOutInterval(kAsked), english ? k.english : k.chinese)
          << k.partnersOpinion << " " << k.playersOpinion << " lover " << k.lover << " timer " << k.kissTimer;
    }
  }
}

TEST_F(RomanceHint, SaysNothingNearAZombieNorAboutANonStudent) {
  struct Case {
    const char* what;
    std::function<void(Character& partner)> set;
  };
  const Case cases[] = {
      {"a zombie near", [](Character&) { Main::isZombie = true; }},
      {"a class teacher", [](Character& p) { p.type = kind::classTeacher; }},
      {"dead", [](Character& p) { p.isDead = true; }},
      {"held still", [](Character& p) { p.freeze = true; }},
      {"gone", [](Character& p) { p.isExit = true; }},
  };
  for (const Case& k : cases) {
    freshWorld();
    Main::English = true;
    // The same values give a 49% hint in the test above, so an empty text here comes from the
    // row's change.
    hint(199, 50, -1, 0);
    k.set(*asked);
    EXPECT_EQ(player->KissAskOutInterval(kAsked), "") << k.what;
  }
  // Numbers that give no partner to judge yield an empty text as well. The player here is still
  // the one from the last row's world.
  EXPECT_EQ(player->KissAskOutInterval(-1), "");
  EXPECT_EQ(player->KissAskOutInterval(40), "");
}

}  // namespace
