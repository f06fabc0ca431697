// The mission window's rows: built once when the director is created, rewritten whenever it opens.
#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/director/main.h"

namespace {
// The spacing from one row to the next; it also sets the height of the scrolled content.
constexpr float kRowHeight = 44;

// The window is written while it is hidden too.
void setHeader(engine::SceneObject* canvas, const std::string& text) {
  if (auto* o = canvas ? canvas->child("Mission/Text") : nullptr)
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(text);
}
}  // namespace

// The shortest of the four sources decides, so a row below this count can be read from both text
// tables and from the states. A text row takes three strings, and an incomplete last one is
// dropped: 299 strings give 99 rows.
int Main::missionCount() const {
  return std::min({missionMax, static_cast<int>(missionJ.size()) / 3, static_cast<int>(missionE.size()) / 3,
                   static_cast<int>(mis1.locked.size())});
}

// Does not check n, so callers keep it below missionCount(). English shows whole dollars, the
// others the table's own text: "2550" becomes 25 in English and stays 2550 before the yuan sign.
std::string Main::missionRowText(int n, const std::string& state, const std::string& rewardWord) const {
  // A row without an English name is an unused slot of the table, shown alike in every language.
  if (missionE[3 * n].empty()) return "[未找到]";
  const std::string& money = missionJ[3 * n + 1];
  const std::string& gp = missionJ[3 * n + 2];
  const std::string number = "#" + std::to_string(n + 1) + ". ";
  if (English)
    return number + missionE[3 * n] + state + rewardWord + std::to_string(std::atoi(money.c_str()) / 100) + " " + gp +
           "GP";
  return number + missionJ[3 * n] + state + rewardWord + money + "元 " + gp + "GP";
}

// The row list can be shorter than missionCount(), for instance before the window is built; a row
// that is not there is skipped quietly, so a mission can still change state.
void Main::setMissionRow(int n, const std::string& text) {
  if (n < 0 || n >= static_cast<int>(mission.size()) || !mission[n]) return;
  if (auto* label = mission[n]->child("Text"))
    if (auto* t = label->getComponent<engine::ui::Text>()) t->setText(text);
}

// Meant to run once: a second run would append another set of rows, while index n would still
// reach the first set.
void Main::loadMission() {
  SetActive(canvas.get(), "Mission", true);
  setHeader(canvas.get(),
            pickText("Get the rewards from the principal in the teacher room", "达成报酬在教师办公室由校长领取"));
  auto* content = canvas ? canvas->child("Mission/ScrollView/Content") : nullptr;
  if (!content) {
    engine::log::warn("missions: no /Canvas/Mission/ScrollView/Content, the mission window stays empty");
    return;
  }
  static const char* statesE[] = {" [Not Achieved]", " [Get Award Possible]", " [Complete]"};
  static const char* statesJ[] = {" [未达成]", " [可领取奖励]", " [已完成]"};
  for (int n = 0; n < missionCount(); ++n) {
    auto row = engine::Templates::create("Node", engine::Vec3(0), engine::kIdentity, content);
    if (!row) return;
    // Rows hang downwards from the top: row 3 sits at -132.
    if (auto* rect = row->getComponent<engine::ui::UiRect>()) rect->anchoredPosition.y = -n * kRowHeight;
    // Stored before its text is set, because setMissionRow finds the row through this list.
    mission.push_back(row);
    // The state indexes three-entry arrays, so a stored value outside them is pulled in: -1 reads
    // as 0 and 5 as 2.
    const int state = std::clamp(mis1.locked[n], 0, 2);
    setMissionRow(n, missionRowText(n, English ? TL(statesE[state]) : statesJ[state],
                                    English ? TL(" Reward:$") : std::string(" 奖励:")));
  }
  if (auto* rect = content->getComponent<engine::ui::UiRect>())
    rect->sizeDelta.y = static_cast<float>(mission.size()) * kRowHeight;
}

// Rewrites one row from its current state; n must already be below missionCount(), as both the
// state and the texts are indexed unchecked.
void Main::showMissionRow(int n) {
  static const char* statesE[] = {" [Not Achieved]", " [Get Reward Possible]", " [Complete]"};
  static const char* statesJ[] = {" [未达成]", " [达成:可领取报酬]", " [完成]"};
  const int state = std::clamp(mis1.locked[n], 0, 2);
  setMissionRow(n, missionRowText(n, pickText(statesE[state], statesJ[state]), pickText(" Reward:$", " 报酬:")));
}

void Main::setMissionLang() {
  setHeader(canvas.get(),
            pickText("Get the rewards from the principal in the teacher room", "在职工室里，校长会给你报酬。"));
  for (int n = 0; n < missionCount(); ++n) showMissionRow(n);
}
