// A mission is achieved once, shown at once and stored; its reward waits for the principal.
#include "engine/audio/audio_source.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
const engine::Vec4 kMissionColour(1, 1, 0, 1);
}

void Main::SetMissionComplete(int no) {
  // Callers report every occurrence; numbers past the table's rows have nothing to achieve.
  if (Auto || no < 0 || no >= missionCount()) return;
  if (mis1.locked[no] != 0) return;  // achieved before, or its reward taken
  if (audioSource) audioSource->playOneShot(se29);
  mis1.locked[no] = 1;
  showMissionRow(no);
  if (Character* player = personAt(playerNo)) {
    const std::string number = "#" + std::to_string(no + 1);
    player->showMessage(
        pickText("You achieved " + number + " mission\"" + missionE[3 * no] + "\"\nYou can get rewards from Principal",
                 "你完成了 " + number + " 任务\"" + missionJ[3 * no] + "\"\n你可以从校长那里领取奖励"));
    player->pointText(pickText(number + " 任务", number + " 任务完成"), kMissionColour);
  }
  missionSave();
  envSave();
}
