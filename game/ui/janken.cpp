// Rock-paper-scissors for money with the person the player talks to: the partner's hand, and the
// settling three seconds later, which pays more with every win in a row.
#include "game/vocab/janken.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/ref.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kSettleAfter = 3;  // seconds of real time, whatever the game speed
constexpr int kWinPay = 300;       // per win of the streak
constexpr int kLossBase = 100, kLossPerWin = 100;
const engine::Vec4 kGainColour(1, 1, 0, 1);  // yellow
const engine::Vec4 kLossColour(1, 0, 0, 1);  // red

struct Hand {
  const char* english;
  const char* chinese;
  const char* pose;
};
// By hand code.
constexpr Hand kHands[janken::hands] = {
    {"Rock", "石头", "JankenGu"}, {"Scissors", "剪刀", "JankenChoki"}, {"Paper", "布", "JankenPa"}};

void celebrate(Character* c, const char* trigger) {
  if (!c || !c->anim) return;
  c->anim->crossFade("idle", 0);
  c->anim->setTrigger(trigger);
}

void showBonus(Character* c, int bonus, const engine::Vec4& colour) {
  if (c) c->pointText(std::to_string(bonus), colour);
}

}  // namespace

void Main::jankenShow(int no2, int hand) {
  Character* c = personAt(no2);
  if (!c || hand < 0 || hand >= janken::hands) return;
  c->showTalkText(pickText(kHands[hand].english, kHands[hand].chinese));
  if (c->anim) c->anim->crossFade(kHands[hand].pose, 0);
  c->isPoseDanceAnime = true;
}

int Main::jankenPose(int no2) {
  constexpr int kPerHand = 300;
  const int hand = engine::Random::range(0, kPerHand * janken::hands) / kPerHand;
  jankenShow(no2, hand);
  return hand;
}

engine::Routine Main::jankenResult(int no1, int jc1, int no2, int jc2) {
  co_await engine::waitSeconds(kSettleAfter);
  const engine::Ref<Character> player = personAt(no1);
  const engine::Ref<Character> partner = personAt(no2);
  if (!player) co_return;

  int bonus = 0;
  if (janken::beats(jc1, jc2)) {
    ++player->jankenCombo;
    bonus = kWinPay * player->jankenCombo;
    if (!English) {
      player->showTalkText(player->jankenCombo == 1 ? "胜利!" : std::to_string(player->jankenCombo) + "连胜!");
      if (partner) partner->showTalkText("失败");
    }
    celebrate(player.get(), "Joy");
    celebrate(partner.get(), "Sad");
  } else if (janken::beats(jc2, jc1)) {
    bonus = -(kLossBase + kLossPerWin * player->jankenCombo);
    player->jankenCombo = 0;
    if (!English) {
      if (partner) partner->showTalkText("胜利!");
      player->showTalkText("失败");
    }
    celebrate(partner.get(), "Joy");
    celebrate(player.get(), "Sad");
  } else if (!English) {
    if (partner) partner->showTalkText("平局");
    player->showTalkText("平局");
  }
  if (bonus == 0) co_return;

  // The partner pays whatever it has, into debt if need be.
  showBonus(player.get(), bonus, bonus > 0 ? kGainColour : kLossColour);
  player->money += bonus;
  showBonus(partner.get(), bonus, bonus > 0 ? kLossColour : kGainColour);
  if (partner) partner->money -= bonus;
}
