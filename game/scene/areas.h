#pragma once
// The areas of the world, each built by its own file; buildWorld calls them in this order.
#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace scene {

// Where the school and the town stand (world metres; y is up).
inline constexpr float kUpperFloor = 3.5f;  // the classrooms' floor
inline constexpr float kStoreyWall = 3.3f;  // a storey's walls end under the next floor slab
inline const engine::Vec3 kGate{-92, 0, -28};
// The four family houses (persons 0 to 3) stand in a row east of the avenue.
inline float familyHouseZ(int k) { return -46.0f - k * 12.0f; }
inline constexpr int kDynamiteSticks = 5;  // "/Dynamites", the director's dynamite list

void buildGround(engine::Scene& scene);
void buildSchool(engine::Scene& scene);
void buildClassrooms(engine::Scene& scene);
void buildLockers(engine::Scene& scene);
void buildSchoolGrounds(engine::Scene& scene);
void buildTown(engine::Scene& scene);
// The street lamps tagged "LIGHT"; "/SCHOOL_ALL/Fence2" and "/Fence2", where the fences are laid.
void buildOutdoorFixtures(engine::Scene& scene);
void buildLookAtModels(engine::Scene& scene);  // "/LookAtModels": figures that only turn their heads
void buildSea(engine::Scene& scene);
void buildShootingRange(engine::Scene& scene);  // "/ShootingRange": the walled yard of the gunman
void buildWayPoints(engine::Scene& scene);
void buildDirector(engine::Scene& scene);
void buildStage(engine::Scene& scene);
// Adds the director to "/Main" once everything else is built.
void startDirector(engine::Scene& scene);

}  // namespace scene
