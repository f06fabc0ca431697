/*
 * Sets up the game's scene on top of engine state that the whole process shares: scheduler, clock,
 * current scene, log and random seed. The constructor resets that state before building, and the
 * destructor detaches it again, so only one GameWorld should be alive at a time.
 */
#include "tests/support/game_world.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/scripted.h"
#include "engine/routine/routine.h"
#include "engine/ui/scripted.h"
#include "game/director/main.h"
#include "game/scene/world.h"
#include "tests/support/new_game.h"

namespace test {

namespace {
void registerOnce() {
  // The initializer of a function's static runs once per process, so later worlds reuse the
  // registered templates.
  static const bool done = [] {
    registerTemplates();
    return true;
  }();
  (void)done;
}
}  // namespace

GameWorld::GameWorld() {
  engine::Scheduler::instance().clear();
  engine::Time::reset();
  engine::Scene::setCurrent(&scene);
  engine::log::setQuiet(true);
  engine::log::clear();
  engine::Random::setRunSeed(kSeed);
  registerOnce();
  // Templates and builder must both be in place before load.
  scene.setBuilder(buildWorld);
  scene.load();
}

GameWorld::~GameWorld() {
  scene.clear();
  engine::Scheduler::instance().clear();
  // The scene is a member and is about to be destroyed, so the current pointer must not keep its
  // address.
  engine::Scene::setCurrent(nullptr);
}

void GameWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) app.frame(kFrameMicros);
}

engine::SceneObject* GameWorld::find(std::string_view path) const { return scene.find(path).get(); }

engine::SceneObject* GameWorld::listEntry(std::string_view holder, int i) const {
  engine::SceneObject* h = find(holder);
  if (!h || i < 0 || i >= static_cast<int>(h->children().size())) return nullptr;
  return h->children()[i];
}

// The qualifier matters: a plain director() would find this member first and call itself forever.
Main* GameWorld::director() const { return test::director(); }

Character* GameWorld::person(int n) const { return Main::personAt(n); }

bool GameWorld::click(std::string_view path) const { return engine::ui::click(path); }

void GameWorld::scriptInput() { engine::ScriptedInput::install(app); }

}  // namespace test
