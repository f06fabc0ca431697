// Saving a slot: one write of the settings and both parts of the slot, made durable off the game thread,
// and the player told once it is on disk.
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "tests/game/director/population_fixture.h"
#include "tests/support/shared_state.h"

namespace test {
namespace {

using SaveSlot = PopulationTest;

// The keys of "GameData" in the settings file as it is on disk now.
std::vector<std::string> keysOnDisk(const std::filesystem::path& dir) {
  std::ifstream in(dir / "prefs.json", std::ios::binary);
  if (!in) return {};
  const auto file = nlohmann::json::parse(in, nullptr, false);
  if (!file.is_object() || !file["strings"].contains("GameData")) return {};
  return nlohmann::json::parse(file["strings"]["GameData"].get<std::string>())["keys"].get<std::vector<std::string>>();
}

TEST_F(SaveSlot, SaveGameShowsOnceTheSlotIsOnDisk) {
  populate(3);
  engine::SceneObject* screen = engine::Scene::current().create("TestScreen").get();
  person(2).gameMessage = screen->addComponent<engine::ui::Text>();
  main->playSave(2);
  std::string shown;
  for (int frame = 0; frame < 5000 && shown.empty(); ++frame) {
    world->step();
    shown = person(2).gameMessage->text();
    if (shown.empty()) ::usleep(200);
  }
  ASSERT_EQ(shown, "保存游戏");
  EXPECT_EQ(keysOnDisk(storeDir()), (std::vector<std::string>{"env1", "p2", "p2b"}));
}

}  // namespace
}  // namespace test
