// The whole school at play: every dressed body shows a costume on its clothes and a face colour on its
// eyes, and the school does not all look the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "tests/support/game_world.h"
#include "tests/support/new_game.h"
#include "tests/support/world_test.h"

namespace {

using engine::render::Material;

bool among(const Main::MaterialTable& table, const Material* m) {
  return std::find(table.begin(), table.end(), m) != table.end();
}

class CostumesWorn : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(); }
};

TEST_F(CostumesWorn, EveryDressedBodyShowsItsCostumeAndTheSchoolLooksMixed) {
  ASSERT_TRUE(test::playNewGame(world->app, test::GameWorld::kFrameMicros)) << "play did not start";
  world->step(30);
  Main* main = test::director();
  ASSERT_NE(main, nullptr);
  std::set<const Material*> clothes;
  int dressed = 0;
  for (const auto& c : Main::chcc) {
    if (!c || !c->skinRender || !(kind::isSchool(c->type) || kind::isCrowd(c->type))) continue;
    if (c->useLOD == 2) continue;  // far girls wear the low-detail body
    SCOPED_TRACE(c->no);
    const Material* worn = c->skinRender->drawnMaterial();
    EXPECT_TRUE(among(c->sex == 1 ? main->maleCos : main->costuneMaterials, worn));
    EXPECT_FALSE(among(main->faceMaterials, worn));
    clothes.insert(worn);
    ++dressed;
  }
  ASSERT_GT(dressed, 10);
  EXPECT_GE(clothes.size(), 4u);
}

}  // namespace
