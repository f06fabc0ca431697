#pragma once
// Where a carried item sits on a body: a bone and a local pose per item name, with a column for each of
// the two body rigs (models 0 and 1 share the standard rig, models 2 and 3 the second one).
#include <span>
#include <string_view>

#include "engine/core/math.h"

class Character;
namespace engine {
class SceneObject;
}

enum class Bone { none, rightHand, leftHand, torso, head };

struct Placement {
  Bone bone = Bone::none;  // none: the column has no row for the name, so its default row applies
  engine::Vec3 position{0};
  engine::Vec3 angles{0};  // Euler angles in degrees
};

struct AttachRow {
  std::string_view name;
  Placement standard;
  Placement second;
  Placement standardMale{};  // none: males of the standard rig sit as the females do
};

struct AttachTable {
  std::span<const AttachRow> rows;
  Placement standardDefault;
  Placement secondDefault;
};

bool usesSecondRig(const Character& c);
// The placement of the item name on this person's rig and sex; names are compared exactly.
const Placement& placementFor(const AttachTable& table, std::string_view name, const Character& c);
// The person's bone; while it is unbound, `fallback`, with a log line naming the operation and item.
engine::SceneObject& boneOr(Character& c, Bone bone, engine::SceneObject& fallback, std::string_view operation,
                            std::string_view item);
// Gives the item to `holder` keeping its world pose, then sets its local position and angles.
void placeUnder(engine::SceneObject& item, engine::SceneObject& holder, const engine::Vec3& position,
                const engine::Vec3& angles);
