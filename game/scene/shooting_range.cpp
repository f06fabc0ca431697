// The shooting range out in the west of the town: a walled yard with no gate, and in it the hostile
// gunman. The walls keep him in and out of sight of the town; a player who flies in is hunted.
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene.h"
#include "game/danger/mob.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/bodies.h"

namespace scene {

namespace {

constexpr float kX0 = -200, kZ0 = -165, kX1 = -170, kZ1 = -135;  // the yard's floor rectangle
constexpr float kWallHeight = 3;
const Vec3 kGunmanSpot{-185, 0, -150};

}  // namespace

void buildShootingRange(engine::Scene& scene) {
  SceneObject* range = marker(scene, "ShootingRange", nullptr, Vec3(0));
  walls(scene, "wall", range, kX0, kZ0, kX1, kZ1, 0, kWallHeight, {},
        paint("RangeConcrete", Vec4(0.55f, 0.55f, 0.5f, 1)));

  const BodySpec* officer = findBodySpec("Vuruzu_noRag");
  if (!officer) return;
  SceneObject* gunman = marker(scene, "Gunman", range, kGunmanSpot, 180);
  buildBody(scene, *gunman, *officer);  // the animator sits on the gunman's own object, which turns its head
  setLayerDeep(*gunman, kPersonLayer);
  gunman->addComponent<engine::AudioSource>();
  gunman->addComponent<engine::NavAgent>()->setEnabled(false);
  auto* mob = gunman->addComponent<Mob>();
  mob->ob = gunman;
  mob->gunfire = engine::findDeepByName(gunman, "gunFire");
}

}  // namespace scene
