// The shots' templates, each with its behaviour and trigger on the shot layer, and the zone sensor
// every person's template carries.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene.h"
#include "game/danger/bullet.h"
#include "game/danger/bullet2.h"
#include "game/danger/fire_bullet.h"
#include "game/danger/npc_bullet.h"
#include "game/danger/police_bullet.h"
#include "game/danger/rocket.h"
#include "game/world/water.h"
#include "tests/support/world_test.h"

namespace {

// Makes shots and people from their templates by path and checks the clones rather than the files
// they come from. The fixture's makeWorld() leaves the building of the world to buildWorld() with
// its defaults, and the tests then ask engine::Templates for fresh objects. The shot test runs one
// table through the same checks, and both tests share hasTrigger() to look for a trigger collider.
// A new kind of shot needs a row of its own in that table, as nothing here counts the templates.
class ProjectileTemplates : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(); }
};

// Goes through the whole list of colliders, so a solid collider that comes first does not hide a
// trigger after it. An object without colliders gives false. Children are not searched.
bool hasTrigger(const engine::SceneObject& o) {
  for (auto* c : o.getComponents<engine::Collider>())
    if (c->isTrigger()) return true;
  return false;
}

TEST_F(ProjectileTemplates, EveryShotTheShootersMakeExists) {
  const struct {
    const char* path;
    // Lambdas without captures turn into plain function pointers, which lets each row test for a
    // different component type.
    bool (*carries)(const engine::SceneObject&);
  } shots[] = {
      {"Bullet", [](const engine::SceneObject& o) { return o.getComponent<bullet>() != nullptr; }},
      {"NPCBullet", [](const engine::SceneObject& o) { return o.getComponent<NPCbullet>() != nullptr; }},
      {"PoliceBullet", [](const engine::SceneObject& o) { return o.getComponent<PoliceBullet>() != nullptr; }},
      {"FireBullet", [](const engine::SceneObject& o) { return o.getComponent<FireBullet>() != nullptr; }},
      {"Rocket", [](const engine::SceneObject& o) { return o.getComponent<Rocket>() != nullptr; }},
      {"Bullet2", [](const engine::SceneObject& o) { return o.getComponent<bullet2>() != nullptr; }},
  };
  for (const auto& s : shots) {
    SCOPED_TRACE(s.path);
    auto made = engine::Templates::create(s.path);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), std::string(s.path) + "(Clone)");
    EXPECT_TRUE(s.carries(*made));
    EXPECT_TRUE(hasTrigger(*made));
    EXPECT_EQ(engine::Layers::name(made->layer()), "Shot");
  }
  EXPECT_TRUE(engine::Templates::create("Bullet")->getComponent<engine::CapsuleCollider>());
}

TEST_F(ProjectileTemplates, EveryPersonTemplateCarriesAZoneSensor) {
  for (const char* path : {"Velmora/npc", "Velmora/f02_h_zizade", "Velmora/f05_h_satomi", "Velmora/m01_h_satosi",
                           "Velmora/p_Naoko", "Velmora/p_Vuruzu"}) {
    SCOPED_TRACE(path);
    auto person = engine::Templates::create(path);
    ASSERT_TRUE(person);
    // The sensor is a descendant of the person, so its trigger has to be looked for on the sensor
    // itself, not on the root.
    engine::SceneObject* sensor = engine::findDeepByName(person.get(), "zoneSensor");
    ASSERT_TRUE(sensor);
    EXPECT_TRUE(sensor->getComponent<water>());
    EXPECT_TRUE(hasTrigger(*sensor));
  }
}

}  // namespace
