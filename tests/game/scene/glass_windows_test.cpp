// The glass windows on the school's yard side and on the houses nearest the main road: each pane fills
// an opening of its wall where the player's shots and swings meet it, and breaks into its shards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/casts.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "game/director/object_names.h"
#include "game/scene/authoring.h"
#include "tests/game/danger/melee_world.h"
#include "tests/game/scene/scene_suite.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int kWorldMask = 1 << engine::Layers::kDefault;  // what sight lines and the walls are on

std::vector<SceneObject*> panes(const engine::Scene& scene) {
  std::vector<SceneObject*> found;
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy() && (o->name() == "win" || o->name() == "bigWin")) found.push_back(o.get());
  return found;
}

// A pane's middle, the unit directions across its wall and along it, and its size in the wall.
struct Pane {
  Vec3 centre, across, along;
  float width, height;
};

Pane measure(const SceneObject& o) {
  const engine::Transform& t = o.transform();
  const auto* box = o.getComponent<engine::BoxCollider>();
  const Vec3 s = box ? box->size() : Vec3(0);
  const bool thinAlongZ = s.z < s.x;  // it is thinnest across its wall
  return {t.position(), thinAlongZ ? t.forward() : t.right(), thinAlongZ ? t.right() : t.forward(),
          thinAlongZ ? s.x : s.z, s.y};
}

SceneObject* firstPane(const engine::Scene& scene, const std::string& name, const std::string& area) {
  for (SceneObject* o : panes(scene))
    if (o->name() == name && o->root()->name() == area) return o;
  ADD_FAILURE() << "no " << name << " in " << area;
  return nullptr;
}

using GlassWindows = test::SceneSuite;

TEST_F(GlassWindows, EveryPaneFillsAnOpeningOfAWallOfTheSchoolOrATownHouse) {
  std::set<std::string> areas, names;
  for (SceneObject* o : panes(world->scene)) {
    const Pane p = measure(*o);
    SCOPED_TRACE(o->root()->name() + " " + o->name() + " at " + std::to_string(p.centre.x) + ", " +
                 std::to_string(p.centre.y) + ", " + std::to_string(p.centre.z));
    areas.insert(o->root()->name());
    names.insert(o->name());
    auto* box = o->getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(box->isTrigger()) << "glass stops whoever walks into it";
    EXPECT_TRUE(box->isStatic());
    EXPECT_TRUE(engine::Layers::collides(o->layer(), scene::kShotLayer)) << "shots meet it";
    EXPECT_TRUE(engine::Layers::collides(o->layer(), scene::kPersonLayer)) << "blows meet it";
    // From either side, the pane is the first thing in the opening.
    for (float side : {-1.0f, 1.0f}) {
      engine::RaycastHit hit;
      ASSERT_TRUE(engine::Physics::lineCast(p.centre + p.across * side, p.centre, kWorldMask, hit)) << side;
      EXPECT_EQ(hit.object.get(), o) << side;
    }
    // Just past each of its edges the wall goes on.
    const Vec3 up(0, 1, 0);
    for (const Vec3& past : {p.along * (p.width / 2 + 0.1f), p.along * -(p.width / 2 + 0.1f),
                             up * (p.height / 2 + 0.1f), up * -(p.height / 2 + 0.1f)}) {
      engine::RaycastHit hit;
      const Vec3 at = p.centre + past;
      ASSERT_TRUE(engine::Physics::lineCast(at + p.across, at - p.across, kWorldMask, hit));
      EXPECT_EQ(hit.object->name(), "Wall");
    }
  }
  EXPECT_EQ(areas, (std::set<std::string>{"School", "Town"}));
  EXPECT_EQ(names, (std::set<std::string>{"win", "bigWin"}));
}

class BreakingGlass : public test::MeleeWorld {
 protected:
  // Puts the player on the ground `out` metres before the pane on the side `outward`, facing it.
  Character& before(const Pane& pane, const Vec3& outward, float out) {
    Character& p = player();
    Vec3 at = pane.centre + outward * out;
    at.y = 0;
    p.transform().setPositionAndRotation(at, engine::lookRotation(-outward));
    return p;
  }
  // Frames until the pane breaks; none when it does not within a second.
  bool breaksWithinASecond(const SceneObject& pane) {
    for (int i = 0; i < 30 && pane.activeSelf(); ++i) world->step();
    return !pane.activeSelf();
  }
};

TEST_F(BreakingGlass, AShotFromTheYardBreaksABigWindowUpstairsIntoItsShards) {
  SceneObject* pane = firstPane(world->scene, "bigWin", "School");
  ASSERT_NE(pane, nullptr);
  const Pane p = measure(*pane);
  const Vec3 yard = p.across.z < 0 ? p.across : -p.across;  // the yard lies south of the school
  Character& shooter = before(p, yard, 8.0f);
  auto camera = world->scene.create("TestCamera");
  camera->transform().setPositionAndRotation(shooter.transform().position() + yard * 3.0f + Vec3(0, 2, 0),
                                             shooter.transform().rotation());
  shooter.cameraTransform = camera;
  auto gun = engine::Templates::create("Pistol");
  removeCloneSuffix(gun.get());
  shooter.itemEquipRightHand(gun.get());
  shooter.holdItem = gun;
  shooter.AimWeaponOn();
  world->step();
  ASSERT_TRUE(shooter.gunTarget && shooter.gunfire);
  shooter.gunTarget->transform().setPosition(p.centre);
  shooter.reload = 1;
  const int before = countNamed("GlassBreak");
  shooter.fire();
  ASSERT_TRUE(breaksWithinASecond(*pane));
  world->step(30);
  EXPECT_FALSE(world->find("Bullet"));
  EXPECT_GE(countNamed("GlassBreak") - before, 14) << "a big pane's shards fly while the shot lingers";
}

TEST_F(BreakingGlass, ASwungBatBreaksAHousesWindowFromTheStreet) {
  SceneObject* pane = firstPane(world->scene, "win", "Town");
  ASSERT_NE(pane, nullptr);
  const Pane p = measure(*pane);
  Vec3 street = p.centre - pane->transform().parent()->position();  // out of the house
  street.y = 0;
  street = engine::normalized(street);
  const Vec3 across = glm::dot(p.across, street) > 0 ? p.across : -p.across;
  // Bat in hand, the striker walks up to the window until the wall stops it.
  Character& striker = before(p, across, 1.5f);
  give("Bat");
  auto* walker = striker.object().getComponent<engine::CharacterController>();
  ASSERT_NE(walker, nullptr);
  for (int i = 0; i < 10; ++i) {
    walker->move(-across * 0.2f);
    world->step();
  }
  EXPECT_LT(glm::dot(striker.transform().position() - p.centre, across), 0.5f);
  EXPECT_TRUE(pane->activeSelf()) << "walking up with a bat breaks nothing";
  main->FirstAttack = true;
  plays(striker, "Swing");
  const int before = countNamed("GlassBreak");
  ASSERT_TRUE(breaksWithinASecond(*pane));
  world->step(7);
  EXPECT_EQ(countNamed("GlassBreak") - before, 6);
  EXPECT_TRUE(striker.nowSwing);
}

}  // namespace
