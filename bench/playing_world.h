#pragma once
// The game's world in play for the benchmarks: the scene built, a new game entered from the top menu
// on a save store of its own, the whole population made, the player standing where play puts it and
// the orbit camera behind it. The settings are the defaults, but for the active students when a
// benchmark asks for another count (-1: every student).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "game/director/save_data.h"
#include "game/scene/world.h"
#include "tests/support/new_game.h"

namespace bench {

class PlayingWorld {
 public:
  static constexpr int64_t kFrameMicros = 33'334;

  explicit PlayingWorld(std::optional<int> studentMax = std::nullopt)
      : dataDir_(std::filesystem::temp_directory_path() / ("wyrd-bench-" + std::to_string(::getpid()))) {
    engine::log::setQuiet(true);
    std::filesystem::create_directories(dataDir_);
    engine::Prefs::open(dataDir_);
    SaveData::reset();
    if (studentMax) {
      Main::envData settings;
      settings.studentMax = *studentMax;
      SaveData::SetClass("env1", settings);
    }
    engine::Scheduler::instance().clear();
    engine::Time::reset();
    engine::Random::setRunSeed(1234u);
    static const bool registered = [] {
      registerTemplates();
      return true;
    }();
    (void)registered;
    engine::Scene::setCurrent(&scene);
    scene.setBuilder(buildWorld);
    scene.load();
    ready_ = test::playNewGame(app, kFrameMicros);
    main = test::director();
  }
  ~PlayingWorld() {
    scene.clear();
    engine::Scheduler::instance().clear();
    engine::Scene::setCurrent(nullptr);
    Main::ch.clear();
    Main::chcc.clear();
    SaveData::reset();
    engine::Prefs::close();
    std::filesystem::remove_all(dataDir_);
  }
  PlayingWorld(const PlayingWorld&) = delete;
  PlayingWorld& operator=(const PlayingWorld&) = delete;

  bool ready() const { return ready_ && main; }
  void frame() { app.frame(kFrameMicros); }
  // Zombies on, and `count` of them arriving where the hourly wave comes in.
  void addZombies(int count) {
    Main::noZombie = false;
    main->spawnZombies(count, main->SpawnZ ? main->SpawnZ->transform().position() : engine::Vec3(0));
  }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  engine::Scene scene;
  engine::App app{scene};
  Main* main = nullptr;

 private:
  std::filesystem::path dataDir_;
  bool ready_ = false;
};

}  // namespace bench
