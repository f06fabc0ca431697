// Shoe lockers at the entrance (one per class, the staff's as number 8) and the changing-room
// lockers of the west wing. A door's closed pose is its locker's own (local zero): the game opens
// a door by moving it and closes it by putting it back there.
#include <string>

#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

constexpr int kShoeDoors = 8;
constexpr int kGirlsLockers = 69;  // one per person number a girl can have, numbered from 1
constexpr int kBoysLockers = 7;

SceneObject* cabinet(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& at, float yaw,
                     const Vec3& size, Material* body) {
  SceneObject* c = marker(scene, std::move(name), parent, at, yaw);
  box(scene, "body", c, Vec3(0, size.y / 2, -size.z / 2), size, body, Solid::Blocker);
  return c;
}

SceneObject* door(engine::Scene& scene, std::string name, SceneObject* cabinet, const Vec3& panelAt,
                  const Vec3& panelSize, Material* m) {
  SceneObject* d = marker(scene, std::move(name), cabinet, Vec3(0));
  box(scene, "panel", d, panelAt, panelSize, m, Solid::None);
  return d;
}

}  // namespace

void buildLockers(engine::Scene& scene) {
  Material* steel = paint("LockerSteel", Vec4(0.55f, 0.62f, 0.7f, 1));
  Material* doorPaint = paint("LockerDoor", Vec4(0.65f, 0.72f, 0.8f, 1));
  SceneObject* all = scene.find("/SCHOOL_ALL").get();
  if (!all) all = scene.create("SCHOOL_ALL").get();

  // Shoe lockers along the locker hall's north wall, facing the hall.
  SceneObject* equip = marker(scene, "SCHOOL_EQUIP", all, Vec3(0));
  const int shoeLockers[] = {0, 1, 2, 3, 4, 5, 8};
  for (int i = 0; i < 7; ++i) {
    const int n = shoeLockers[i];
    SceneObject* c = cabinet(scene, "shoesLocker (" + std::to_string(n) + ")", equip, Vec3(-95.4f + i * 1.1f, 0, 29.7f),
                             180, Vec3(1.0f, 1.8f, 0.4f), steel);
    for (int d = 1; d <= kShoeDoors; ++d)
      door(scene, "door" + std::to_string(d), c,
           Vec3(-0.375f + ((d - 1) % 4) * 0.25f, 0.5f + ((d - 1) / 4) * 0.7f, 0.01f), Vec3(0.23f, 0.6f, 0.02f),
           doorPaint);
  }

  // Girls' changing lockers: a row on the west wall and an island row, both facing east, with room
  // to walk round the island's ends.
  SceneObject* girls = marker(scene, "lockers", all, Vec3(0));
  for (int n = 1; n <= kGirlsLockers; ++n) {
    const int row = (n - 1) / 35, col = (n - 1) % 35;
    const Vec3 at = row == 0 ? Vec3(-147.7f, 0, 0.2f + col * 0.4f) : Vec3(-143.5f, 0, 2.2f + col * 0.4f);
    SceneObject* c = cabinet(scene, "locker" + std::to_string(n), girls, at, 90, Vec3(0.38f, 1.8f, 0.5f), steel);
    door(scene, "door", c, Vec3(0, 0.9f, 0.01f), Vec3(0.36f, 1.7f, 0.02f), doorPaint);
  }
  // Boys' lockers in the southern room.
  SceneObject* boys = marker(scene, "Menslockers", all, Vec3(0));
  for (int n = 1; n <= kBoysLockers; ++n) {
    SceneObject* c = cabinet(scene, "locker" + std::to_string(n), boys, Vec3(-147.7f, 0, -18 + n * 0.6f), 90,
                             Vec3(0.55f, 1.8f, 0.5f), steel);
    door(scene, "door", c, Vec3(0, 0.9f, 0.01f), Vec3(0.5f, 1.7f, 0.02f), doorPaint);
  }
}

}  // namespace scene
