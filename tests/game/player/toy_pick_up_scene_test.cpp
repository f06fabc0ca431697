// The toys the player picks up, as the scene makes them: launch points, counts, the board's trail and
// the dynamite crate's sticks.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/director/object_names.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

// Builds the toys from their templates and checks the parts that picking them up relies on: the
// launch point, the counter, the board's body and trail. The dynamite is looked up in the world
// itself, as children of the crate.
class ToyScene : public PlayerWorld {};

TEST_F(ToyScene, TheToysInTheSceneCarryWhatTheirPickUpUses) {
  for (const char* name : {"sball", "bball", "vball", "Racket", "Wand", "ThrowingKnife", "bow"}) {
    SCOPED_TRACE(name);
    auto ob = engine::Templates::create(name);
    ASSERT_TRUE(ob);
    removeCloneSuffix(ob.get());
    EXPECT_TRUE(Character::FindDeep(ob.get(), "gunFire")) << "the launch point";
  }
  // An arrow needs a counter but is not in the launch list above, since it is poured into a bow.
  for (const char* name : {"ThrowingKnife", "bow", "arrow"}) {
    auto ob = engine::Templates::create(name);
    ASSERT_TRUE(ob) << name;
    EXPECT_TRUE(ob->getComponent<ball2>()) << name << " counts what is left";
  }
  auto board = engine::Templates::create("Ski");
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->getComponent<engine::RigidBody>());
  engine::SceneObject* trail = Character::FindDeep(board.get(), "SkiTrail");
  // Asserted, because the lines below dereference the trail.
  ASSERT_TRUE(trail);
  ASSERT_TRUE(trail->getComponent<engine::render::TrailRenderer>());
  EXPECT_FALSE(trail->getComponent<engine::render::TrailRenderer>()->enabled()) << "off until ridden";
  engine::SceneObject* sticks = world->find("/Dynamites");
  ASSERT_TRUE(sticks);
  int found = 0;
  // Only direct children with this exact name count; the test asks for at least one, not a fixed
  // number.
  for (engine::SceneObject* c : sticks->children()) found += c->name() == "Dynamite";
  EXPECT_GT(found, 0) << "sticks lie in the crate";
}

}  // namespace
}  // namespace test
