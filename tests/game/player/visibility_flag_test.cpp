// The flag that tells the person core whether a camera drew a person in the last frame.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/player/is_rendered.h"
#include "tests/game/person/person_world.h"

namespace {

class VisibilityFlag : public test::PersonWorld {
 protected:
  Character& student() {
    Character* c = spawn(kind::student);
    world->step();
    return *c;
  }
  static IsRendered& flagOf(Character& c) {
    auto* flag = c.object().getComponentInChildren<IsRendered>();
    EXPECT_NE(flag, nullptr);
    return *flag;
  }
};

TEST_F(VisibilityFlag, AnUndrawnPersonIsNotRenderedAndOneInState10AlwaysIs) {
  Character& c = student();
  const struct {
    int state;
    bool rendered;
  } cases[] = {
      {Character::st::freetime, false}, {Character::st::toSwimmingClub, true}, {Character::st::toTennisClub, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.state);
    c.state = k.state;
    c.isRendere = !k.rendered;
    world->step();  // headless: no camera draws anything
    EXPECT_EQ(c.isRendere, k.rendered);
  }
}

TEST_F(VisibilityFlag, ADrawnBodyCountsAsRenderedUntilTheNextFrame) {
  Character& c = student();
  c.state = Character::st::freetime;
  world->step();
  ASSERT_FALSE(c.isRendere);
  flagOf(c).onWillRender();  // as the renderer does when a camera is about to draw the body
  EXPECT_TRUE(c.isRendere);
  world->step();
  EXPECT_FALSE(c.isRendere);
}

TEST_F(VisibilityFlag, EveryBodyRendererCarriesTheFlagAndTheCullMarker) {
  Character& c = student();
  IsRendered& flag = flagOf(c);
  EXPECT_EQ(flag.root.get(), &c);
  EXPECT_NE(flag.object().getComponent<engine::render::MeshRenderer>(), nullptr);
  auto* cull = flag.object().getComponent<LODcull>();
  ASSERT_NE(cull, nullptr);
  EXPECT_EQ(cull->cullDist, 40);
  EXPECT_EQ(cull->cc.get(), &c);
  EXPECT_EQ(cull->camera, engine::findWithTag("MainCamera"));
  EXPECT_EQ(cull->mesh.get(), flag.object().getComponent<engine::render::MeshRenderer>());
}

}  // namespace
