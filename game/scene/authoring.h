#pragma once
// Small helpers every area of the world is authored with: boxes with their collider and renderer,
// empty markers, and walls that leave doorways open.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace scene {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using engine::render::Material;

// What a box is for the physics and the nav mesh.
enum class Solid {
  None,      // drawn only
  Walkable,  // a static collider people walk on (floors, stairs, roads)
  Blocker,   // a static collider the nav mesh keeps people out of (walls, roofs, furniture)
  Trigger,   // a static trigger (zones)
};

// The shared material of that name, made with the colour the first time.
Material* paint(std::string_view name, const Vec4& colour);

// An empty object at a local pose: area roots, way points, seats and anchors.
SceneObject* marker(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& position,
                    float yawDegrees = 0);

// A box of the given size centred at `centre` (local to the parent), turned by yaw about its centre.
SceneObject* box(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& centre, const Vec3& size,
                 Material* material, Solid solid, float yawDegrees = 0);

// An invisible trigger box that only the player's pick-up sensor meets, of the given size at a local
// position, its box centred at `centre` from there.
SceneObject* reachTrigger(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& position,
                          const Vec3& size, const Vec3& centre = Vec3(0));

// A drawn primitive with no collider (body parts, props, signs).
SceneObject* shape(engine::Scene& scene, std::string name, SceneObject* parent, engine::render::Primitive kind,
                   const Vec3& position, const Vec3& scale, Material* material);

// A ramp (walkable) rising `rise` metres over its length along its local +z, starting at `foot`.
SceneObject* ramp(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& foot, float width,
                  float length, float rise, float yawDegrees, Material* material);

// A gap in a wall: where its centre is along the wall, how wide, and from which height to which above
// the wall's foot. A door's gap starts at the floor; a window's starts at its sill and holds a pane of
// glass of the given name ("win" or "bigWin", the names shots and blows break).
struct Opening {
  float at;
  float width = 1.6f;
  float sill = 0;
  float head = 2.4f;
  const char* pane = nullptr;
};

// A window with its pane, its sill 1.1 m above the wall's foot: a weapon carried low passes under the
// glass, and only a swing raises it into the pane.
inline Opening glassWindow(float at, float width, float head, const char* pane) {
  return {.at = at, .width = width, .sill = 1.1f, .head = head, .pane = pane};
}

// A straight wall from `from` to `to` along x or along z (the floor points), `height` tall, cut
// around the openings (which keep a lintel above their head, and a window its sill and pane).
void wall(engine::Scene& scene, std::string_view name, SceneObject* parent, const Vec3& from, const Vec3& to,
          float height, const std::vector<Opening>& openings, Material* material);

// Four walls around the floor rectangle [x0, x1] x [z0, z1] at floor height y, with openings in the
// south (z0), north (z1), west (x0) and east (x1) sides.
struct RoomOpenings {
  std::vector<Opening> south{}, north{}, west{}, east{};
};
void walls(engine::Scene& scene, std::string_view name, SceneObject* parent, float x0, float z0, float x1, float z1,
           float y, float height, const RoomOpenings& openings, Material* material);

// "Name (i)" for i above 0 and "Name" for 0: the editor's naming of copies that the game relies on.
std::string numbered(std::string_view name, int i);

// People's bodies stand on a layer of their own, outside mask 1, so sight lines cast between heads
// against mask 1 see the world and not the bodies they start and end in.
inline constexpr int kPersonLayer = 8;
void setLayerDeep(SceneObject& object, int layer);
// The player's pick-up sensor meets things, never people's own bodies.
inline constexpr int kItemSensorLayer = 9;
// The zone sensor on every person meets only what is on the zone layer: no shot or blow takes it for
// a body part, and a person passing desks, chairs and floors costs the contact tracking nothing.
inline constexpr int kZoneSensorLayer = 10;
// Bullets, flames and rockets.
inline constexpr int kShotLayer = 11;
// What the zone sensor reacts to: the land mines.
inline constexpr int kZoneLayer = 12;
// The named zones (toilets, pool, batter's box ...): only the zone sensor meets them, so shots, thrown
// things and bodies pass through.
inline constexpr int kZoneAreaLayer = 13;
// The batting ball, its field's zones and the bat: they meet only each other.
inline constexpr int kBallGameLayer = 14;
// The ski boards people ride down the slope: they carry their riders, so they never meet bodies.
inline constexpr int kSkiBoardLayer = 15;
// What the player reaches for (a desk, a bed, a swing): only the pick-up sensor meets it, so the many
// desks cost the contact tracking nothing.
inline constexpr int kReachLayer = 16;

}  // namespace scene
