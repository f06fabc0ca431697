// The school's automatic doors: the sliding double door of the entrance, the swing door of the
// nurse's room and the double swing door of the locker hall. The leaves are drawn only; the doorways
// stay open to walking, and each door's trigger fills its doorway.
#include <cmath>
#include <string>

#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/door_open.h"

namespace scene {

namespace {

constexpr float kLeafHeight = 2.4f;

SceneObject* trigger(engine::Scene& scene, const char* name, SceneObject* school, const Vec3& doorway, float width) {
  return box(scene, name, school, doorway + Vec3(0, kLeafHeight * 0.5f, 0), Vec3(width, kLeafHeight, 2.4f), nullptr,
             Solid::Trigger);
}

// A sliding leaf closed at local x = 0 of its holder; the holder turns it so that opening (its local
// -x for the right leaf, +x for the left one) moves it away from the middle.
SceneObject* slidingLeaf(engine::Scene& scene, const char* name, SceneObject* door, const Vec3& closed, float width,
                         Material* glass) {
  SceneObject* holder = marker(scene, std::string(name) + "Rail", door, closed, 180);
  SceneObject* leaf = marker(scene, name, holder, Vec3(0));
  shape(scene, "glass", leaf, engine::render::Primitive::Box, Vec3(0, kLeafHeight * 0.5f, 0),
        Vec3(width, kLeafHeight, 0.05f), glass);
  return leaf;
}

// A swing leaf turning about its hinge; `reach` is where the leaf's far edge lies along the hinge's x.
SceneObject* swingLeaf(engine::Scene& scene, const char* name, SceneObject* door, const Vec3& hinge, float reach,
                       Material* wood) {
  SceneObject* pivot = marker(scene, name, door, hinge);
  shape(scene, "leaf", pivot, engine::render::Primitive::Box, Vec3(reach * 0.5f, kLeafHeight * 0.5f, 0),
        Vec3(std::abs(reach), kLeafHeight, 0.05f), wood);
  return pivot;
}

}  // namespace

void buildSchoolDoors(engine::Scene& scene) {
  SceneObject* school = scene.find("/School").get();
  Material* glass = paint("DoorGlass", Vec4(0.7f, 0.85f, 0.9f, 0.6f));
  Material* wood = paint("DoorWood", Vec4(0.65f, 0.5f, 0.35f, 1));

  const Vec3 entrance(-92, 0, 18);
  auto* sliding = trigger(scene, "EntranceDoor", school, entrance, 3)->addComponent<DoorOpen>();
  SceneObject* slidingDoor = marker(scene, "EntranceLeaves", school, entrance);
  sliding->doorR = slidingLeaf(scene, "doorR", slidingDoor, Vec3(0.75f, 0, 0), 1.5f, glass);
  sliding->doorL = slidingLeaf(scene, "doorL", slidingDoor, Vec3(-0.75f, 0, 0), 1.5f, glass);

  const Vec3 nurse(-120, 0, 21);
  auto* single = trigger(scene, "NurseDoor", school, nurse, 1.6f)->addComponent<DoorOpen2>();
  single->door = swingLeaf(scene, "door", school, nurse - Vec3(0.8f, 0, 0), 1.6f, wood);
  single->openAngle = 90;
  single->closeAngle = 0;

  const Vec3 lockerHall(-92, 0, 21);
  auto* pair = trigger(scene, "LockerHallDoor", school, lockerHall, 6)->addComponent<DoorOpen3>();
  pair->doorL = swingLeaf(scene, "doorL", school, lockerHall - Vec3(3, 0, 0), 3, wood);
  pair->doorR = swingLeaf(scene, "doorR", school, lockerHall + Vec3(3, 0, 0), -3, wood);
  pair->openAngle = 90;
  pair->closeAngle = 0;
}

}  // namespace scene
