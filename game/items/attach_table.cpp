/*
 * Finds where a carried item sits on a body and hangs it there. The lookup by item name, rig and
 * sex yields a bone with a local pose; the bone is then turned into a scene object, or a fallback
 * where it is unbound, and that object can serve as the holder the item is parented to. Nothing is
 * kept between calls.
 */
#include "game/items/attach_table.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/person/character.h"

bool usesSecondRig(const Character& c) { return c.model == 2 || c.model == 3; }

const Placement& placementFor(const AttachTable& table, std::string_view name, const Character& c) {
  const bool second = usesSecondRig(c);
  for (const AttachRow& row : table.rows) {
    if (row.name != name) continue;
    // The male column counts on the standard rig only; a man with model 2 or 3 takes the second
    // column.
    const Placement& cell = second                                                ? row.second
                            : (c.sex == 1 && row.standardMale.bone != Bone::none) ? row.standardMale
                                                                                  : row.standard;
    if (cell.bone != Bone::none) return cell;
    // The first row with the name decides: without a bone in its cell, the rig's default applies.
    break;
  }
  return second ? table.secondDefault : table.standardDefault;
}

namespace {

engine::SceneObject* boneOf(Character& c, Bone bone) {
  switch (bone) {
    case Bone::rightHand: return c.playerRightHand.get();
    case Bone::leftHand: return c.playerLeftHand.get();
    case Bone::torso: return c.playerTorso.get();
    case Bone::head: return c.playerHead.get();
    case Bone::none: break;
  }
  return nullptr;
}

}  // namespace

engine::SceneObject& boneOr(Character& c, Bone bone, engine::SceneObject& fallback, std::string_view operation,
                            std::string_view item) {
  if (engine::SceneObject* b = boneOf(c, bone)) return *b;
  const std::string who = std::to_string(c.no);
  engine::log::once(std::string(operation) + who, std::string(operation) + ": person " + who + " has no bone for " +
                                                      std::string(item) + "; it stays on " + fallback.name());
  return fallback;
}

void placeUnder(engine::SceneObject& item, engine::SceneObject& holder, const engine::Vec3& position,
                const engine::Vec3& angles) {
  item.transform().setParent(&holder.transform(), true);
  // The pose is relative to the holder, so it must follow the reparenting, which rewrites local
  // values to keep the world pose.
  item.transform().setLocalPosition(position);
  item.transform().setLocalEulerAngles(angles);
}
