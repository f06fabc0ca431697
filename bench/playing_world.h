#pragma once
// The game's world in play for the benchmarks: the scene built, a new game entered from the top menu
// on a save store of its own, the whole population made, the player standing where play puts it and
// the orbit camera behind it. The settings are the defaults, but for the active students when a
// benchmark asks for another count (-1: every student), and for the headless week's pace when asked
// for: auto-play at the highest game speed, a tenth of a second a frame.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "game/director/save_data.h"
#include "game/person/character.h"
#include "game/danger/zombie_steps.h"
#include "game/person/nearest_kinds.h"
#include "game/scene/world.h"
#include "game/vocab/kinds.h"
#include "tests/support/new_game.h"

namespace bench {

// The share of the living zombies walking to a living human: the goal a human, not arrived, moving.
inline double huntingShare() {
  int zombies = 0, hunting = 0;
  for (const auto& c : Main::chcc) {
    if (!c || c->isDead || c->isExit || !kind::isZombie(c->type)) continue;
    ++zombies;
    const Character* goal = Main::personAt(c->goalNo);
    hunting += goal && !goal->isDead && kind::isHuman(goal->type) && !c->isGoal && c->speed > 0;
  }
  return zombies ? static_cast<double>(hunting) / zombies : 0;
}

class PlayingWorld {
 public:
  static constexpr int64_t kFrameMicros = 33'334;
  static constexpr int64_t kWeekFrameMicros = 100'000;
  static constexpr float kWeekSpeed = 7;
  // How far from the human, as shares of a zombie's victim sight: along each ground axis at most, and in
  // all at least, so that the human is seen and a chase lasts.
  static constexpr float kZombieReach = 0.8f * zombie_steps::kVictimSight;
  static constexpr float kZombieNearest = 0.6f * zombie_steps::kVictimSight;
  static constexpr int kSpotDraws = 40;
  static constexpr float kOnGround = 0.5f;  // metres from the spot drawn to the nav mesh
  static constexpr int64_t kZombieStandMicros = 4'000'000;  // a new zombie's wait before its first search
  enum class Pace { play, week };

  explicit PlayingWorld(std::optional<int> studentMax = std::nullopt, Pace pace = Pace::play)
      : dataDir_(std::filesystem::temp_directory_path() / ("wyrd-bench-" + std::to_string(::getpid()))),
        frameMicros_(pace == Pace::week ? kWeekFrameMicros : kFrameMicros) {
    engine::log::setQuiet(true);
    Main::Auto = pace == Pace::week;
    Main::speed4 = pace == Pace::week ? kWeekSpeed : 1;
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
    ready_ = test::playNewGame(app, frameMicros_);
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
    Main::Auto = false;
    Main::speed4 = 1;
  }
  PlayingWorld(const PlayingWorld&) = delete;
  PlayingWorld& operator=(const PlayingWorld&) = delete;

  bool ready() const { return ready_ && main; }
  void frame() { app.frame(frameMicros_); }

  // Zombies on, and `count` more of them among the people, as the wave's zombies stand once they have
  // walked into town: each in turn some way from one of the living humans who live their day, at a
  // spot in plain sight of it (drawn as a spawn's offset is), facing it. A new zombie stands a while
  // before its first search; it is put by its human again at the end of that, where the search finds
  // the human.
  void addHuntingZombies(int count) {
    Main::noZombie = false;
    std::vector<Character*> humans;
    for (const auto& c : Main::chcc)
      if (c && !c->isDead && !c->isExit && kind::isHuman(c->type) && !c->transform().parent() && lives(*c))
        humans.push_back(c.get());
    if (humans.empty()) return;
    std::vector<Character*> zombies;
    for (int k = 0; k < count; ++k) {
      const size_t before = Main::chcc.size();
      main->spawnZombies(1, humans[static_cast<size_t>(k) % humans.size()]->transform().position());
      if (Main::chcc.size() > before && Main::chcc.back()) zombies.push_back(Main::chcc.back().get());
    }
    const auto placeAll = [&] {
      for (size_t k = 0; k < zombies.size(); ++k)
        if (!zombies[k]->isDead) putByOne(*zombies[k], humans, k);
    };
    placeAll();
    for (int64_t f = 0; f < kZombieStandMicros / frameMicros_ - 2; ++f) frame();
    placeAll();
  }

  // A person the frame steps: not a student parked by the count of active students.
  bool lives(const Character& c) const {
    const int studentMax = main->env1.studentMax;
    return c.type != kind::student || studentMax == -1 || c.no <= studentMax || c.no == main->playerNo;
  }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  engine::Scene scene;
  engine::App app{scene};
  Main* main = nullptr;

 private:
  // A few draws of the spot, for one on the walkable ground where the zombie's own search takes this
  // human; false when none was found.
  bool putBeside(Character& zombie, const Character& human) {
    const engine::Vec3 at = human.transform().position();
    engine::Transform& t = zombie.transform();
    for (int draw = 0; draw < kSpotDraws; ++draw) {
      engine::NavHit ground;
      const engine::Vec3 offset = main->getStartPos(&human.object(), kZombieReach);
      if (engine::length(offset) < kZombieNearest ||
          !engine::NavMesh::samplePosition(at + offset, kOnGround, engine::kNavAllAreas, ground))
        continue;
      t.setPosition(ground.position);
      engine::Vec3 toHuman = at - t.position();
      toHuman.y = 0;
      if (engine::length(toHuman) > 0) t.setRotation(engine::lookRotation(toHuman));
      // What it sees from there, as its once-a-second look around would have it.
      zombie.lookableNearestNo = zombie.GetNearest0(nearest::living);
      if (zombie_steps::searchVictim(zombie) == human.no) return true;
    }
    return false;
  }
  // By the k-th of the humans, or the next one after it that the zombie can be put by.
  void putByOne(Character& zombie, const std::vector<Character*>& humans, size_t k) {
    for (size_t tried = 0; tried < humans.size(); ++tried) {
      const Character* human = humans[(k + tried) % humans.size()];
      if (!human->isDead && kind::isHuman(human->type) && putBeside(zombie, *human)) return;
    }
  }

  std::filesystem::path dataDir_;
  int64_t frameMicros_;
  bool ready_ = false;
};

}  // namespace bench
