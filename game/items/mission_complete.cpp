// A mission is achieved once; the progress is stored at once.
#include "game/director/main.h"

void Main::SetMissionComplete(int no) {
  if (Auto || no < 0 || no >= missionMax || no >= static_cast<int>(mis1.locked.size())) return;
  if (mis1.locked[no] != 0) return;  // achieved before, or its reward taken
  mis1.locked[no] = 1;
  missionSave();
  envSave();
}
