#include "game/items/attach_table.h"

#include "engine/scene/object.h"
#include "game/person/character.h"

bool usesSecondRig(const Character& c) { return c.model == 2 || c.model == 3; }

const Placement& placementFor(const AttachTable& table, std::string_view name, const Character& c) {
  const bool second = usesSecondRig(c);
  for (const AttachRow& row : table.rows) {
    if (row.name != name) continue;
    const Placement& cell = second                                                ? row.second
                            : (c.sex == 1 && row.standardMale.bone != Bone::none) ? row.standardMale
                                                                                  : row.standard;
    if (cell.bone != Bone::none) return cell;
    break;
  }
  return second ? table.secondDefault : table.standardDefault;
}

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

void placeUnder(engine::SceneObject& item, engine::SceneObject& holder, const engine::Vec3& position,
                const engine::Vec3& angles) {
  item.transform().setParent(&holder.transform(), true);
  item.transform().setLocalPosition(position);
  item.transform().setLocalEulerAngles(angles);
}
