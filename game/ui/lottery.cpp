// The lottery window at the seller: four digits to pick, the ticket to buy, and what the service's
// answers change: the window's text, the seller's words, the player's money and the next purchase.
#include <algorithm>
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/date.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/stored_ranges.h"
#include "game/person/character.h"
#include "game/ui/online_lines.h"

namespace {

constexpr int kTicketPrice = 500;
constexpr int64_t kClosedWait = 10;    // seconds before the seller sells again after a close
constexpr int64_t kTicketWait = 3600;  // one ticket an hour

engine::ui::Text* kujiText(const std::string& path) {
  auto o = engine::find(path);
  return o ? o->getComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

// The prize as the Chinese text states it and as a win pays it: a kujiPrize of 30 gives 30 * 100 +
// 2000 = 5000, a hundred times the dollar figure of kujiPrize + 20.
int64_t Main::kujiPrizeMoney() const { return int64_t{kujiPrize} * 100 + 2000; }

void Main::kujiWindow(bool show) {
  SetActive(canvas.get(), "Kuji", show);
  if (show) webGetKujiNumber();
}

// Buttons 1 to 4 raise a digit, thousands first, 5 to 8 lower the same digits, 9 buys and 10
// closes.
void Main::kujiButtonClick(int b) {
  int* digits[] = {&kujiNumber1, &kujiNumber2, &kujiNumber3, &kujiNumber4};
  if (b >= 1 && b <= 4) ++*digits[b - 1];
  if (b >= 5 && b <= 8) --*digits[b - 5];
  // A digit stops at its end and does not wrap: 9 raised stays 9. Digits 0, 4, 2 and 7 then make
  // kujiNumber 427, which the window shows as 0427.
  for (int* d : digits) *d = std::clamp(*d, 0, 9);
  kujiNumber = kujiNumber1 * 1000 + kujiNumber2 * 100 + kujiNumber3 * 10 + kujiNumber4;
  if (b >= 1 && b <= 8) {
    if (auto* t = kujiText("/Canvas/Kuji/Text (1)")) t->setText(engine::text::custom(kujiNumber, "0000"));
  } else if (b == 9) {
    // Player and seller are not released here: HttpGetKuji does that after the answer or an error.
    webBuyKuji(kujiNumber);
    SetActive(canvas.get(), "Kuji", false);
  } else if (b == 10) {
    releaseKujiPlayer();
    releaseKujiSeller();
    env1.kujiTimer2 = engine::secondsSince1970() + kClosedWait;
    envSave();
    SetActive(canvas.get(), "Kuji", false);
  }
}

// A refused reply leaves kujiPrize and kujiLevel as they were. True means that the state was
// taken, even when the scene has no text object to show it.
bool Main::showKujiState(const std::string& reply) {
  const auto state = online::readKujiState(reply);
  if (!state) {
    engine::log::warn("lottery: the state reply is not two whole numbers in range; the window keeps its text");
    return false;
  }
  kujiPrize = state->prize;
  kujiLevel = state->level;
  if (auto* t = kujiText("/Canvas/Kuji/Text")) {
    t->setText(English ? engine::text::format("{0}th lottery $5\nCorrect prize ${1}\nchallenge {2}", kujiLevel,
                                              int64_t{kujiPrize} + 20, kujiPrize)
                       : engine::text::format("第{0}1次彩票500元\n正确号码{1}元\n挑战{2}回", kujiLevel,
                                              kujiPrizeMoney(), kujiPrize));
  }
  return true;
}

void Main::kujiAnswer(const std::string& reply) {
  // Trimmed because the words are compared exactly: a trailing line break would otherwise turn a
  // "good" into a failed draw.
  const std::string_view answer = online::trim(reply);
  const std::string pick = std::to_string(kujiNumber);
  Character* player = personAt(playerNo);
  Character* seller = personAt(divazNo);
  int64_t change = 0;
  if (answer == "upper") {
    kujiRet = pickText("The answer \nis upper than \n" + pick, "正确答案是\n" + pick + "比\n更高");
    change = -kTicketPrice;
  } else if (answer == "lower") {
    kujiRet = pickText("The answer \n is lower than \n" + pick, "正确答案是\n" + pick + "比\n更低");
    change = -kTicketPrice;
  } else if (answer == "good") {
    kujiRet = pickText("Correct!\nprize is $" + std::to_string(int64_t{kujiPrize} + 20),
                       "正确！\n赏金" + std::to_string(kujiPrizeMoney()) + "元\n恭喜");
    change = kujiPrizeMoney();
    if (seller && seller->anim) seller->anim->setTrigger("Joy");
  } else {
    // Any other reply, the empty one of a timed-out ticket included, charges nothing, yet the
    // hour's wait below still starts.
    kujiRet = pickText("failed", "失败");
  }
  if (player) {
    // Added in 64 bits and clamped before the cast, so a large prize cannot overflow the int. The
    // lower bound is negative: a losing ticket can take the money below zero.
    const int64_t money = std::clamp<int64_t>(int64_t{player->money} + change, -stored_ranges::kCountCeiling,
                                              stored_ranges::kCountCeiling);
    player->money = static_cast<int>(money);
  }
  if (seller) seller->showTalkText(kujiRet);
  env1.kujiTimer2 = engine::secondsSince1970() + kTicketWait;
  envSave();
}

void Main::releaseKujiPlayer() {
  if (Character* player = personAt(playerNo)) player->wait = player->isKuji = false;
}

void Main::releaseKujiSeller() {
  if (Character* seller = personAt(divazNo)) seller->wait = seller->isKuji = false;
}
