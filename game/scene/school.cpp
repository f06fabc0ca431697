// The school building: a two-storey main wing (staff room, nurse, toilets, shop and entrance below,
// the six classrooms above) and a west wing (changing rooms below, library and council room above).
#include "engine/render/camera.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/wall_clock.h"
#include "game/world/store.h"

namespace scene {

namespace {

constexpr float kWestX = -148, kEastX = -88, kSouthZ = 18, kNorthZ = 30, kCorridorZ = 21;
constexpr float kWingSouthZ = -20, kWingEastX = -138;
constexpr float kRoof = 7.0f;

void slab(engine::Scene& scene, std::string name, SceneObject* parent, float x0, float z0, float x1, float z1,
          float top, Material* m, Solid solid) {
  box(scene, std::move(name), parent, Vec3((x0 + x1) / 2, top - 0.1f, (z0 + z1) / 2), Vec3(x1 - x0, 0.2f, z1 - z0), m,
      solid);
}

void buildShell(engine::Scene& scene, SceneObject* school) {
  Material* wallPaint = paint("SchoolWall", Vec4(0.93f, 0.9f, 0.82f, 1));
  Material* floorPaint = paint("SchoolFloor", Vec4(0.72f, 0.6f, 0.45f, 1));
  Material* roofPaint = paint("SchoolRoof", Vec4(0.45f, 0.5f, 0.55f, 1));
  SceneObject* shell = marker(scene, "Building", school, Vec3(0));

  // Main wing, ground floor: entrance at the east end, a yard door and the door into the west wing,
  // and windows from the corridor onto the yard.
  walls(scene, "Wall", shell, kWestX, kSouthZ, kEastX, kNorthZ, 0, kStoreyWall,
        {.south = {{-92, 3.0f},
                   {-130, 2.0f},
                   {-142, 2.0f},
                   glassWindow(-134, 1.4f, 2.1f, "win"),
                   glassWindow(-122, 1.4f, 2.1f, "win"),
                   glassWindow(-110, 1.4f, 2.1f, "win"),
                   glassWindow(-98, 1.4f, 2.1f, "win")}},
        wallPaint);
  // The school's own clock over the entrance, facing the gate.
  wallClock(scene, "Clock", school, Vec3(-92, 5.2f, kSouthZ - 0.15f), 180, 0.6f);
  // Corridor wall with one door per room (staff room, nurse, girls', boys', shop, locker hall).
  wall(scene, "Wall", shell, Vec3(-140, 0, kCorridorZ), Vec3(kEastX, 0, kCorridorZ), kStoreyWall,
       {{-132}, {-120}, {-113}, {-107}, {-100}, {-92, 6.0f}}, wallPaint);
  for (float x : {-140.f, -124.f, -116.f, -110.f, -104.f, -96.f})
    wall(scene, "Wall", shell, Vec3(x, 0, kCorridorZ), Vec3(x, 0, kNorthZ), kStoreyWall, {}, wallPaint);

  // Upper floor: the stair ramp climbs along the west wall onto a landing; the wing is reached
  // through a door in the south wall.
  slab(scene, "Floor2", shell, -144, kSouthZ, kEastX, kNorthZ, kUpperFloor, floorPaint, Solid::Walkable);
  slab(scene, "Floor2", shell, kWestX, 28, -144, kNorthZ, kUpperFloor, floorPaint, Solid::Walkable);
  ramp(scene, "Stairs", shell, Vec3(-146, 0, 20), 4, 8, kUpperFloor, 0, floorPaint);
  // The upper corridor has big windows over the yard's.
  walls(scene, "Wall", shell, kWestX, kSouthZ, kEastX, kNorthZ, kUpperFloor, kStoreyWall,
        {.south = {{-142, 2.0f},
                   glassWindow(-134, 2.4f, 2.4f, "bigWin"),
                   glassWindow(-122, 2.4f, 2.4f, "bigWin"),
                   glassWindow(-110, 2.4f, 2.4f, "bigWin"),
                   glassWindow(-98, 2.4f, 2.4f, "bigWin")}},
        wallPaint);
  slab(scene, "Roof", shell, kWestX, kSouthZ, kEastX, kNorthZ, kRoof, roofPaint, Solid::Blocker);

  // West wing: girls' changing room to the north, boys' to the south, doors to the yard.
  walls(scene, "Wall", shell, kWestX, kWingSouthZ, kWingEastX, kSouthZ, 0, kStoreyWall,
        {.north = {{-142, 2.0f}}, .east = {{8}, {-10}}}, wallPaint);
  wall(scene, "Wall", shell, Vec3(kWestX, 0, -1), Vec3(kWingEastX, 0, -1), kStoreyWall, {}, wallPaint);
  slab(scene, "Floor2", shell, kWestX, kWingSouthZ, kWingEastX, kSouthZ, kUpperFloor, floorPaint, Solid::Walkable);
  walls(scene, "Wall", shell, kWestX, kWingSouthZ, kWingEastX, kSouthZ, kUpperFloor, kStoreyWall,
        {.north = {{-142, 2.0f}}}, wallPaint);
  wall(scene, "Wall", shell, Vec3(kWestX, kUpperFloor, -2), Vec3(kWingEastX, kUpperFloor, -2), kStoreyWall, {{-143}},
       wallPaint);
  slab(scene, "Roof", shell, kWestX, kWingSouthZ, kWingEastX, kSouthZ, kRoof, roofPaint, Solid::Blocker);
}

void buildStaffRoom(engine::Scene& scene, SceneObject* school) {
  // Eight fixed chairs: the six class teachers', the principal's (6) and the lecturer's (7).
  SceneObject* room = marker(scene, "TeacherRoom", school, Vec3(0));
  Material* desk = paint("StaffDesk", Vec4(0.5f, 0.38f, 0.26f, 1));
  for (int i = 0; i < 8; ++i) {
    const float x = -138 + (i % 4) * 3.5f, z = i < 4 ? 23.5f : 27.5f;
    box(scene, "StaffDesk", room, Vec3(x, 0.37f, z + 0.7f), Vec3(1.2f, 0.74f, 0.6f), desk, Solid::Blocker);
    marker(scene, numbered("Chair", i), room, Vec3(x, 0, z), 0);
  }
}

void buildServiceRooms(engine::Scene& scene, SceneObject* school) {
  Material* porcelain = paint("Porcelain", Vec4(0.95f, 0.95f, 0.97f, 1));
  Material* counter = paint("ShopCounter", Vec4(0.8f, 0.55f, 0.3f, 1));

  // Girls' stalls 1 and 2 and the mirror; the boys' places belong to the spot registry.
  SceneObject* toilet = marker(scene, "Toilet", school, Vec3(0));
  marker(scene, "Toilet01", toilet, Vec3(-115, 0, 28.5f), 180);
  marker(scene, "Toilet02", toilet, Vec3(-113, 0, 28.5f), 180);
  marker(scene, "Toilet03", toilet, Vec3(-111, 0, 28.5f), 180);
  for (float x : {-115.f, -113.f, -111.f})
    box(scene, "toilet", toilet, Vec3(x, 0.2f, 29.4f), Vec3(0.5f, 0.4f, 0.6f), porcelain, Solid::None);
  // The player's mirror view starts switched off.
  SceneObject* mirror = marker(scene, "MirrorCamera", toilet, Vec3(-114, 1.6f, 22), 0);
  mirror->addComponent<engine::render::Camera>()->setEnabled(false);

  // The school shop: the counter the player buys at and the clerk's seat behind it.
  box(scene, "shop2", school, Vec3(-100, 0.5f, 25), Vec3(3, 1, 0.8f), counter, Solid::Blocker)->addComponent<Store>();
  marker(scene, "shopChair", school, Vec3(-100, 0, 27), 180);
  // What the player sees of the shop: a stool under the clerk's seat and the food on show along the
  // counter (drawn only: the counter itself sells).
  box(scene, "ShopStool", school, Vec3(-100, 0.22f, 27.15f), Vec3(0.45f, 0.44f, 0.45f),
      paint("ShopStool", Vec4(0.45f, 0.33f, 0.22f, 1)), Solid::None);
  const struct {
    const char* name;
    float x;
    Vec3 size;
    Vec4 colour;
  } onShow[] = {{"ShopBread", -101.1f, {0.3f, 0.12f, 0.2f}, {0.85f, 0.65f, 0.35f, 1}},
                {"ShopRiceBalls", -100.6f, {0.25f, 0.1f, 0.18f}, {0.95f, 0.9f, 0.8f, 1}},
                {"ShopWater", -100.1f, {0.08f, 0.22f, 0.08f}, {0.3f, 0.55f, 0.9f, 1}},
                {"ShopJuice", -99.85f, {0.08f, 0.22f, 0.08f}, {0.9f, 0.35f, 0.3f, 1}},
                {"ShopLunchBox", -99.3f, {0.35f, 0.08f, 0.25f}, {0.6f, 0.8f, 0.4f, 1}}};
  for (const auto& g : onShow)
    box(scene, g.name, school, Vec3(g.x, 1 + g.size.y / 2, 25), g.size, paint(g.name, g.colour), Solid::None);
}

}  // namespace

void buildSchool(engine::Scene& scene) {
  SceneObject* school = scene.create("School").get();
  buildShell(scene, school);
  buildStaffRoom(scene, school);
  buildServiceRooms(scene, school);
}

}  // namespace scene
