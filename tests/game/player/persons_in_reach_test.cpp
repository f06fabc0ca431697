// A living person in reach of the player: dragging a sleeper by a limb, sitting astride a crouching
// person, and the talk prompt's follow me, talk, panel, carry and the lottery seller's tickets.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/date.h"
#include "engine/net/reachability.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// The tests call the player's sleepingPersonLine and personInReachLine directly and hand them
// `frame`, filled by away() and not by the player's own search. The helpers work on `n`, so a test
// that points `n` at somebody else must call away() again, or frame.nearestNo still names the
// first person.
class PersonsInReach : public PlayerWorld {
 protected:
  // An ASSERT that fails in the base returns from the base alone, so the wrapper is needed to stop
  // here before `p` is read. The person is placed after the two frames, so that the frames cannot
  // shift the distance.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    p->distCamera = 0;
    Main::English = Main::Spanish = false;
    n = spawn(kind::student);
    step(2);
    away(0.5f);
  }
  // The language flags are static and the pinned network state belongs to the engine, so both
  // outlive the world. Left set, they would change the prompts of the next test.
  void dropWorld() override {
    Main::English = Main::Spanish = false;
    engine::pinNetworkReachable(std::nullopt);
    PlayerWorld::dropWorld();
  }

  // The person `d` metres ahead of the player, and the player's nearest at that distance.
  void away(float d) {
    // The place and frame.nearestDistance are set together because the reach is tested on the
    // frame's number, while the final positions are measured on the transforms.
    n->transform().setPosition(p->transform().position() + p->transform().forward() * d);
    frame.nearestNo = n->no;
    frame.noNearest = false;
    frame.nearestDistance = d;
  }
  void thinksOfPlayer(float opinion) { n->reputation.at(p->no) = opinion; }
  void crouching() { n->_stateInfo = "CrouchIdle"; }
  // Free and off its cool-down: it accepts the player's talk.
  void willTalk() {
    main->barber = -1;
    n->state = st::freetime;
    n->timer2 = 0;
    n->lastCommunicateNo = -1;
    n->power = 100;
  }

  bool sleeperLine(std::initializer_list<Pad> pads = {}) {
    // Forgetting the earlier sounds makes clicked() speak for this one call.
    engine::Audio::clearPlays();
    p->distCamera = 0;  // the camera follows the player: its sounds are heard
    return withClicks(*main, pads, [&] { return p->sleepingPersonLine(frame); });
  }
  bool line(std::initializer_list<Pad> pads = {}) {
    engine::Audio::clearPlays();
    p->distCamera = 0;
    return withClicks(*main, pads, [&] { return p->personInReachLine(frame); });
  }
  std::string prompt() const { return p->preAction1; }
  // A missing balloon gives a text of its own, so a check for an empty balloon fails when there is
  // no balloon at all.
  static std::string balloonOf(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }
  bool clicked() const {
    for (const auto& play : engine::Audio::plays())
      if (play.clip == main->se22) return true;
    return false;
  }
  // The prompt counts people from one: the person with no 4 is shown as #5.
  std::string label() const { return "#" + std::to_string(n->no + 1) + " " + p->getName(n->no); }
  Vec3 inFront() const { return p->transform().position() + p->transform().forward() * 0.7f; }
  static float apart(Vec3 a, Vec3 b) { return engine::distance(a, b); }

  Character* p = nullptr;
  Character* n = nullptr;
  ActionFrame frame;
};

// Both ends of the reach are shut out: 0.1 and 1.0 offer nothing, 0.11 and 0.99 do. The same
// bounds hold for the sleeper, the straddle and the talk.
TEST_F(PersonsInReach, NobodyAtTheEdgesOfReach) {
  const struct {
    float d;
    bool offered;
  } cases[] = {{0.1f, false}, {0.11f, true}, {0.99f, true}, {1.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    away(c.d);
    n->sleep = true;
    EXPECT_EQ(sleeperLine(), c.offered);
    n->sleep = false;
    crouching();
    EXPECT_EQ(line(), c.offered) << "straddle";
    n->_stateInfo = "idle";
    EXPECT_EQ(line(), c.offered) << "talk";
  }
}

TEST_F(PersonsInReach, PromptsInEachLanguage) {
  // The hint is asked for again after each change of language below, since its text may differ
  // with the flags.
  const std::string hint = p->KissAskOutInterval(n->no);
  EXPECT_TRUE(line());
  EXPECT_EQ(prompt(), "(A)交谈 (B)跟着我\n(R)抱起 (L)信息\n" + label() + hint);
  EXPECT_EQ(p->lookTarget, n->no);
  Main::English = true;
  EXPECT_TRUE(line());
  EXPECT_EQ(prompt(), "(A)Talk (B)Follow me\n(R)Carry (L)Info.\n" + label() + p->KissAskOutInterval(n->no));
  // English is still set here, so this also shows that Spanish wins when both flags are on.
  // Further down the sleeper's prompt is Spanish with English off.
  Main::Spanish = true;
  EXPECT_TRUE(line());
  EXPECT_EQ(prompt(), "(A)Hablar (B)Sígueme\n(R)Arrastrar (L)Info.\n" + label() + p->KissAskOutInterval(n->no));
  crouching();
  Main::Spanish = false;
  // The straddle prompt ends with the label: it has no romance hint and offers neither R nor L.
  EXPECT_TRUE(line());
  EXPECT_EQ(prompt(), "(A)Straddle\n" + label());

  n->sleep = true;
  EXPECT_TRUE(sleeperLine());
  EXPECT_EQ(prompt(), "(R)Drag (L)Info.\n" + label());
  Main::English = false;
  EXPECT_TRUE(sleeperLine());
  EXPECT_EQ(prompt(), "(R)拖拽 (L)信息\n" + label());
  Main::Spanish = true;
  EXPECT_TRUE(sleeperLine());
  EXPECT_EQ(prompt(), "(R)Arrastrar (L)Info.\n" + label());
}

TEST_F(PersonsInReach, TheScopeAndThePhoneCameraHideTheTalkButNotTheSleeper) {
  main->isSniper = true;
  EXPECT_FALSE(line());
  n->sleep = true;
  EXPECT_TRUE(sleeperLine());
  n->sleep = false;
  main->isSniper = false;
  // The frame is fetched from the canvas and hung on the director by hand; the talk is then hidden
  // by its enabled flag.
  main->SmartPhoneFrame = world->find("/Canvas")->child("Game/SmartPhone")->getComponent<engine::ui::Image>();
  ASSERT_TRUE(main->SmartPhoneFrame);
  main->SmartPhoneFrame->setEnabled(true);
  EXPECT_FALSE(line());
  main->SmartPhoneFrame->setEnabled(false);
  n->isCommunicate = true;
  EXPECT_FALSE(line()) << "already in a conversation";
}

TEST_F(PersonsInReach, TheSleeperIsDraggedByTheLimbOfItsKind) {
  const struct {
    int kind;
    const char* part;
  } cases[] = {{kind::student, "RightFoot"},
               {kind::vuruzu, "Root_M"},
               {kind::naoko, "Root_M"},
               {kind::badBoy, "RightLeg"},
               {kind::divaz, "RightKnee"}};
  n->sleep = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    n->type = c.kind;
    // A limb still held would block the next case, so the hand is emptied before each one and the
    // body let go after it.
    p->isDrag2 = -1;
    EXPECT_TRUE(sleeperLine({&Main::_joypadR}));
    EXPECT_TRUE(clicked());
    EXPECT_EQ(p->isDrag2, n->no);
    EXPECT_EQ(p->dragPart, c.part);
    p->dragDisConnect(n->no);
  }
  p->isDrag2 = -1;
  // Here 0 is a person's number, not "none", which is -1. The prompt still shows and the line
  // still returns true, but R neither clicks nor takes hold.
  p->isDrag = 0;
  EXPECT_TRUE(sleeperLine({&Main::_joypadR}));
  EXPECT_FALSE(clicked()) << "the hand drags a body already";
  EXPECT_EQ(p->isDrag2, -1);
}

TEST_F(PersonsInReach, LShowsThePanelForThePersonAndClosesItAgain) {
  n->sleep = true;
  // Both pads go down in the same call. L is handled first and ends the matter, so the panel opens
  // and R's drag does not happen.
  EXPECT_TRUE(sleeperLine({&Main::_joypadL, &Main::_joypadR}));
  EXPECT_TRUE(p->informationWindow);
  EXPECT_EQ(p->informationNo, n->no);
  EXPECT_EQ(p->isDrag2, -1) << "L comes first";
  n->sleep = false;
  // The panel was opened from the sleeper's line and is closed from the talk line: both work on
  // the same informationWindow and informationNo. L on the person already shown closes it and puts
  // the number back to -1.
  EXPECT_TRUE(line({&Main::_joypadL}));
  EXPECT_FALSE(p->informationWindow);
  EXPECT_EQ(p->informationNo, -1);
  // A panel shown for someone else is turned to this person.
  p->informationWindow = true;
  p->informationNo = 0;
  EXPECT_TRUE(line({&Main::_joypadL}));
  EXPECT_TRUE(p->informationWindow);
  EXPECT_EQ(p->informationNo, n->no);
}

TEST_F(PersonsInReach, AnIllOpinionRefusesFollowingAndStraddlingButNotCarrying) {
  thinksOfPlayer(-1);
  const int stateBefore = n->state;
  EXPECT_TRUE(line({&Main::_joypadB}));
  EXPECT_EQ(balloonOf(*n), "不要！");
  EXPECT_EQ(n->state, stateBefore);
  crouching();
  // The first refusal is wiped, so that the same words afterwards can come from the straddle press
  // alone.
  n->showTalkText("");
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_EQ(balloonOf(*n), "不要！");
  EXPECT_EQ(p->isStraddle, -1);
  EXPECT_FALSE(n->wait);
  n->_stateInfo = "idle";
  // The opinion is still -1, yet R succeeds: carrying does not ask for consent.
  EXPECT_TRUE(line({&Main::_joypadR}));
  EXPECT_EQ(p->isDakko, n->no);
}

TEST_F(PersonsInReach, FollowMeSendsTheAwakeAfterThePlayer) {
  thinksOfPlayer(10);
  EXPECT_TRUE(line({&Main::_joypadB}));
  EXPECT_TRUE(clicked());
  EXPECT_EQ(balloonOf(*p), "跟着我");
  EXPECT_EQ(n->state, st::FollowMe);
  EXPECT_EQ(n->goalNo, p->no);

  Character& sleeper = *spawn(kind::student);
  step(2);
  n = &sleeper;
  away(0.5f);
  sleeper.sleep = true;
  const int stateBefore = sleeper.state;
  // This goes through the talk line on purpose, not the sleeper's. The prompt is still offered,
  // and the press leaves the state as it was.
  EXPECT_TRUE(line({&Main::_joypadB}));
  EXPECT_EQ(sleeper.state, stateBefore) << "a sleeper hears nothing";
}

TEST_F(PersonsInReach, StraddlingSitsThePlayerOnTheCrouchingPerson) {
  // The models 0 and 2 stand on either side of the `model > 1` choice, which picks the offset for
  // the body.
  for (const int model : {0, 2}) {
    SCOPED_TRACE(model);
    p->model = model;
    p->isStraddle = -1;
    // Without letting go of the last round's parent, the parent check below could pass without a
    // new press having done anything.
    n->transform().setParent(nullptr, true);
    away(0.5f);
    crouching();
    EXPECT_TRUE(line({&Main::_joypadA}));
    EXPECT_EQ(p->isStraddle, n->no);
    ASSERT_TRUE(p->playerHipmaster);
    // It is the crouching person who becomes the hip's child, not the player the person's, so the
    // two then move with the player.
    EXPECT_EQ(n->transform().parent(), &p->playerHipmaster->transform());
    const Vec3 expected = model > 1 ? Vec3(0.577f, 0.409f, -0.01f) : Vec3(0, -0.72f, 0.11f);
    EXPECT_LT(apart(n->transform().localPosition(), expected), 1e-4f);
    EXPECT_TRUE(n->wait);
    EXPECT_TRUE(p->anim->getBool("SitDown"));
  }
}

TEST_F(PersonsInReach, CarryingHoldsThePersonAgainstTheTorso) {
  for (const int model : {0, 2}) {
    SCOPED_TRACE(model);
    p->model = model;
    p->isDakko = -1;
    n->freeze = false;
    n->transform().setParent(nullptr, true);
    away(0.5f);
    // A balloon with text in it gives the later check for an empty one something to prove.
    n->showTalkText("hello");
    EXPECT_TRUE(line({&Main::_joypadR}));
    EXPECT_TRUE(clicked());
    EXPECT_EQ(p->isDakko, n->no);
    EXPECT_TRUE(n->freeze);
    EXPECT_EQ(balloonOf(*n), "");
    ASSERT_TRUE(p->playerTorso);
    EXPECT_EQ(n->transform().parent(), &p->playerTorso->transform());
    const Vec3 expected = model > 1 ? Vec3(1.157f, -0.08f, 0.029f) : Vec3(0.015f, -0.983f, 0.231f);
    EXPECT_LT(apart(n->transform().localPosition(), expected), 1e-4f);
  }
}

TEST_F(PersonsInReach, ARiderOrFullArmsAreNotTaken) {
  n->isMobile = true;
  EXPECT_TRUE(line({&Main::_joypadR}));
  EXPECT_FALSE(clicked()) << "the press is used up without a sound";
  EXPECT_EQ(p->isDakko, -1);
  EXPECT_FALSE(n->freeze);
  n->isMobile = false;
  // Person 0 is in the arms already. The line returns true, but the carried number stays and the
  // new person is not frozen.
  p->isDakko = 0;
  EXPECT_TRUE(line({&Main::_joypadR}));
  EXPECT_EQ(p->isDakko, 0);
  EXPECT_FALSE(n->freeze);
}

TEST_F(PersonsInReach, TalkingPutsThePartnerInFrontUnlessThePlayerSits) {
  for (const bool seated : {false, true}) {
    SCOPED_TRACE(seated ? "seated" : "standing");
    // A talk leaves isCommunicate set, and that hides the prompt, so the second case cannot go on
    // in the same world.
    freshWorld();
    p->isSitdown = seated;
    willTalk();
    const Vec3 where = n->transform().position();
    ASSERT_TRUE(n->Talkable2(p->no)) << "the partner accepts a talk";
    EXPECT_TRUE(line({&Main::_joypadA}));
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(p->isCommunicate);
    EXPECT_TRUE(n->isCommunicate);
    // The partner starts 0.5 m ahead and inFront() is 0.7 m ahead. The 0.2 m between them is far
    // above the tolerance, so a move that is missing or unwanted shows.
    EXPECT_LT(apart(n->transform().position(), seated ? where : inFront()), 1e-3f);
  }
}

class PersonsInReachLottery : public PersonsInReach {
 protected:
  // 500 is the least money that brings up the lottery line, and pinning the network frees the test
  // from the machine it runs on.
  void seller() {
    n->type = kind::divaz;
    p->money = 500;
    engine::pinNetworkReachable(true);
  }
  // The seller's line under the prompt, without the romance hint (none for the seller).
  std::string lotteryLine() {
    EXPECT_TRUE(line());
    // The head is compared whole. Another prompt comes back marked, so it cannot be mistaken for
    // "no lottery line", which is the empty string.
    const std::string head = "(A)交谈 (B)跟着我\n(R)抱起 (L)信息\n" + label();
    return prompt().substr(0, head.size()) == head ? prompt().substr(head.size()) : "(other prompt) " + prompt();
  }
};

TEST_F(PersonsInReachLottery, TheLineShowsForTheSellerWithMoneyAndANetwork) {
  main->env1.kujiTimer2 = engine::secondsSince1970();
  // The first row meets all the conditions, with the timer already reached; each later row breaks
  // one of them.
  const struct {
    int kind, money;
    bool network;
    bool shown;
  } cases[] = {{kind::divaz, 500, true, true},
               {kind::divaz, 499, true, false},
               {kind::divaz, 500, false, false},
               {kind::student, 5000, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.money) + (c.network ? " net" : " no net"));
    n->type = c.kind;
    p->money = c.money;
    engine::pinNetworkReachable(c.network);
    EXPECT_EQ(lotteryLine(), c.shown ? "\n宝くじ購入可能" : "");
  }
}

TEST_F(PersonsInReachLottery, WhileWaitingItCountsWholeMinutes) {
  seller();
  // 3659 seconds make 60 whole minutes. The odd 59 also leave room for the clock to move on during
  // the test: down to 3600 the text is still 60.0.
  main->env1.kujiTimer2 = engine::secondsSince1970() + 60 * 60 + 59;  // the 59 seconds over count for nothing
  EXPECT_EQ(lotteryLine(), "\n可以购买彩票60.0分");
  Main::English = true;
  EXPECT_TRUE(line());
  // The lottery text is the last line of the prompt, so the cut from the last line break skips the
  // hint before it.
  EXPECT_EQ(prompt().substr(prompt().rfind('\n')), "\nLottery can be purchased in 60.0min");

  // Before the time, A talks as to anyone.
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_FALSE(n->isKuji);
}

TEST_F(PersonsInReachLottery, AOpensTheWindowOnceTheTimeIsReached) {
  seller();
  // A timer equal to the present second already counts as reached.
  main->env1.kujiTimer2 = engine::secondsSince1970();
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_TRUE(clicked());
  EXPECT_TRUE(p->wait && p->isKuji && n->wait && n->isKuji);
  // The window takes the place of the talk: both sides wait with isKuji set, and no conversation
  // starts.
  EXPECT_FALSE(n->isCommunicate);
  EXPECT_LT(apart(n->transform().position(), inFront()), 1e-3f);
  const engine::SceneObject* window = world->find("/Canvas/Kuji");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->activeSelf());
}

}  // namespace
}  // namespace test
