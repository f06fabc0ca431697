// The six classrooms upstairs: eight seats and the teacher's place each, the blackboard, and the
// wall clock whose hands the director turns.
#include <string>

#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/wall_clock.h"

namespace scene {

namespace {

constexpr int kClasses = 6;
constexpr int kSeatsPerClass = 8;
constexpr float kFirstX = -140, kRoomWidth = 52.0f / kClasses, kCorridorZ = 21, kNorthZ = 30;
// The seat anchors are scaled so that the furniture templates, built at 5 times the anchor's scale,
// come out at their real size.
constexpr float kAnchorScale = 0.2f;

void buildRoom(engine::Scene& scene, int k, SceneObject* seats, SceneObject* shells) {
  const float x0 = kFirstX + k * kRoomWidth, y = kUpperFloor;
  Material* wallPaint = paint("ClassWall", Vec4(0.9f, 0.88f, 0.8f, 1));
  Material* board = paint("Blackboard", Vec4(0.12f, 0.3f, 0.2f, 1));

  SceneObject* shell = marker(scene, "CLASSROOM2", shells, Vec3(0));
  wall(scene, "Wall", shell, Vec3(x0, y, kCorridorZ), Vec3(x0 + kRoomWidth, y, kCorridorZ), kStoreyWall,
       {{x0 + 1.5f}, {x0 + kRoomWidth - 1.5f}}, wallPaint);
  if (k > 0) wall(scene, "Wall", shell, Vec3(x0, y, kCorridorZ), Vec3(x0, y, kNorthZ), kStoreyWall, {}, wallPaint);
  // The blackboard is on the west wall, so the class faces west.
  box(scene, "BlackBoard", shell, Vec3(x0 + 0.15f, y + 1.5f, 25.5f), Vec3(0.05f, 1.2f, 4), board, Solid::None);
  wallClock(scene, "clock01", shell, Vec3(x0 + 0.15f, y + 2.6f, 28), 90, 0.2f);

  // Seats: the teacher's place stands at the blackboard; students sit in two columns of four.
  SceneObject* room = marker(scene, numbered("ClassRoom", k), seats, Vec3(0));
  marker(scene, "Teacher", room, Vec3(x0 + 1.3f, y, 25.5f), 90)->transform().setLocalScale(Vec3(kAnchorScale));
  for (int j = 0; j < kSeatsPerClass; ++j) {
    const float x = x0 + 3.6f + (j / 4) * 2.4f, z = 22.8f + (j % 4) * 1.8f;
    marker(scene, numbered("Chair", j), room, Vec3(x, y, z), -90)->transform().setLocalScale(Vec3(kAnchorScale));
  }
}

}  // namespace

void buildClassrooms(engine::Scene& scene) {
  SceneObject* school = scene.find("/School").get();
  SceneObject* shells = scene.create("CLASSROOMS").get();
  for (int k = 0; k < kClasses; ++k) buildRoom(scene, k, school, shells);
}

}  // namespace scene
