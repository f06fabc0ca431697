/*
 * Clears the holder entries of four lists of spots by measuring how far each holder stands from
 * its spot. onStart resets the lists to -1, so a number written before it is lost. onFrame then
 * counts a timer down and calls sweep, which hands each list to release with its own distance.
 * Holder numbers index Main::ch, and without a Main component on /Main no sweep runs.
 */
#include "game/director/main2.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {

void freeAll(const std::vector<Main2::ObjectRef>& spots, std::vector<int>& holders) {
  holders.assign(spots.size(), -1);
}

void release(const std::vector<Main2::ObjectRef>& spots, std::vector<int>& holders, float distance) {
  // Entries past the end of the shorter list are left as they are.
  for (size_t i = 0; i < holders.size() && i < spots.size(); ++i) {
    const int h = holders[i];
    if (h < 0) continue;
    // A holder whose body is gone cannot still be sitting there.
    if (h >= static_cast<int>(Main::ch.size()) || !Main::ch[h] || !spots[i]) {
      holders[i] = -1;
      continue;
    }
    const float d = engine::length(Main::ch[h]->transform().position() - spots[i]->transform().position());
    // The limit itself counts as away: at 1.5, a holder exactly 1.5 off is released, one at 1.4
    // stays.
    if (d >= distance) holders[i] = -1;
  }
}

}  // namespace

void Main2::onStart() {
  if (auto ob = engine::find("/Main")) main = ob->getComponent<Main>();
  if (!main) engine::log::once("Main2.noMain", "Main2: no director on /Main; shared spots are not swept");
  freeAll(libChairs, libChairsOwn);
  freeAll(mensToilets, mensToiletsOwn);
  freeAll(CouncilChairs, CouncilChairsOwn);
  freeAll(SeaChairs, SeaChairsOwn);
}

void Main2::onFrame() {
  if (!main) return;
  if (timer > 0) {
    timer -= engine::Time::frameTime();
    return;
  }
  timer = kSweepPeriod;
  sweep();
}

void Main2::sweep() {
  release(libChairs, libChairsOwn, kLibChairRelease);
  release(mensToilets, mensToiletsOwn, kMensToiletRelease);
  release(CouncilChairs, CouncilChairsOwn, kCouncilChairRelease);
  release(SeaChairs, SeaChairsOwn, kSeaChairRelease);
}
