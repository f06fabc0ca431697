// The mission window's rows, built once when the director is created.
#include <algorithm>
#include <cstdlib>

#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/director/main.h"

namespace {
constexpr float kRowHeight = 44;
}

void Main::loadMission() {
  SetActive(canvas.get(), "Mission", true);
  if (auto o = engine::find("/Canvas/Mission/Text"))
    if (auto* t = o->getComponent<engine::ui::Text>())
      t->setText(pickText("Get the rewards from the principal in the teacher room", "达成报酬在教师办公室由校长领取"));
  auto content = engine::find("/Canvas/Mission/ScrollView/Content");
  if (!content) return;
  for (int n = 0; 3 * n < static_cast<int>(missionJ.size()) && n < missionMax; ++n) {
    auto row = engine::Templates::create("Node", engine::Vec3(0), engine::kIdentity, content.get());
    if (!row) return;
    if (auto* rect = row->getComponent<engine::ui::UiRect>()) rect->anchoredPosition.y = -n * kRowHeight;
    mission.push_back(row);
    auto* text = row->getComponentInChildren<engine::ui::Text>();
    if (!text) continue;
    const int state = n < static_cast<int>(mis1.locked.size()) ? mis1.locked[n] : 0;
    const std::string& money = missionJ[3 * n + 1];
    const std::string& gp = missionJ[3 * n + 2];
    const bool named = 3 * n < static_cast<int>(missionE.size()) && !missionE[3 * n].empty();
    std::string line;
    if (!named) {
      line = "[未找到]";
    } else if (English) {
      static const char* states[] = {" [Not Achieved]", " [Get Award Possible]", " [Complete]"};
      line = "#" + std::to_string(n + 1) + ". " + missionE[3 * n] + TL(states[std::clamp(state, 0, 2)]) +
             TL(" Reward:$") + std::to_string(std::atoi(money.c_str()) / 100) + " " + gp + "GP";
    } else {
      static const char* states[] = {" [未达成]", " [可领取奖励]", " [已完成]"};
      line = "#" + std::to_string(n + 1) + ". " + missionJ[3 * n] + states[std::clamp(state, 0, 2)] + " 奖励:" + money +
             "元 " + gp + "GP";
    }
    text->setText(line);
  }
  if (auto* rect = content->getComponent<engine::ui::UiRect>())
    rect->sizeDelta.y = static_cast<float>(mission.size()) * kRowHeight;
}
