// The furniture of the club places. The seats and way points themselves are the director's lists
// (director.cpp) and the free seats (school_grounds.cpp); what stands here is drawn only, so the
// nav mesh lets people walk up to every seat.
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

constexpr float kTableHeight = 0.74f;
constexpr float kMat = 0.02f;  // mats lie just above the floor

void buildLibrary(engine::Scene& scene, SceneObject* rooms) {
  Material* wood = paint("LibraryTable", Vec4(0.55f, 0.38f, 0.22f, 1));
  Material* shelf = paint("BookShelf", Vec4(0.45f, 0.3f, 0.2f, 1));
  SceneObject* library = marker(scene, "Library", rooms, Vec3(0));
  // One long table in front of each row of five chairs.
  for (int row = 0; row < kReadingChairs / 5; ++row) {
    const Vec3 first = readingChair(row * 5), last = readingChair(row * 5 + 4);
    const Vec3 centre = (first + last) * 0.5f + Vec3(0, kTableHeight / 2, 0.6f);
    box(scene, "table", library, centre, Vec3(last.x - first.x + 0.8f, kTableHeight, 0.6f), wood, Solid::None);
  }
  box(scene, "shelf", library, Vec3(-147.7f, kUpperFloor + 1, 3), Vec3(0.4f, 2, 6), shelf, Solid::None);
  // The committee member's counter by the door.
  box(scene, "counter", library, Vec3(-140, kUpperFloor + 0.5f, 15.7f), Vec3(1.6f, 1, 0.5f), wood, Solid::None);
}

void buildMusicCorner(engine::Scene& scene, SceneObject* rooms) {
  SceneObject* music = marker(scene, "MusicRoom", rooms, Vec3(0));
  box(scene, "piano", music, kPianoChair + Vec3(0, 0.6f, 0.8f), Vec3(1.5f, 1.2f, 0.5f),
      paint("Piano", Vec4(0.08f, 0.08f, 0.1f, 1)), Solid::None);
  box(scene, "stool", music, kPianoChair + Vec3(0, 0.22f, 0), Vec3(0.5f, 0.45f, 0.4f),
      paint("PianoStool", Vec4(0.2f, 0.15f, 0.12f, 1)), Solid::None);
}

void buildGameRoom(engine::Scene& scene, SceneObject* rooms) {
  Material* desk = paint("ComputerDesk", Vec4(0.75f, 0.75f, 0.78f, 1));
  Material* screen = paint("ComputerScreen", Vec4(0.15f, 0.35f, 0.6f, 1));
  SceneObject* game = marker(scene, "GameRoom", rooms, Vec3(0));
  for (int k = 0; k < kGameSeats; ++k) {
    const Vec3 seat = gameSeat(k);
    box(scene, "desk", game, seat + Vec3(0.7f, kTableHeight / 2, 0), Vec3(0.6f, kTableHeight, 1), desk, Solid::None);
    box(scene, "screen", game, seat + Vec3(0.85f, kTableHeight + 0.25f, 0), Vec3(0.05f, 0.4f, 0.6f), screen,
        Solid::None);
  }
}

void buildTeaRoom(engine::Scene& scene, SceneObject* rooms) {
  // The mats under the pupils' row (west of way point 22) and the teacher's place before them.
  const Vec3 row{-142.65f, kUpperFloor + kMat / 2, -5.4f};
  box(scene, "tatami", marker(scene, "TeaRoom", rooms, Vec3(0)), row, Vec3(8, kMat, 3.2f),
      paint("Tatami", Vec4(0.78f, 0.76f, 0.5f, 1)), Solid::None);
}

void buildDojo(engine::Scene& scene, SceneObject* rooms) {
  box(scene, "mat", marker(scene, "Dojo", rooms, Vec3(0)), Vec3(-143, kMat / 2, -10), Vec3(7, kMat, 7),
      paint("DojoMat", Vec4(0.35f, 0.5f, 0.75f, 1)), Solid::None);
}

void buildGarden(engine::Scene& scene, SceneObject* rooms) {
  Material* soil = paint("GardenSoil", Vec4(0.4f, 0.28f, 0.18f, 1));
  Material* leaves = paint("GardenLeaves", Vec4(0.3f, 0.6f, 0.25f, 1));
  SceneObject* garden = marker(scene, "Garden", rooms, Vec3(0));
  for (int i = 0; i < 3; ++i) {
    const Vec3 bed{-83 + i * 3.0f, 0.1f, -13};
    box(scene, "bed", garden, bed, Vec3(2, 0.2f, 1.2f), soil, Solid::None);
    box(scene, "plants", garden, bed + Vec3(0, 0.25f, 0), Vec3(1.8f, 0.3f, 1), leaves, Solid::None);
  }
}

}  // namespace

void buildClubRooms(engine::Scene& scene) {
  SceneObject* rooms = scene.create("ClubRooms").get();
  buildLibrary(scene, rooms);
  buildMusicCorner(scene, rooms);
  buildGameRoom(scene, rooms);
  buildTeaRoom(scene, rooms);
  buildDojo(scene, rooms);
  buildGarden(scene, rooms);
}

}  // namespace scene
