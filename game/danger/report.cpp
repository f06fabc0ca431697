// A witness's report reaching a member of staff or an armed officer: news of a killer sends the
// receiver after the culprit, news of a body sends it to the body.
#include <string>

#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

// The receiver stops where it stands and turns to whoever brings the news.
void hearWitness(Character& receiver, int murderNo2, int deadNo2, int talkNo) {
  receiver.anim->setFloat("speed", 0);
  receiver.isGoal = true;
  receiver.LookAtNow(talkNo);
  receiver.reportNo = talkNo;
  receiver.murderNo = murderNo2;
  receiver.deadNo = deadNo2;
  receiver.goal = {};
}

void showReportMessage(Character& receiver, int talkNo) {
  Character* player = Main::personAt(receiver.playerNo);
  if (!player) return;
  const std::string who = receiver.getName(receiver.no);
  const std::string witness = receiver.getName(talkNo) + "(#" + std::to_string(talkNo + 1) + ")";
  player->showMessage(Main::pickText(who + " got a report from " + witness, who + "收到来自" + witness + "的报告"));
}

}  // namespace

void Character::report(int murderNo2, int deadNo2, int talkNo) {
  if (!kind::isStaff(type) && type != kind::vuruzu) return;
  if (murderNo2 >= 0) {
    if (state == st::gotoCapture || murderNo >= 0) return;
    showReportMessage(*this, talkNo);
    if (!anim) return;
    hearWitness(*this, murderNo2, deadNo2, talkNo);
    captureReason = 0;
    goalNo = murderNo2;
    state = st::gotoCapture;
    newGoal();
    return;
  }
  if (deadNo2 < 0) return;
  if (state == st::gotoAccident || state == st::gotoCapture || murderNo >= 0 || deadNo >= 0) return;
  const Character* body = Main::personAt(deadNo2);
  if (type == kind::vuruzu && (!body || body->type != kind::vuruzu)) return;
  if (!anim) return;
  hearWitness(*this, murderNo2, deadNo2, talkNo);
  if (body) goalPos = body->transform().position();
  state = st::gotoAccident;
  newGoal();
}
