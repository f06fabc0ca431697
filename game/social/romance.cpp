/*
 * Steps for scenes between two people, written straight into the Character fields and animators,
 * with no state kept here. A paired scene goes through beginPairScene, playTogether and
 * endPairScene, which lifts the freeze set by the first. Rewards go to one side per gain call,
 * while jealous and comeToLook handle those who see the scene.
 */
#include "game/social/romance.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/social/mood_colours.h"
#include "game/vocab/kinds.h"

namespace romance {

namespace {
constexpr int kHurtFrom = 40, kHurtTo = 100;  // a jealous lover's opinion loss, upper bound excluded
constexpr int kMoodTurnedDown = -30;
}  // namespace

void trigger(Character& c, const char* name) {
  if (c.anim) c.anim->setTrigger(name);
}

void turnedDown(Character& a, Character* p, int no2, const char* chinese) {
  if (p) {
    p->LookAtNow(a.no);
    p->say("I\u2019m sorry", chinese);
    trigger(*p, "Greet");
  }
  // Looks by number, so this works even when `p` is null.
  a.LookAtNow(no2);
  a.say(".....", ".....");
  trigger(a, "Sad");
  changeMood(a, kMoodTurnedDown);
}

void hold(Character& a, Character& p, bool frozen) { a.freeze = p.freeze = frozen; }

void changeMood(Character& c, int points) {
  c.emotion += static_cast<float>(points);
  // The minus sign comes from to_string, so only gains need a sign added.
  c.pointText((points >= 0 ? "+" : "") + std::to_string(points) + "情绪",
              points >= 0 ? mood_colours::kGain : mood_colours::kLoss);
}

void playerMission(Character& doer, int mission) {
  if (doer.no == doer.playerNo && doer.main) doer.main->SetMissionComplete(mission);
}

bool canNotice(const Character& c) {
  return kind::isHuman(c.type) && !c.isDead && !c.isExit && !c.isRocked && !c.isSleep && !c.sleep && !c.isIced;
}

void leaveTalkFirst(Character& c) {
  if (c.isCommunicate) c.stopTaklingEachOther();
}

void jealous(Character& lover, Character& a, int mission) {
  playerMission(a, mission);
  lover.sendEval0(a.no, static_cast<float>(-engine::Random::range(kHurtFrom, kHurtTo)));
  lover.say("drop dead!", "开什么玩笑");
  // getReputation reads the row of the person passed in, so this is the lover's opinion of `a`; at
  // 0 or below the lover leaves.
  if (a.getReputation(lover.no) > 0) return;
  lover.lover = -1;
  // Cleared only if it points back, so a bond of `a` with somebody else survives.
  if (a.lover == lover.no) a.lover = -1;
  if (a.no != a.playerNo) return;
  const std::string name = a.getName(lover.no);
  a.showMessage(Main::pickText(name + " does't love you any more", name + "和你分手了"));
}

void comeToLook(Character& c, const Character& a, const char* chinese) {
  if (c.isCarriedByPlayer()) {
    c.say("wow", chinese);
    return;
  }
  // Ending a talk also blanks the talk text, so it precedes the new line as well as the call.
  leaveTalkFirst(c);
  c.say("wow", chinese);
  c.startCall(a.no, a.transform().position());
}

void beginPairScene(Character& a, Character& p) {
  a.stopTaklingEachOther();
  // Must follow the end of the talk, which clears `freeze` on both talkers.
  hold(a, p, true);
  for (Character* c : {&a, &p}) {
    c->showTalkText("");
    c->isCrouch = false;
    if (c->anim) c->anim->setBool("SitDown", false);
  }
}

void playTogether(Character& a, Character& p, const char* state) {
  for (Character* c : {&a, &p}) {
    if (c->anim) c->anim->crossFade(state, 0);
    c->isPoseDanceAnime = true;
  }
}

void gain(Character& c, const Character& other, int points, int moodShare, int opinionShare) {
  // Integer division drops the remainder: 50 points with a share of 3 give 16. Both shares must be
  // nonzero.
  const int mood = points / moodShare;
  c.emotion += static_cast<float>(mood);
  // setReputation clamps the opinion to -100..700 and floats its own text over `other`.
  c.setReputation(c.no, other.no, static_cast<float>(points / opinionShare));
  c.pointText("+" + std::to_string(mood) + "情绪", mood_colours::kGain);
}

void endPairScene(Character& a, Character* p) {
  for (Character* c : {&a, p}) {
    if (!c) continue;
    if (c->anim) c->anim->crossFade("idle", 0);
    c->showTalkText("");
    c->freeze = false;
  }
}

}  // namespace romance
