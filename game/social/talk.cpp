// Conversations between two people: opening one side, the stack that keeps the interrupted activity,
// and ending one or both sides.
#include <algorithm>
#include <string>
#include <tuple>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kTalkLength = 20;  // seconds until the person core ends the talk
// Cool-downs before the next talk, whole seconds, upper bound excluded.
constexpr int kCoolDownFrom = 40, kCoolDownTo = 100;
constexpr int kPlayerCoolDownFrom = 20, kPlayerCoolDownTo = 35;

bool holds(const Character& c, const char* a, const char* b) {
  return c.holdItem && (c.holdItem->name() == a || c.holdItem->name() == b);
}

// Someone holding a service ticket goes to have it served instead of back to what it was doing.
void serveTicket(Character& c) {
  using st = Character::st;
  for (auto [state, a, b] : {std::tuple{st::barber, "HairTicket", "HairUndoTicket"},
                             std::tuple{st::clothes, "ClothTicket", "ClothUndoTicket"}}) {
    if (holds(c, a, b) && c.state != state) {
      c.state = state;
      c.newGoal();
    }
  }
}

// The conversation fields of one side back to "not talking", with its activity restored.
void leaveTalk(Character& c) {
  // A state given during the talk (the timetable's call, a holiday's outing) stands; only a talk
  // that is still the person's activity gives back the one it interrupted.
  const int given = c.state;
  c.popTalk();
  if (given != Character::st::talking) c.state = given;
  c.isCommunicate = false;
  c.talkingNo = -1;
  c.showTalkText("");
  c.isConfess = false;
  c.freeze = false;
}

}  // namespace

bool Character::openTalk(int no2, const std::string& text, int coolDownFrom, int coolDownTo) {
  const int size = static_cast<int>(reputation.size());
  if (no2 < 0 || no < 0 || no2 >= size || no >= size) return false;
  pushTalk();
  state = st::talking;
  if (anim) anim->setFloat("speed", 0);
  if (no == people::player) ax = ay = 0;
  LookAtNow(no2);
  LookAtTarget(no2);
  lastCommunicateNo = no2;
  isCommunicate = true;
  talkingNo = no2;
  timer2 = static_cast<float>(engine::Random::range(coolDownFrom, coolDownTo));
  reputation[no] += 1;  // the own entry counts this person's conversations
  showTalkText(text.empty() ? Main::pickText("buzz-buzz", "悄悄") : text);
  if (!isAnime("SitDown")) personalSpace();
  return true;
}

bool Character::startTalk(int no2, const std::string& text) {
  if (!openTalk(no2, text, kCoolDownFrom, kCoolDownTo)) return false;
  startRoutine(stateTalk(no2));
  talkTimer = kTalkLength;
  return true;
}

bool Character::startTalk2(int no2, const std::string& text) {
  const bool player = no == playerNo;
  if (!openTalk(no2, text, player ? kPlayerCoolDownFrom : kCoolDownFrom, player ? kPlayerCoolDownTo : kCoolDownTo))
    return false;
  talkTimer = kTalkLength;
  return true;
}

void Character::pushTalk() {
  if (no == playerNo && !Main::Auto) return;
  stateStack[stackPoint].state = state;
  // A full stack keeps overwriting its top record.
  stackPoint = std::min(stackPoint + 1, kStateStackSize - 1);
}

void Character::popTalk() {
  if (no == playerNo && !Main::Auto) return;
  stackPoint = std::max(stackPoint - 1, 0);
  state = stateStack[stackPoint].state;
}

void Character::stopTalking(int no2) {
  Character* other = Main::personAt(no2);
  if (!other || !other->isCommunicate) return;
  leaveTalk(*other);
  if (no == playerNo && !Main::Auto) return;
  serveTicket(*other);
}

void Character::stopTalking() {
  if (PanelImage && PanelImage->enabled()) PanelImage->setEnabled(false);
  if (!isCommunicate) return;
  leaveTalk(*this);
  if (no != playerNo || Main::Auto) serveTicket(*this);
  else if (cc && !cc->enabled())
    cc->setEnabled(true);
}

void Character::stopTaklingEachOther() {
  if (Character* partner = Main::personAt(talkingNo); partner && partner->isCommunicate)
    partner->stopTalking(partner->no);
  if (isCommunicate) stopTalking();
}
