// The wyrdhaven program: reads the command line, builds the world and runs the frame loop.
#include "game/director/main.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/game_options.h"
#include "app/play_session.h"
#include "engine/app/app.h"
#include "engine/app/headless.h"
#include "engine/app/options.h"
#include "engine/app/windowed.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/overlay.h"
#include "engine/render/window.h"
#include "engine/store/prefs.h"
#include "engine/ui/draw.h"
#include "game/devtools/demo_scenes.h"
#include "game/director/save_data.h"
#include "game/scene/world.h"

namespace {

struct SceneChoice {
  const devtools::DemoScene* demo = nullptr;  // null: the game's own scene
  std::string error;
};

// Takes "--scene NAME" out of `args`: a developer scene opens instead of the game's own.
SceneChoice takeSceneOption(std::vector<std::string>& args) {
  SceneChoice choice;
  const auto at = std::find(args.begin(), args.end(), "--scene");
  if (at == args.end()) return choice;
  if (at + 1 == args.end()) {
    choice.error = "--scene needs a name";
  } else if (!(choice.demo = devtools::findDemoScene(*(at + 1)))) {
    choice.error = "there is no scene named " + *(at + 1);
  }
  args.erase(at, std::min(at + 2, args.end()));
  return choice;
}

std::string sceneUsage() {
  return "  --scene NAME       open a developer scene instead of the game\n" + devtools::demoSceneList() + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  SceneChoice choice = takeSceneOption(args);
  const GameRunOptions game = takeGameOptions(args);
  const engine::Options options = engine::parseOptions(args);
  const std::string usage = engine::usage() + gameUsage() + sceneUsage();
  if (choice.demo && (game.autoPlay || game.gameHours))
    choice.error = "--scene opens a developer scene; --auto and --game-hours play the game's own";
  for (const std::string* error : {&std::as_const(choice.error), &game.error, &options.error})
    if (!error->empty()) {
      std::fprintf(stderr, "%s\n%s", error->c_str(), usage.c_str());
      return 2;
    }
  if (options.help) {
    std::printf("%s", usage.c_str());
    return 0;
  }
  if (!options.dataDir.empty()) engine::Prefs::open(options.dataDir);
  if (options.seed) engine::Random::setRunSeed(options.seed);
  engine::log::setDebugOutput(options.debugLog);
  // Neither is stored nor reset by a scene load: set once, they hold for the whole run.
  Main::Auto = game.autoPlay;
  if (game.speed) Main::speed4 = *game.speed;
  if (game.serviceUrl) {
    Main::envData env = SaveData::GetClass("env1", Main::envData{});
    env.serviceUrl = *game.serviceUrl;
    SaveData::SetClass("env1", env);
    SaveData::Save();
  }

  // Sounds started while the device is closed are never heard, so open it before the scene starts.
  engine::Audio::open();
  engine::render::setOverlayDrawer(&engine::ui::drawCanvas);

  engine::Scene scene;
  engine::Scene::setCurrent(&scene);
  // A developer scene may load the game's own, so the game's templates are there either way.
  registerTemplates();
  devtools::registerScenes();
  scene.setBuilder(choice.demo ? choice.demo->build : buildWorld);
  if (choice.demo)
    engine::log::info("developer scene " + std::string(choice.demo->name) + ": " + std::string(choice.demo->about));
  scene.load();

  engine::App app(scene);
  // A screenshot needs a frame drawn: with no display, SDL's offscreen driver draws without one.
  if (!options.headless && !options.screenshot.empty() && !engine::render::displayAvailable())
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const bool windowed = !options.headless && engine::render::displayAvailable();
  if (!options.headless && !windowed) engine::log::info("no display: running headless");
  if (!windowed && !options.screenshot.empty()) engine::log::warn("--screenshot needs a window; none is written");

  // Without auto-play or a game-time limit the player drives and the session has nothing to do.
  PlaySession session(game);
  engine::RunHooks hooks;
  if (game.autoPlay || game.gameHours) {
    hooks.afterFrame = [&session] { return session.afterFrame(); };
    hooks.atEnd = [&session] { std::printf("%s\n", session.summary().c_str()); };
  }
  int rc = windowed ? engine::runWindowed(app, options, hooks) : engine::runHeadless(app, options, hooks);
  if (rc == 0) rc = session.exitCode();
  scene.clear();
  // Settings set without a save (the view distance) reach the disk here; an untouched store stays as
  // it was read.
  if (engine::Prefs::hasUnsavedChanges()) engine::Prefs::save();
  engine::Prefs::close();
  engine::Audio::close();
  return rc;
}
