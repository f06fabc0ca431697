/*
 * Finds a person's hip and torso bones and the rigid bodies that move them. A bound bone wins;
 * failing that, the model is searched by name, and null comes back when nothing matches. The body
 * lookups build on the bone lookups, so they inherit both the fallback and the null.
 */
#include "game/danger/body_bones.h"

#include <initializer_list>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/person/character.h"

namespace {

engine::SceneObject* firstNamed(Character& c, std::initializer_list<const char*> names) {
  engine::SceneObject* root = c.mecanim ? c.mecanim.get() : &c.object();
  // The order of the list decides, not the place in the hierarchy: a later name is tried only when
  // the earlier ones are absent.
  for (const char* name : names)
    if (auto* bone = engine::findDeepByName(root, name)) return bone;
  return nullptr;
}

engine::RigidBody* bodyOf(engine::SceneObject* bone) {
  if (!bone) return nullptr;
  if (auto* rb = bone->getComponent<engine::RigidBody>()) return rb;
  auto* parent = bone->transform().parent();
  return parent ? parent->object().getComponent<engine::RigidBody>() : nullptr;
}

}  // namespace

engine::SceneObject* hipBone(Character& c) {
  if (c.playerHipmaster) return c.playerHipmaster.get();
  return firstNamed(c, {"Hips", "Root_M", "joint_HipMaster"});
}

engine::SceneObject* torsoBone(Character& c) {
  if (c.playerTorso) return c.playerTorso.get();
  return firstNamed(c, {"Spine1_M", "joint_Torso", "Spine"});
}

engine::RigidBody* hipBody(Character& c) { return bodyOf(hipBone(c)); }

engine::RigidBody* torsoBody(Character& c) {
  engine::RigidBody* torso = bodyOf(torsoBone(c));
  return torso == hipBody(c) ? nullptr : torso;
}
