/*
 * Records the starting values of the game's statics as a list of restoring steps, then replays the
 * list before each test. The reset also returns the engine's own records to a known state and
 * reopens the settings store on an empty folder. rememberSharedState must run first, while the
 * values are still untouched; with an empty list the reset would leave the statics as they are.
 */
#include "tests/support/shared_state.h"

#include <functional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "game/director/save_data.h"
#include "game/player/fixed_touch_field.h"
#include "game/ui/adverts.h"
#include "game/ui/release_gate.h"
#include "tests/support/game_world.h"
#include "tests/support/scratch.h"

namespace test {

namespace {

std::vector<std::function<void()>> restorers;

// Keeps the value `shared` has now and gives back the step that puts it back.
template <class T>
std::function<void()> keep(T& shared) {
  // shared is captured by reference and first by value. The copy is const inside the lambda, so
  // the same step can run before any number of tests.
  return [&shared, first = shared] { shared = first; };
}

}  // namespace

void rememberSharedState() {
  // Assigning replaces the list, so a second call would take the values of that moment as the new
  // starting point.
  restorers = {
      keep(Main::ZombieSpawn),  keep(Main::speed2),
      keep(Main::speed3),       keep(Main::speed4),
      keep(Main::BloodOk),      keep(Main::Auto),
      keep(Main::AdFlag),       keep(Main::English),
      keep(Main::Spanish),      keep(Main::qq),
      keep(Main::MultiLang),    keep(Main::vr),
      keep(Main::footStep),     keep(Main::iOS),
      keep(Main::Lang),         keep(Main::pause),
      keep(Main::isGameOver),   keep(Main::isZombie),
      keep(Main::noZombie),     keep(Main::ch),
      keep(Main::chcc),         keep(Main::home),
      keep(Main::studentChair), keep(Main::startStudy),
      keep(Main::shopperNo),    keep(Main::shopperNo2),
      keep(Main::nurseNo),      keep(Main::humanKillerCount),
      keep(Main::unLockCount),  keep(Main::stuCount),
      keep(Main::teaCount),     keep(Main::polCount),
      keep(Main::zomCount),     keep(FixedTouchField::TouchDist),
  };
  restorers.push_back(keep(TimeGet::TimeShowAD));
  restorers.push_back(keep(Main::mesure1));
  restorers.push_back(keep(Main::mesure2));
}

void resetSharedState() {
  // The steps refer to separate variables, so their order does not matter.
  for (const auto& restore : restorers) restore();
  // A suite that shares one world would otherwise start each test where the one before left the draws.
  engine::Random::setRunSeed(GameWorld::kSeed);
  engine::Audio::clearPlays();
  engine::Input::reset();
  engine::host::resetCalls();
  OpenAD::Instance().forgetPending();
  engine::log::setQuiet(true);
  engine::log::clear();

  // Both stores let go of their data before the folder is deleted, and the folder must exist again
  // before Prefs opens it. The error code keeps a failed removal from throwing.
  SaveData::reset();
  engine::Prefs::close();
  std::error_code ignored;
  std::filesystem::remove_all(storeDir(), ignored);
  std::filesystem::create_directories(storeDir());
  engine::Prefs::open(storeDir());
}

// Worked out on each call because the scratch folder is only known once runTests has made it.
std::filesystem::path storeDir() { return scratchDir() / "store"; }

// The folder stays in place here, unlike in resetSharedState, so whatever had reached the disk is
// read again.
void restartStores() {
  SaveData::reset();
  engine::Prefs::close();
  engine::Prefs::open(storeDir());
}

}  // namespace test
