// The wyrdhaven program: reads the command line, builds the world and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/headless.h"
#include "engine/app/options.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "game/scene/world.h"

int main(int argc, char** argv) {
  const engine::Options options = engine::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s\n%s", options.error.c_str(), engine::usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", engine::usage().c_str());
    return 0;
  }
  if (!options.dataDir.empty()) engine::Prefs::open(options.dataDir);
  if (options.seed) engine::Random::setRunSeed(options.seed);

  engine::Scene scene;
  engine::Scene::setCurrent(&scene);
  registerTemplates();
  scene.setBuilder(buildWorld);
  scene.load();

  engine::App app(scene);
  const bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!options.headless && !haveDisplay) engine::log::info("no display: running headless");
  const int rc = engine::runHeadless(app, options);
  scene.clear();
  engine::Prefs::save();
  return rc;
}
