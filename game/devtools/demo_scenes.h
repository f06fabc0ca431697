#pragma once
// The developer scenes the program opens with --scene NAME instead of the game's own: each is built
// in code on an empty scene and holds the test and demo behaviours of one concern.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace devtools {

struct DemoScene {
  std::string_view name;
  std::string_view about;
  void (*build)(engine::Scene&);
};

const std::vector<DemoScene>& demoScenes();
// Null for a name that is none of them.
const DemoScene* findDemoScene(std::string_view name);
// Every scene a button may load by name: the game's own and the developer scenes.
void registerScenes();
// "scenes: controller, ragdoll, ..."
std::string demoSceneList();

}  // namespace devtools
