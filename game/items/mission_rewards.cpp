// The principal pays achieved missions one at a time; a watched advert pays a fixed sum.
#include <cstdlib>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {
const engine::Vec4 kMoneyColour(1, 1, 0, 1);
const engine::Vec4 kPointsColour(0, 1, 0, 1);
// Counted in yuan like the money column of the mission table, where 100 yuan are shown as one
// dollar.
constexpr int kAdvertMoney = 2000;
}  // namespace

// Pays one mission per call, the lowest row whose state is 1. State 0 is not achieved, 1 achieved
// and 2 paid, so with states 2, 0, 1, 1 the first call pays row 2 and the next one row 3.
void Main::GetMissionReward() {
  int n = 0;
  while (n < missionCount() && mis1.locked[n] != 1) ++n;
  if (n >= missionCount()) return;
  if (audioSource) audioSource->playOneShot(se29);
  // State 2 takes the row out of the search above, so a later call cannot pay it again.
  mis1.locked[n] = 2;
  // Column 1 holds yuan and column 2 points; atoi gives 0 for text that does not start with a
  // number. A cell of "3000" adds 3000 to the money and reads as $30 in English.
  const int money = std::atoi(missionJ[3 * n + 1].c_str());
  const int gp = std::atoi(missionJ[3 * n + 2].c_str());
  setMissionRow(n, missionRowText(n, pickText(" [Complete]", " [达成]"), pickText(" Reward:$", " 报酬:")));

  Character* player = personAt(playerNo);
  if (Character* principal = personAt(people::principal)) {
    if (principal->anim) principal->anim->setTrigger("Greet2");
    principal->LookAtNow(playerNo);
    principal->showTalkText(pickText("Congrats", "恭喜"));
  }
  if (player) {
    if (player->anim) player->anim->setTrigger("Joy");
    player->LookAtNow(people::principal);
    const std::string number = "#" + std::to_string(n + 1);
    player->showMessage(pickText("You got " + number + "mission\"" + missionE[3 * n] + "\" \n achievement reward $" +
                                     std::to_string(money / 100) + " and " + std::to_string(gp) + "GP",
                                 number + "任务『" + missionJ[3 * n] + "』\n达成报酬" + std::to_string(money) + "元" +
                                     std::to_string(gp) + "GP收到"));
    // The points follow the money at once, inside the floating-text spacing, so they are seldom seen.
    player->pointText(pickText("+$" + std::to_string(money / 100), "+" + std::to_string(money) + "元"), kMoneyColour);
    player->pointText("+" + std::to_string(gp), kPointsColour);
    player->money += money;
  }
  mis1.GP += gp;
  // Saving waits until both the state and the points have changed.
  missionSave();
}

void Main::AddMoney() {
  Character* player = personAt(playerNo);
  if (!player) return;
  player->pointText("+" + std::to_string(kAdvertMoney) + "元", kPointsColour);
  player->money += kAdvertMoney;
}
