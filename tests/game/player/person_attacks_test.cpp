// The player's fighting inputs: the syringe, the knife and the lighter on the nearest person in reach,
// then X swinging the held weapon, firing the held gun or kicking.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/items/item_catalogue.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/scene/templates/person_controller.h"
#include "game/world/base_ball.h"
#include "game/world/syringe.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The frame a wait of that many seconds ends in, counted from the frame it starts in.
int framesOf(float seconds) { return static_cast<int>(std::ceil(seconds * 1e6f / GameWorld::kFrameMicros)); }

// Most tests call one line of the action step directly: target() fills the frame the step would
// have filled, hold() fills the hand, and attackWithX() or swingWithX() makes the call. True means
// that the line ends the step, which a mere prompt can do too. The last two tests go through
// step() and the pads.
class PersonAttacks : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    // timer4 is the cool-down; left running, it would refuse the first attack of a test.
    p->timer4 = 0;
    Main::English = true;
  }

  // A started student `away` metres ahead of the player, and the player's nearest.
  Character& target(float away = 0.5f) {
    Character& t = *spawn(kind::student);
    // The student has to run its start before it is placed and given its values.
    step(2);
    t.transform().setPosition(p->transform().position() + p->transform().forward() * away);
    // Enough health to outlive a stab, so that a wound shows as a loss and not as a death.
    t.hp = t.hpMax = 1000;
    t.timer3 = 0;
    frame.nearestNo = t.no;
    frame.noNearest = false;
    // Measured once, after the move. The lines read this number and not the positions, so a test
    // that moves the target later must measure again.
    frame.nearestDistance = p->getDistance(t.no);
    return t;
  }

  // The player's right hand holds a plain object of that name with the code the pick-up gives it.
  engine::SceneObject* hold(const std::string& item) {
    auto o = world->scene.create(item);
    p->holdItem = o;
    // Object and code have to agree, since the lines decide by both; a test that empties the hand
    // therefore clears both.
    p->isItemHave = catalogueCode(item);
    return o.get();
  }
  static int catalogueCode(const std::string& name) {
    using namespace item_catalogue;
    // A code is the base of the list plus the place in it, so the third weapon is kWeaponBase + 2
    // and the first food is 0. A name in none of the lists gives kNone. The first pair is spelled
    // out because the type of the others is taken from it.
    for (const auto& [names, base] : {std::pair{&foods(), 0}, {&weapons(), kWeaponBase}, {&items(), kObjectBase}})
      for (size_t i = 0; i < names->size(); ++i)
        if ((*names)[i] == name) return base + static_cast<int>(i);
    return kNone;
  }
  void holdFilledSyringe() {
    p->syr = hold("syringe")->addComponent<Syringe>();
    // The order matters: the start that this frame runs empties the syringe, so filling it earlier
    // would be undone.
    step();  // the syringe starts empty
    p->syr->empty = false;
  }

  // The line called in a frame in which X was tapped (or only held down); sounds are counted from here.
  bool attackWithX(bool x = true) {
    engine::Audio::clearPlays();
    p->distCamera = 0;
    main->_joypadX->onClicked = x;
    const bool ends = p->personAttackLine(frame);
    // Taken back by hand, as no frame passes between two calls and the click would count again in
    // the next one.
    main->_joypadX->onClicked = false;
    return ends;
  }
  bool swingWithX(bool x = true, bool held = false) {
    engine::Audio::clearPlays();
    p->distCamera = 0;
    main->_joypadX->onClicked = x;
    // A held pad is a state apart from a tap: onDown without onClicked is what automatic fire
    // looks for.
    main->_joypadX->onDown = held;
    const bool ends = p->swingLine(frame);
    main->_joypadX->onClicked = main->_joypadX->onDown = false;
    return ends;
  }

  // The animator has entered, or is fading into, the state on that layer.
  static bool plays(const Character& c, const std::string& state, int layer = 0) {
    // One frame after a trigger the animator may still be blending, when the new state is only the
    // next one; both count.
    return c.anim && (c.anim->stateIs(state, layer) || c.anim->nextStateName(layer) == state);
  }
  std::string prompt() const { return p->ActionText1 ? p->ActionText1->text() : ""; }
  static int playsOf(const std::string& clip) {
    int n = 0;
    for (const auto& play : engine::Audio::plays()) n += play.clip == clip;
    return n;
  }
  void seconds(float s) { step(framesOf(s)); }

  Character* p = nullptr;
  ActionFrame frame;
};

// ---- Attacks on the nearest person ----

TEST_F(PersonAttacks, ACarriedPersonIsNeverInjectedStabbedOrBurntEvenAtNoDistance) {
  // At no distance reach cannot be the reason for a refusal, so the two rounds for a tool differ
  // only in isDakko, which holds the number of the carried person or -1.
  for (const char* tool : {"syringe", "Knife", "Lighter"}) {
    for (const bool carried : {true, false}) {
      SCOPED_TRACE(std::string(tool) + (carried ? " on the carried person" : " on a person not carried"));
      freshWorld();
      Character& t = target(0);
      if (std::string(tool) == "syringe") holdFilledSyringe();
      else
        hold(tool);
      p->isDakko = carried ? t.no : -1;
      EXPECT_EQ(attackWithX(), !carried);
      EXPECT_EQ(t.freeze, !carried);
      EXPECT_EQ(prompt().empty(), carried);
    }
  }
}

TEST_F(PersonAttacks, ThePromptsHoldTheFrameOnlyInReach) {
  Character& t = target(1.2f);
  hold("Knife");
  EXPECT_FALSE(attackWithX(false)) << "1.2 m away";
  t.transform().setPosition(p->transform().position() + p->transform().forward() * 0.9f);
  // Without this the line would still see 1.2 m and refuse.
  frame.nearestDistance = p->getDistance(t.no);
  EXPECT_TRUE(attackWithX(false));
  EXPECT_EQ(prompt(), "(X)攻击");
  EXPECT_FALSE(t.freeze) << "nothing happens before X";
  // Now X is pressed with the knife in hand, but there is nobody to stab, so the line must let the
  // step go on.
  frame.noNearest = true;
  frame.nearestNo = -1;
  EXPECT_FALSE(attackWithX());
}

TEST_F(PersonAttacks, XStabsFromJustBehindTheTargetAndTheWoundFollows) {
  Character& t = target();
  // The target crouches beforehand to show that being stabbed makes it stand up.
  t.isCrouch = true;
  hold("tacticKnife");
  ASSERT_TRUE(attackWithX());
  EXPECT_FLOAT_EQ(p->timer4, 1.5f);
  EXPECT_TRUE(p->nowMurder);
  EXPECT_TRUE(p->freeze);
  EXPECT_TRUE(t.freeze);
  EXPECT_FALSE(t.isCrouch);
  // Half a metre behind and a fifth to the left of the target; the stab then keeps the player facing it.
  const engine::Transform& me = p->transform();
  // The root of 0.25 + 0.04 is about 0.54 m. Only the distance is checked here, and the height
  // below, so the player must not be lifted or sunk by the move.
  EXPECT_NEAR(engine::distance(me.position(), t.transform().position()), std::sqrt(0.5f * 0.5f + 0.2f * 0.2f), 1e-4f);
  EXPECT_NEAR(me.position().y, t.transform().position().y, 1e-4f);
  step();
  EXPECT_TRUE(plays(*p, "Stabbing"));
  seconds(3.4f);
  EXPECT_LT(t.hp, 1000) << "the stab's wound";
}

TEST_F(PersonAttacks, EachToolWaitsForItsOwnAnimationAndItsConditions) {
  // X is not pressed, so `ends` says whether the prompt appears. The busy states are crossed:
  // Stabbing blocks the knife but not the syringe, and Punch blocks the syringe but neither the
  // knife nor the lighter. The shut gate is tried on the syringe alone.
  const struct {
    const char* tool;
    const char* state;  // the player's animator state
    bool gateShut;
    bool empty;
    bool dead;
    bool ends;
  } cases[] = {
      {"Knife", "Stabbing", false, false, false, false},  {"Knife", "Punch", false, false, false, true},
      {"Knife", "", false, false, true, false},           {"syringe", "Punch", false, false, false, false},
      {"syringe", "Stabbing", false, false, false, true}, {"syringe", "", true, false, false, false},
      {"syringe", "", false, true, false, false},         {"syringe", "", false, false, true, false},
      {"Lighter", "", false, false, true, false},         {"Lighter", "Punch", false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " in state '" + c.state + "'" + (c.gateShut ? ", gate shut" : "") +
                 (c.empty ? ", empty" : "") + (c.dead ? ", target dead" : ""));
    freshWorld();
    // The flag is static and survives the fresh world, so it is written in every round and not
    // only where the gate is shut.
    Main::iOS = c.gateShut;
    Character& t = target();
    t.isDead = c.dead;
    if (std::string(c.tool) == "syringe") {
      holdFilledSyringe();
      p->syr->empty = c.empty;
    } else {
      hold(c.tool);
    }
    // Set after the last frame of the set-up, so that the line reads this name.
    p->_stateInfo = c.state;
    EXPECT_EQ(attackWithX(false), c.ends);
  }
}

TEST_F(PersonAttacks, TheKnifeAndTheLighterWaitForTheCoolDownButTheSyringeDoesNot) {
  target();
  p->timer4 = 0.5f;
  hold("Knife");
  EXPECT_FALSE(attackWithX(false));
  hold("Lighter");
  EXPECT_FALSE(attackWithX(false));
  holdFilledSyringe();
  // Set again because holdFilledSyringe() runs a frame, in which the cool-down goes on.
  p->timer4 = 0.5f;
  EXPECT_TRUE(attackWithX(false));
}

TEST_F(PersonAttacks, XInjectsTheFilledSyringe) {
  Character& t = target();
  holdFilledSyringe();
  // The prompt alone ends the step and uses nothing up, so it can be asked for twice before the
  // real press.
  EXPECT_TRUE(attackWithX(false));
  EXPECT_EQ(prompt(), "(X)Injection");
  Main::English = false;
  EXPECT_TRUE(attackWithX(false));
  EXPECT_EQ(prompt(), "(X)注入");
  ASSERT_TRUE(attackWithX());
  EXPECT_EQ(playsOf(main->se22), 1);
  EXPECT_FLOAT_EQ(p->timer4, 1.2f);
  EXPECT_TRUE(p->freeze);
  EXPECT_TRUE(t.freeze);
  EXPECT_TRUE(p->syr->empty) << "the injection has begun";
  step();
  EXPECT_TRUE(plays(*p, "Punch"));
}

TEST_F(PersonAttacks, TheLighterPromptEndsTheStepWithoutX) {
  Character& t = target();
  hold("Lighter");
  EXPECT_TRUE(attackWithX(false));
  EXPECT_EQ(prompt(), "(X)燃烧");
  EXPECT_FALSE(t.isDead);
  EXPECT_FALSE(t.freeze);
}

TEST_F(PersonAttacks, TheLighterBurnsAPersonToDeathWithoutBlood) {
  Character& t = target();
  // The fire is hung on this part of the body, so without it the checks below would have nothing
  // to look in.
  ASSERT_TRUE(t.playerHipmaster);
  hold("Lighter");
  ASSERT_TRUE(attackWithX());
  EXPECT_EQ(playsOf(main->se33), 1);
  EXPECT_FLOAT_EQ(p->timer4, 1);
  EXPECT_TRUE(p->nowMurder);
  EXPECT_TRUE(t.isDead);
  EXPECT_TRUE(t.freeze);
  engine::SceneObject* fire = t.playerHipmaster->child("Eff_Fire_Fix(Clone)");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->transform().localPosition(), Vec3(0));
  // The turn is checked by its effect, forward ending up as right, so it does not matter how the
  // rotation is written.
  const Vec3 turned = fire->transform().localRotation() * engine::vec3::forward;
  EXPECT_NEAR(engine::distance(turned, engine::vec3::right), 0, 1e-4f);
  step();
  EXPECT_TRUE(plays(*p, "Punch"));
  // The flames last about 15 s. If the body part itself is gone by then, that counts as burnt out
  // too.
  seconds(15.1f);
  EXPECT_FALSE(fire = t.playerHipmaster ? t.playerHipmaster->child("Eff_Fire_Fix(Clone)") : nullptr);
}

TEST_F(PersonAttacks, TheLighterThawsAnIcedPersonWhoThanksThePlayer) {
  Character& t = target();
  // Being iced is three things together: the flag, the freeze and a stopped animator. The thaw has
  // to undo them all, and the same X that burns others to death must not kill here.
  t.isIced = t.freeze = true;
  t.anim->speed = 0;
  hold("Lighter");
  ASSERT_TRUE(attackWithX());
  EXPECT_EQ(playsOf(main->se33), 1);
  EXPECT_FALSE(t.isIced);
  EXPECT_FALSE(t.freeze);
  EXPECT_FLOAT_EQ(t.anim->speed, 1);
  EXPECT_FLOAT_EQ(p->timer4, 0.6f);
  EXPECT_FALSE(t.isDead);
  EXPECT_FALSE(p->nowMurder);
  // The thanks come by a delayed call, so the bubble is read only after the wait.
  seconds(1.2f);
  EXPECT_EQ(t.fukidasi ? t.fukidasi->text() : "", "Thank you!");
}

// ---- Swings ----

TEST_F(PersonAttacks, EachSwingWeaponPlaysItsMoveAndMostAreSeen) {
  // `seen` is the nowSwing expected after the press. The knife has no move of its own: its swing
  // layer stays in Empty, though the press still counts as an attack.
  const struct {
    const char* item;
    const char* move;  // on the swing layer
    bool seen;
  } cases[] = {
      {"Flail", "Swing3", true},  {"trashbox", "Swing3", false},
      {"chair", "Swing3", false}, {"TeddyBear", "Swing3", false},
      {"Axe", "Swing", true},     {"Shovel", "Swing", false},
      {"notepc", "Swing", false}, {"katana", "Swing2", true},
      {"Sword", "Swing2", true},  {"Knife", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    freshWorld();
    // 3 m is beyond the reach of the attacks above, yet the swing still turns the look to this
    // person: a swing needs no one in reach.
    Character& t = target(3);
    hold(c.item);
    // Crouching and sitting are put on first, flags and animator alike, to show that the swing
    // ends both.
    p->isCrouch = p->isSitdown = true;
    p->anim->setBool("SitDown", true);
    ASSERT_TRUE(swingWithX());
    EXPECT_FLOAT_EQ(p->timer4, 1.5f);
    EXPECT_EQ(p->nowSwing, c.seen);
    EXPECT_FALSE(p->isCrouch);
    EXPECT_FALSE(p->isSitdown);
    EXPECT_FALSE(p->anim->getBool("SitDown"));
    EXPECT_TRUE(main->inAttack);
    EXPECT_TRUE(main->FirstAttack);
    EXPECT_FLOAT_EQ(main->attackTimer, 0);
    EXPECT_EQ(p->lookTarget, t.no);
    step();
    EXPECT_TRUE(plays(*p, *c.move ? c.move : "Empty", scene::kSwingLayer));
  }
}

TEST_F(PersonAttacks, ASwingWaitsForXAndTheCoolDown) {
  // Cleared so that the last check proves that neither refused press opened an attack.
  main->inAttack = false;
  hold("Axe");
  EXPECT_FALSE(swingWithX(false));
  p->timer4 = 0.1f;
  EXPECT_FALSE(swingWithX());
  EXPECT_FALSE(main->inAttack);
}

TEST_F(PersonAttacks, TheBatStartsTheBattingSwingOnlyDuringAPitch) {
  // The bat's animation plays in both rounds; only the phase differs. A pitched ball moves on to
  // swung, while without a pitch the phase stays none.
  for (const int phase : {batting::pitched, batting::none}) {
    SCOPED_TRACE(phase);
    freshWorld();
    hold("Bat");
    main->stateBaseBall = phase;
    ASSERT_TRUE(swingWithX());
    EXPECT_EQ(main->stateBaseBall, phase == batting::pitched ? batting::swung : batting::none);
    EXPECT_TRUE(p->anim->getBool("Hitter"));
    EXPECT_FALSE(p->nowSwing);
    step();
    EXPECT_TRUE(plays(*p, "HitterHitting"));
  }
}

TEST_F(PersonAttacks, TheHalberdsThreeMovesAndTheKicksCountOnOneCombo) {
  hold("Halberd");
  for (const char* move : {"Swing", "Swing3", "kama"}) {
    SCOPED_TRACE(move);
    // A swing sets 1.5 s and only about 1 s passes in a round, so the rest has to be cleared by
    // hand.
    p->timer4 = 0;
    ASSERT_TRUE(swingWithX());
    step();
    EXPECT_TRUE(plays(*p, move, scene::kSwingLayer));
    seconds(1);
  }
  // The counter has gone 1, 2 and back to 0 with the third move. The fourth swing makes it 1, and
  // the kick with the emptied hand makes it 2.
  EXPECT_EQ(p->kickCombo, 0);
  p->timer4 = 0;
  ASSERT_TRUE(swingWithX());
  EXPECT_EQ(p->kickCombo, 1);
  p->holdItem = {};
  p->isItemHave = -1;
  seconds(1);
  p->timer4 = 0;
  ASSERT_TRUE(swingWithX());
  EXPECT_EQ(p->kickCombo, 2) << "the kick goes on counting the halberd's";
}

// ---- Kicks ----

TEST_F(PersonAttacks, EveryThirdKickIsTheStrongOneWhereTheGateAllowsIt) {
  for (const bool gateShut : {false, true}) {
    SCOPED_TRACE(gateShut ? "gate shut" : "gate open");
    freshWorld();
    Main::iOS = gateShut;
    // Four kicks show the third as the special one and the fourth as the start of a new round,
    // which is why the counter ends at 1. A shut gate swaps the animation but not the counting.
    for (const char* kick : {"Kick", "Kick", gateShut ? "Kick" : "Kick2", "Kick"}) {
      p->timer4 = 0;
      ASSERT_TRUE(swingWithX());
      EXPECT_FLOAT_EQ(p->timer4, 1.5f);
      step();
      EXPECT_TRUE(plays(*p, kick)) << kick;
      seconds(1.2f);
    }
    EXPECT_EQ(p->kickCombo, 1);
  }
}

TEST_F(PersonAttacks, AKickFacesTheNearestAndOpensTheHitWindow) {
  Character& t = target(3);
  p->isCrouch = true;
  ASSERT_TRUE(swingWithX());
  EXPECT_EQ(p->lookTarget, t.no);
  EXPECT_FLOAT_EQ(p->lookWeight, 0);
  // A positive product only asks that the target lies in the half in front of the player, not that
  // the turn is exact.
  EXPECT_GT(glm::dot(p->transform().forward(), t.transform().position() - p->transform().position()), 0);
  EXPECT_FALSE(p->isCrouch);
  EXPECT_TRUE(main->inAttack);
  EXPECT_TRUE(main->FirstAttack);
  EXPECT_FLOAT_EQ(p->anim->getFloat("speed"), 0);
  EXPECT_FALSE(p->nowSwing) << "a kick raises no alarm";
}

TEST_F(PersonAttacks, WhatTheHandHoldsDecidesWhetherXKicks) {
  // Every press is a tap with nothing loaded. A kick shows by its 1.5 s; where X does nothing,
  // timer4 stays 0. An unknown object is not an empty hand: it has no code, and X does not kick
  // with it.
  const struct {
    const char* item;  // none: an empty hand
    bool kicks;
  } cases[] = {
      {nullptr, true},           {"UZI", true},   {"Pistol", false},  {"M4_Rifle", false},
      {"RocketLauncher", false}, {"Ak-47", true}, {"syringe", false}, {"trashcan", false},
      {"Lighter", true},         {"Broom", true}, {"Cola", true},     {"mystery", false},  // no code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item ? c.item : "empty hand");
    freshWorld();
    if (c.item) hold(c.item);
    p->reload = 0;  // an empty gun does not fire
    EXPECT_EQ(swingWithX(), c.kicks);
    EXPECT_FLOAT_EQ(p->timer4, c.kicks ? 1.5f : 0);
  }
}

TEST_F(PersonAttacks, TheKicksSoundFollowsItByFourTenths) {
  ASSERT_TRUE(p->cameraTransform);
  ASSERT_TRUE(swingWithX());
  // Heard only near the camera.
  const auto stepNearTheCamera = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      // Done before every frame, because the sound is judged by the distance at the moment it
      // plays and not at the press.
      p->cameraTransform->transform().setPosition(p->transform().position());
      step();
    }
  };
  stepNearTheCamera(framesOf(0.3f));
  EXPECT_EQ(playsOf(main->se27), 0);
  // 0.3 s and 0.2 s make 0.5 s, just past the delay; the count of 1 also shows that the sound does
  // not repeat.
  stepNearTheCamera(framesOf(0.2f));
  EXPECT_EQ(playsOf(main->se27), 1);
}

// ---- Guns ----

TEST_F(PersonAttacks, EachGunFiresByXWithItsCoolDownAndSound) {
  // The sound is a member pointer, read from Main at the check. `recoil` tells whether the Fire
  // state plays; the two handguns and the flamegun shoot without it.
  const struct {
    const char* gun;
    float pause;
    std::string Main::*sound;
    bool recoil;
  } cases[] = {
      {"RocketLauncher", 1.5f, &Main::se1, true},
      {"Ak-47", 0.6f, &Main::se1, true},
      {"Mk98", 1, &Main::se1, true},
      {"Shotgun", 2, &Main::se1, true},
      {"M4_Rifle", 0.3f, &Main::se1, true},
      {"Pistol", 1.3f, &Main::se2, false},
      {"Revolver", 1.3f, &Main::se2, false},
      {"flamegun", 1.3f, &Main::se33, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    freshWorld();
    hold(c.gun);
    // One round is enough, since each gun is fired once; with 0 the press would not shoot.
    p->reload = 1;
    p->isCrouch = true;
    EXPECT_FALSE(swingWithX(false));
    ASSERT_TRUE(swingWithX());
    EXPECT_FLOAT_EQ(p->timer4, c.pause);
    EXPECT_TRUE(p->nowSwing);
    EXPECT_FALSE(p->isCrouch);
    EXPECT_EQ(playsOf((*main).*c.sound), 1);
    step();
    EXPECT_EQ(plays(*p, "Fire"), c.recoil);
  }
}

TEST_F(PersonAttacks, TheUziFiresWhileXIsHeld) {
  hold("UZI");
  p->reload = 5;
  // No tap, only the pad held down. The second call comes without a frame between, so the 0.3 s
  // are still whole and the held pad must wait.
  ASSERT_TRUE(swingWithX(false, true));
  EXPECT_FLOAT_EQ(p->timer4, 0.3f);
  EXPECT_TRUE(p->nowSwing);
  EXPECT_EQ(playsOf(main->se1), 1);
  EXPECT_FALSE(swingWithX(false, true)) << "still cooling down";
}

TEST_F(PersonAttacks, AGunWaitsForItsCoolDown) {
  hold("Pistol");
  // Loaded, so that only the cool-down can be the reason for the refusal.
  p->reload = 1;
  p->timer4 = 0.2f;
  EXPECT_FALSE(swingWithX());
  EXPECT_FALSE(p->nowSwing);
}

// ---- Through the action step, with the pads ----

TEST_F(PersonAttacks, TheStepStabsTheNearestPersonOnX) {
  Character& t = target();
  hold("Knife");
  // Here the step builds its own frame, and this number is how the test tells it whom to take as
  // nearest; it is given again before the second step.
  p->lookableNearestNo = t.no;
  step();
  EXPECT_EQ(p->preAction1, "(X)攻击");
  EXPECT_FALSE(t.freeze);
  p->lookableNearestNo = t.no;
  main->_joypadX->onClicked = true;
  step();
  EXPECT_TRUE(t.freeze);
  // Not exactly 1.5, as in the direct calls, because the frame's own time may already be taken
  // off.
  EXPECT_GT(p->timer4, 1.4f);
}

TEST_F(PersonAttacks, TheStepKicksOnXWithAFreeHand) {
  main->_joypadX->onClicked = true;
  step();
  EXPECT_EQ(p->kickCombo, 1);
  EXPECT_GT(p->timer4, 1.4f);
  // The press and its cool-down belong to the first frame; the animator is asked one frame later,
  // when it has taken up the kick.
  step();
  EXPECT_TRUE(plays(*p, "Kick"));
}

}  // namespace
}  // namespace test
