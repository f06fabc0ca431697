// The avenue's town houses and the interiors the game puts into them. Each house is a closed shell
// (the player goes in and out by the door, which moves it through the wall) around a trigger that
// fills its inside: its `house` marker at the front, which the director numbers and residents stand
// before, carries that trigger. The interiors "room" and "room2" are made at the house's origin.
#include <string>

#include "engine/physics/colliders.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/house.h"

namespace scene {

namespace {

using engine::render::Primitive;

constexpr int kHousesPerSide = 12;
constexpr int kGlazedPerSide = 2;  // the houses nearest the main road have windows either side of the door
constexpr float kHalf = 4;         // a house is 8 m square
constexpr float kHeight = 6;       // to the roof
constexpr float kFront = 4.5f;     // the marker stands this far in front of the house's centre
// A house's marker stands this high above the ground at the house's front: the game puts the
// resident on the ground in front of it.
constexpr float kHouseMarkerHeight = 2.8f;
// The trigger fills the inside up to 2.6 m, short of the walls, so a step through the door leaves it.
const Vec3 kInside{7.6f, 2.6f, 7.6f};

void buildHouse(engine::Scene& scene, SceneObject* houses, int n, const Vec3& centre, float yaw, bool glazed,
                Material* walls, Material* roof, Material* door) {
  // The house's local +z faces the avenue.
  SceneObject* h = marker(scene, "House", houses, centre, yaw);
  RoomOpenings front;
  if (glazed) front.north = {glassWindow(-2.4f, 1.2f, 2.1f, "win"), glassWindow(2.4f, 1.2f, 2.1f, "win")};
  scene::walls(scene, "Wall", h, -kHalf, -kHalf, kHalf, kHalf, 0, kHeight, front, walls);
  box(scene, "roof", h, Vec3(0, kHeight + 0.5f, 0), Vec3(8.6f, 1, 8.6f), roof, Solid::Blocker);
  // The door faces into the house: entering puts the player 2 m along its forward.
  box(scene, "0door", h, Vec3(0, 1.1f, kHalf), Vec3(1.2f, 2.2f, 0.34f), door, Solid::Blocker, 180);
  SceneObject* m = marker(scene, "house" + std::to_string(n), h, Vec3(0, kHouseMarkerHeight, kFront));
  m->setTag("House");
  auto* trigger = m->addComponent<engine::BoxCollider>();
  trigger->setSize(kInside);
  trigger->setCentre(Vec3(0, kInside.y * 0.5f - kHouseMarkerHeight, -kFront));
  trigger->setTrigger(true);
  m->addComponent<house>();  // the director numbers the houses through it
}

// A bed or a sofa: its place, at the height the player lies or sits at, holds the drawn piece and the
// trigger the player touches to use it.
void furniture(engine::Scene& scene, SceneObject* room, const char* name, const char* touch, const Vec3& floor,
               const Vec3& size, float useHeight, Material* material) {
  SceneObject* place = marker(scene, std::string(name) + "Place", room, floor + Vec3(0, useHeight, 0));
  box(scene, name, place, Vec3(0, size.y * 0.5f - useHeight, 0), size, material, Solid::Blocker);
  reachTrigger(scene, touch, place, Vec3(0), size + Vec3(0.8f, 0.6f, 0.8f));
}

// An interior: furniture along the walls and a table in the middle, where the loot lands.
engine::Ref<SceneObject> room(engine::Scene& scene, const char* name, const Vec4& rug, bool bedLeft) {
  auto root = scene.create(name);
  SceneObject* r = root.get();
  const float side = bedLeft ? -1.f : 1.f;
  shape(scene, "rug", r, Primitive::Box, Vec3(0, 0.01f, 0), Vec3(4, 0.02f, 3), paint(std::string(name) + "Rug", rug));
  box(scene, "table", r, Vec3(0, 0.37f, 0), Vec3(1.2f, 0.74f, 0.8f), paint("RoomTable", Vec4(0.6f, 0.42f, 0.25f, 1)),
      Solid::Blocker);
  furniture(scene, r, "bed", "0bed", Vec3(side * 2.8f, 0, -2), Vec3(1.4f, 0.5f, 2.2f), 0.5f,
            paint("Bed", Vec4(0.85f, 0.85f, 0.95f, 1)));
  furniture(scene, r, "sofa", "0sofa", Vec3(-side * 2.9f, 0, 0), Vec3(0.9f, 0.8f, 2.2f), 0.45f,
            paint("Sofa", Vec4(0.5f, 0.3f, 0.3f, 1)));
  box(scene, "shelf", r, Vec3(0, 0.9f, -3.6f), Vec3(2.4f, 1.8f, 0.5f), paint("Shelf", Vec4(0.45f, 0.32f, 0.2f, 1)),
      Solid::Blocker);
  shape(scene, "lamp", r, Primitive::Sphere, Vec3(0, 3.2f, 0), Vec3(0.4f), paint("Lamp", Vec4(1, 0.95f, 0.7f, 1)));
  return root;
}

}  // namespace

void buildHouses(engine::Scene& scene, SceneObject* town) {
  Material* walls[] = {paint("HouseCream", Vec4(0.92f, 0.86f, 0.72f, 1)),
                       paint("HouseBlue", Vec4(0.6f, 0.7f, 0.85f, 1)), paint("HouseRose", Vec4(0.88f, 0.7f, 0.7f, 1))};
  Material* roof = paint("HouseRoof", Vec4(0.5f, 0.25f, 0.2f, 1));
  Material* door = paint("HouseDoor", Vec4(0.4f, 0.25f, 0.15f, 1));
  SceneObject* houses = marker(scene, "Houses", town, Vec3(0));
  for (int side = 0; side < 2; ++side) {
    // West side faces east onto the avenue, east side faces west.
    const float yaw = side == 0 ? 90.f : -90.f;
    const float centreX = side == 0 ? kAvenueX - 14 : kAvenueX + 14;
    for (int i = 0; i < kHousesPerSide; ++i) {
      const int n = side * kHousesPerSide + i;
      buildHouse(scene, houses, n, Vec3(centreX, 0, -45 - i * 12.0f), yaw, i < kGlazedPerSide, walls[n % 3], roof,
                 door);
    }
  }
}

void registerHouseTemplates() {
  engine::Templates::add("room", [](engine::Scene& s) { return room(s, "room", Vec4(0.7f, 0.2f, 0.2f, 1), true); });
  engine::Templates::add("room2", [](engine::Scene& s) { return room(s, "room2", Vec4(0.2f, 0.4f, 0.6f, 1), false); });
}

}  // namespace scene
