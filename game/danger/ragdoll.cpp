// Switching a person between its animated body and its physics ragdoll.
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"

// flag true: animated and kinematic; false: the bones fall under physics. flag2 makes the bone
// colliders triggers so that a limp body does not snag on others.
void Character::restoreRagDoll(int no2, bool flag, bool flag2) {
  Character* person = Main::personAt(no2);
  if (!person) return;
  Character& c = *person;
  if (c.rb) c.rb->setKinematic(flag);
  for (auto* sprite : {c.SmileImage.get(), c.NamidaImage.get(), c.WarnImage.get()})
    if (sprite) sprite->setEnabled(false);
  engine::SceneObject& body = c.mecanim ? *c.mecanim : c.object();
  if (auto* animator = body.getComponentInChildren<engine::Animator>(true)) animator->setEnabled(flag);
  for (auto* bone : body.getComponentsInChildren<engine::RigidBody>(true)) {
    if (bone == c.rb.get()) continue;
    bone->setKinematic(flag);
    for (auto* col : bone->object().getComponents<engine::Collider>()) col->setTrigger(flag2);
  }
  c.isNoRagDoll = flag;
}
