// The zones people's zone sensors know by name: the toilets, the girls' changing room, the basement of
// the player's house, the pool, the batter's box and the photo booth. They are invisible triggers on
// the zone area layer.
#include "engine/physics/colliders.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/zone_names.h"

namespace scene {

namespace {

// The ground-floor zones stop below the upper floor, so nobody upstairs is in them.
constexpr float kZoneHeight = 3;

void zone(engine::Scene& scene, const char* name, SceneObject* parent, const Vec3& centre, const Vec3& size) {
  SceneObject* o = marker(scene, name, parent, centre);
  auto* volume = o->addComponent<engine::BoxCollider>();
  volume->setSize(size);
  volume->setTrigger(true);
  o->setLayer(kZoneAreaLayer);
}

// A floor rectangle [x0, x1] x [z0, z1] up to the zone height.
void room(engine::Scene& scene, const char* name, SceneObject* parent, float x0, float z0, float x1, float z1) {
  zone(scene, name, parent, Vec3((x0 + x1) / 2, kZoneHeight / 2, (z0 + z1) / 2), Vec3(x1 - x0, kZoneHeight, z1 - z0));
}

void buildSchoolZones(engine::Scene& scene, SceneObject* zones) {
  // The girls' and the boys' toilets off the ground-floor corridor.
  room(scene, zone_names::womensToilet, zones, -116, 21, -110, 30);
  room(scene, zone_names::mensToilet, zones, -110, 21, -104, 30);
  // The girls' changing room, at the west end of the wing's north room: the way from the main wing
  // to the yard door passes east of it.
  room(scene, zone_names::dressing, zones, -148, 8, -141.8f, 16.5f);
}

void buildPoolZones(engine::Scene& scene, SceneObject* zones) {
  // The whole poolside, the water, and its deep east half.
  room(scene, zone_names::poolArea, zones, -104, -22, -84, -6);
  zone(scene, zone_names::poolWater, zones, Vec3(-94, 0.5f, -14), Vec3(12, 1, 10));
  zone(scene, zone_names::poolSwim, zones, Vec3(-91, 0.5f, -14), Vec3(6, 1, 10));
}

void buildTownZones(engine::Scene& scene, SceneObject* zones) {
  // Under the player's house, by the captive's way point.
  room(scene, zone_names::basement, zones, -29.5f, familyHouseZ(2) + 1.25f, -26.5f, familyHouseZ(2) + 3.75f);
  // Beside the plate at the ball ground, where the batter stands.
  zone(scene, zone_names::batterBox, zones, onBallField(kBatterSpot + Vec3(0, 1, 0)), Vec3(1.6f, 2, 1.6f));
  // The photo booth south of the main road, and the space in front of it where the player uses it.
  box(scene, "precra", zones, Vec3(-180, 1, -39.5f), Vec3(1.5f, 2, 1.5f),
      paint("PhotoBooth", Vec4(0.95f, 0.6f, 0.8f, 1)), Solid::Blocker);
  room(scene, zone_names::photoBooth, zones, -181.5f, -41, -178.5f, -36.5f);
}

}  // namespace

void buildZones(engine::Scene& scene) {
  SceneObject* zones = scene.create("Zones").get();
  buildSchoolZones(scene, zones);
  buildPoolZones(scene, zones);
  buildTownZones(scene, zones);
}

}  // namespace scene
