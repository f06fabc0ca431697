// The culprit's short-lived flags and the marks witnesses keep of a culprit. A flag is seen by the
// witnessing of other people for at most a second; forgiving a culprit ends what was set going after it.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kFlagLife = 1;  // seconds of game time; a later raise does not put the reset off

}  // namespace

void Character::setNowMurder() {
  if (Main::isZombie) {
    resetMurderSwingFlag();
    return;
  }
  nowMurder = true;
  callLater(&Character::resetMurderSwingFlag, kFlagLife);
}

void Character::setNowSwing() {
  if (Main::isZombie) {
    resetMurderSwingFlag();
    return;
  }
  nowSwing = true;
  callLater(&Character::resetMurderSwingFlag, kFlagLife);
}

void Character::resetMurderSwingFlag() { nowMurder = nowSwing = false; }

void Character::clearMurderNo(int c) {
  if (Character* culprit = Main::personAt(c)) culprit->resetMurderSwingFlag();
  for (auto& person : Main::chcc) {
    if (!person || person->isDead || person->isExit || person->murderNo != c) continue;
    person->murderNo = -1;
    if (person->state == st::gotoCapture) {
      person->freeze = false;
      person->goalNo = -1;
      person->goal = {};
    } else if (person->state != st::escape) {
      continue;
    }
    person->state = st::freetime;
    person->newGoal();
  }
}

void Character::updateMurderNo() {
  for (auto& person : Main::chcc) {
    if (!person || person->isDead || person->isExit || person->murderNo < 0 ||
        person->murderNo >= static_cast<int>(Main::chcc.size()))
      continue;
    const Character* culprit = Main::personAt(person->murderNo);
    if (!culprit || culprit->isDead || kind::isZombie(culprit->type)) person->murderNo = -1;
  }
}
