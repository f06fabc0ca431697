// The player's phone on the pad: Y opens its menu, which calls people over, tells followers to follow
// or to leave, dances, or turns the phone into a camera; in front of the camera people pose.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/vocab/kinds.h"

namespace {

using st = Character::st;

constexpr float kPoseReach = 2.2f;           // someone who sees the player this near poses
constexpr float kReleaseReach = 4.0f;        // a poser is held while it and the player see each other this near
constexpr float kPoseFrom = 2, kPoseTo = 7;  // seconds a pose lasts at least

void showPanel(Character& player, bool on) {
  if (player.PanelImage) player.PanelImage->setEnabled(on);
}

bool cameraOn(const Main& m) { return m.SmartPhoneFrame && m.SmartPhoneFrame->enabled(); }

void closeMenu(Character& player) {
  player.messageWindow = false;
  showPanel(player, false);
}

// Fleeing, capturing, going to an accident, to class or to the toilet: too busy for a picture.
bool busy(int state) {
  return state == st::escape || state == st::escape2 || state == st::gotoAccident || state == st::gotoCapture ||
         state == st::gotoClassRoom || state == st::actToilet;
}

// Someone free to pose for the player's camera: a human other than the player, not talking, asleep,
// busy or dragged by the player.
bool mayPose(const Character& player, const Character& c) {
  return c.no != player.no && kind::isHuman(c.type) && !c.isCommunicate && !c.sleep && c.no != player.isDrag &&
         c.no != player.isDrag2 && !busy(c.state);
}

void release(Character& c) {
  c.wait = false;
  animFadeNow(c.anim, "idle");
}

// Those who see the player near turn to it and pose; a pose over, a poser out of sight is let go.
void pose(Main& m, Character& player) {
  forEachPresentLiving([&](Character& c) {
    if (!mayPose(player, c)) return;
    if (c.lookable(player.no, kPoseReach)) {
      c.personalSpace();
      c.wait = true;
      c.LookAtNow(player.no);
      if (c.timer4 <= 0) {
        animFadeNow(c.anim, "idle");
        c.timer4 = engine::Random::range(kPoseFrom, kPoseTo);
        m.poseOrDance(c.no);
      }
    }
    if (c.wait && c.timer4 <= 0 && !c.lookable(player.no, kReleaseReach) && !player.lookable(c.no, kReleaseReach))
      release(c);
  });
}

// Y puts the phone away and lets every poser go.
void putCameraAway(Main& m, Character& player) {
  forEachPresentLiving([&](Character& c) {
    if (mayPose(player, c) && !c.isMobile && c.no != player.isDakko && c.wait) release(c);
  });
  player.messageWindow = false;
  m.SmartPhoneFrame->setEnabled(false);
}

void camera(Main& m, Character& player) {
  showPanel(player, false);
  pose(m, player);
  player.showActionText2(Main::pickText("(Y)Cancel (L)Capture (R)Cap+SNS", "(Y)取消 (L)拍摄 (R)拍摄并分享到SNS"));
  if (m.buttonY()) {
    putCameraAway(m, player);
  } else if (m.buttonR()) {
    player.playSound(m.se38);
    m.startRoutine(m.Share());
  } else if (m.buttonL()) {
    player.playSound(m.se38);
    m.startRoutine(m.Capture());
  }
}

// The player and every follower of the player dance.
void dance(Main& m, Character& player) {
  m.dance(player.no);
  closeMenu(player);
  forEachPresentLiving([&](Character& c) {
    if (c.no != player.no && c.state == st::FollowMe && c.goalNo == player.no) m.dance(c.no);
  });
}

void menu(Main& m, Character& player) {
  player.showActionText1(Main::pickText("(Y)Cancel (R)Camera On\n(X)Follow me (A)Call \n(B)ByeBye (L)Dance",
                                        "(Y)取消 (R)使用相机\n(X)跟着我 (A)来这里 \n(B)再见 (L)跳舞"));
  const auto order = [&](void (Character::*send)()) {
    (player.*send)();
    if (player.anim) player.anim->setTrigger("Greet2");
    closeMenu(player);
  };
  if (m.buttonR()) {
    if (m.SmartPhoneFrame) m.SmartPhoneFrame->setEnabled(true);
    else
      engine::log::once("phone:frame", "phone: no camera frame /Canvas/Game/SmartPhone");
  } else if (m.buttonL()) {
    dance(m, player);
  } else if (m.buttonX()) {
    order(&Character::sendFollowMe);
  } else if (m.buttonA()) {
    order(&Character::sendCall);
  } else if (m.buttonB()) {
    order(&Character::sendByeBye);
  } else if (m.buttonY()) {
    closeMenu(player);
  }
}

}  // namespace

bool Character::phoneLine() {
  if (!main) return false;
  Main& m = *main;
  if (!messageWindow) {
    if (!m.buttonY()) return false;
    messageWindow = true;
    showPanel(*this, true);
    return true;
  }
  if (cameraOn(m)) camera(m, *this);
  else
    menu(m, *this);
  return true;
}
