// The talk window: what each of its buttons does to the player and the person it talks to. Every
// click hides the window; an action that ends lets the player's control go, while the conversation
// itself lasts until its own timers or an action end it.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/talk_actions.h"
#include "game/vocab/janken.h"
#include "game/vocab/missions.h"

namespace {

enum Button {
  praise = 1,
  insult = 2,
  giveOrSell = 3,
  kiss = 4,
  club = 5,
  account = 6,
  confess = 7,
  cancel = 8,
  rock = 9,
  paper = 10,
  scissors = 11,
  hug = 12,
};

constexpr float kRomanceWait = 240;  // seconds before the next kiss, hug or confession
constexpr float kRefusedWait = 15;
constexpr int kRefusalsIn = 1000, kDrawsOf = 10000;  // a kiss or hug is put off one time in ten
constexpr int kPraiseFrom = 15, kPraiseTo = 35;      // upper bounds excluded
constexpr int kInsultFrom = 5, kInsultTo = 15;
constexpr float kPartnerCoolDown = 5;  // seconds before the partner takes a talk again after a goodbye

const std::string& anyLine(const std::vector<std::string>& lines) {
  static const std::string none;
  return lines.empty() ? none : lines[engine::Random::range(0, static_cast<int>(lines.size()))];
}

// A compliment or an insult in the player's own words: English, else the Chinese table by its sex.
const std::string& playerLine(const Character& player, bool praising) {
  if (Main::English) return anyLine(praising ? player.good2E : player.bad2E);
  if (player.sex == 1) return anyLine(praising ? player.b_good2 : player.b_bad2);
  return anyLine(praising ? player.good2 : player.bad2);
}

void hidePanel(Main& m) {
  if (m.PanelImage) m.PanelImage->setEnabled(false);
}

void judge(Main& m, Character& player, Character& partner, bool praising) {
  player.playSound(m.se22);
  player.showTalkText(playerLine(player, praising));
  if (praising) m.SetMissionComplete(mission::praiseSomeone);
  const int v =
      praising ? engine::Random::range(kPraiseFrom, kPraiseTo) : -engine::Random::range(kInsultFrom, kInsultTo);
  partner.sendEval(player.no, static_cast<float>(v));
}

void embrace(Main& m, Character& player, Character& partner, bool kissing) {
  player.playSound(m.se22);
  if (engine::Random::range(0, kDrawsOf) < kRefusalsIn) {
    partner.kissTimer = kRefusedWait;
    // Neither the already-talked nor the cool-down refusal keeps the player from asking again.
    partner.lastCommunicateNo = -1;
    partner.timer2 = 0;
    player.stopTaklingEachOther();
    // Said once the talk is over, which clears the balloons, so that it is seen.
    partner.showTalkText(Main::English ? "kiss\nJust a moment" : partner.sex == 1 ? "等一下" : "嗯\n等一下");
    return;
  }
  partner.kissTimer = kRomanceWait;
  hidePanel(m);
  player.startRoutine(kissing ? player.kiss(partner.no) : player.hug(partner.no));
}

void sayGoodbye(Main& m, Character& player, Character& partner) {
  player.playSound(m.se22);
  hidePanel(m);
  partner.lastCommunicateNo = -1;
  partner.timer2 = kPartnerCoolDown;
  player.lastCommunicateNo = -1;
  player.timer2 = 0;
  player.stopTaklingEachOther();
  if (m.talkWindow) m.talkWindow->setActive(false);
  partner.talkTimer = 1;
}

// The player's hand for its button, after the partner has shown its own.
void playHand(Main& m, Character& player, const Character& partner, int partnerHand, int b) {
  const int hand = b == rock ? janken::rock : b == paper ? janken::paper : janken::scissors;
  m.jankenShow(player.no, hand);
  m.startRoutine(m.jankenResult(player.no, hand, partner.no, partnerHand));
}

}  // namespace

void Main::talkWindowButtonClick(int b) {
  if (talkWindow) talkWindow->setActive(false);
  Character* player = personAt(playerNo);
  if (!player) return;
  Character* partner = personAt(player->talkingNo);
  if (!partner) return;
  const int partnerHand = b >= rock && b <= scissors ? jankenPose(partner->no) : -1;

  switch (b) {
    case praise:
    case insult: judge(*this, *player, *partner, b == praise); break;
    case giveOrSell:
      if (!talk_actions::giveOrSell(*this, *player, *partner)) return;
      break;
    case kiss:
    case hug: embrace(*this, *player, *partner, b == kiss); break;
    case club:
      player->playSound(se22);
      talk_actions::joinOrQuitClub(*this, *player, *partner);
      break;
    case account:
      player->playSound(se22);
      hidePanel(*this);
      player->startRoutine(player->GetEmail(partner->no));
      break;
    case confess:
      player->playSound(se22);
      partner->kissTimer = kRomanceWait;
      hidePanel(*this);
      player->startRoutine(player->LoveYou(partner->no));
      break;
    case cancel: sayGoodbye(*this, *player, *partner); break;
    case rock:
    case paper:
    case scissors: playHand(*this, *player, *partner, partnerHand, b); break;
    default: break;
  }
  hidePanel(*this);
  player->isCommunicate = false;
}
