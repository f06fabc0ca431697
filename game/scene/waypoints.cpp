// The named way points ("/WayPoint/…") and the homes of the four students who live with their
// families, whose sofas and beds the director's point list names.
#include <string>

#include "engine/render/particle_emitter.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

struct Named {
  const char* name;
  Vec3 at;
  float yaw;
};

// Family houses of persons 0 to 3, east of the avenue, each one room with its door to the west.
constexpr float kFamilyX0 = -36, kFamilyX1 = -26;

// The player's house: a hatch in the room goes down to the basement in its north-east corner (way
// point 6 of the director's list), and one there comes back up to the room (way point 5). Each stands
// well clear of where the other lands the player, so nobody arrives on a hatch.
void buildBasementHatches(engine::Scene& scene, SceneObject* homes) {
  const float z = familyHouseZ(2);
  Material* hatch = paint("Hatch", Vec4(0.35f, 0.25f, 0.15f, 1));
  const Vec3 down(-33.5f, 0, z - 2), up(-26.8f, 0, z + 3.5f);
  box(scene, "hatch", homes, down + Vec3(0, 0.01f, 0), Vec3(0.9f, 0.02f, 0.9f), hatch, Solid::None);
  reachTrigger(scene, "basement", homes, down, Vec3(1, 2, 1), Vec3(0, 1, 0));
  box(scene, "hatch", homes, up + Vec3(0, 0.01f, 0), Vec3(0.6f, 0.02f, 0.6f), hatch, Solid::None);
  reachTrigger(scene, "basement2", homes, up, Vec3(0.6f, 2, 0.6f), Vec3(0, 1, 0));
}

// The player's stove against the north wall, and its gas flame, lit while a dish cooks.
void buildStove(engine::Scene& scene, SceneObject* homes, float z) {
  SceneObject* stove = marker(scene, "Stove", homes, Vec3(-35, 0, z));
  box(scene, "body", stove, Vec3(0, 0.45f, 0), Vec3(0.8f, 0.9f, 0.6f), paint("Stove", Vec4(0.8f, 0.8f, 0.82f, 1)),
      Solid::Blocker);
  auto* flame = marker(scene, "gas", stove, Vec3(0, 0.92f, 0))->addComponent<engine::render::ParticleEmitter>();
  flame->setRate(30);
  flame->setLife(0.4f);
  flame->setSpeed(0.4f);
  flame->setColour(Vec4(0.3f, 0.5f, 1, 1));
  flame->setSize(0.08f);
  flame->stop();
}

void buildFamilyHouses(engine::Scene& scene) {
  Material* wallPaint = paint("FamilyHouse", Vec4(0.9f, 0.82f, 0.7f, 1));
  Material* sofa = paint("Sofa", Vec4(0.4f, 0.55f, 0.4f, 1));
  Material* bed = paint("Bed", Vec4(0.85f, 0.85f, 0.95f, 1));
  SceneObject* homes = scene.create("FamilyHouses").get();
  for (int k = 0; k < 4; ++k) {
    const float z = familyHouseZ(k);
    walls(scene, "Wall", homes, kFamilyX0, z - 4, kFamilyX1, z + 4, 0, 3, {.west = {{z}}}, wallPaint);
    box(scene, "sofaFrame", homes, Vec3(-33, 0.2f, z + 3.2f), Vec3(2, 0.4f, 0.8f), sofa, Solid::None);
    box(scene, "bedFrame", homes, Vec3(-28, 0.25f, z - 2.5f), Vec3(1, 0.5f, 2), bed, Solid::None);
    if (k == 2) buildStove(scene, homes, z + 3.65f);
    box(scene, "Roof", homes, Vec3(-31, 3.1f, z), Vec3(10, 0.2f, 8), paint("HouseRoof", Vec4(0.5f, 0.25f, 0.2f, 1)),
        Solid::Blocker);
  }
  buildBasementHatches(scene, homes);
}

}  // namespace

void buildWayPoints(engine::Scene& scene) {
  buildFamilyHouses(scene);
  SceneObject* root = scene.create("WayPoint").get();
  const Named points[] = {
      {"Spawn", Vec3(-92, 0, -22), 0},     // morning return points inside the gate
      {"Spawn2", Vec3(-100, 0, -24), 0},   // also where ordinary people are made, in a row to the right
      {"SpawnP", Vec3(-92, 0, -33), 0},    // the player's first arrival, on the road before the gate
      {"SpawnZ", Vec3(-180, 0, -100), 0},  // zombie arrivals, out in the west of the town
      {"SpawnZ2", Vec3(-30, 0, -150), 0},
      {"SpawnZ3", Vec3(-200, 0, -180), 0},
      // The player's person stands here in the top menu, 2.6 m in front of the menu's fixed camera.
      {"TopMenu", Vec3(-69.3f, 0, 21.96f), 260},
      {"home", Vec3(-38, 0, familyHouseZ(2)), 90},  // the player's own house door
      {"myDress", Vec3(-142, 0, 12), 0},            // the changing room
      {"nurse", Vec3(-120, 0, 27), 180},            // the nurse's places: her desk, the beds, the door
      {"nurse2", Vec3(-122, 0, 28.5f), 0},
      {"nurse3", Vec3(-118, 0, 28.5f), 0},
      {"nurse4", Vec3(-120, 0, 22.5f), 0},
      {"way", Vec3(-120, 0, 8), 0},  // free-time wander points: yard, corridor, gym, pool, road
      {"way2", Vec3(-115, 0, 19.5f), 0},
      {"way3", Vec3(-120, 0, -10), 0},
      {"way4", Vec3(-94, 0, -4), 0},
      {"way5", Vec3(-70, 0, -31), 0},
      {"shop2", Vec3(-100, 0, 23.5f), 180},     // in front of the school shop's counter
      {"mob3", Vec3(-60, 0, -60), 0},           // where the crowd appears
      {"game", Vec3(-141, kUpperFloor, 8), 0},  // the game room in the library wing
      // The move menu's places.
      {"pool", Vec3(-94, 0, -20), 0},         // the poolside
      {"karate", Vec3(-143, 0, -10), 0},      // the dojo in the west wing
      {"dress", Vec3(-143, 0, 10), 0},        // the dressing room
      {"teachers", Vec3(-133, 0, 21.5f), 0},  // the teacher room, before the desks
      {"Cafe", Vec3(-98, 0, -36), 180},      // the maid cafe's door
      {"Playground", Vec3(-45, 0, -22), 0},  // the park
      {"liftStart", Vec3(-225, 0, -24), 0},  // the foot of the chair lift, on the mountain
      {"liftGoal", Vec3(-225, 0, 51), 0},    // where the player's ride up ends
      // Where the ball-passing clubs gather: the yard by the tennis ball, and the gym by the basketball.
      {"tennis", Vec3(-108, 0, 4), 0},
      {"baske", Vec3(-122, 0, -11), 0},
  };
  for (const auto& p : points) marker(scene, p.name, root, p.at, p.yaw);
}

}  // namespace scene
