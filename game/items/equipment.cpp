// Putting accessories on a person's head. Worn things ride along kinematically and never push their
// wearer.
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

namespace {

// Hangs the object under the bone (the person's root while the bone is not bound) at the bone's origin.
void attachTo(engine::SceneObject& item, engine::SceneObject* bone, engine::SceneObject& person) {
  if (auto* rb = item.getComponent<engine::RigidBody>()) rb->setKinematic(true);
  engine::SceneObject& holder = bone ? *bone : person;
  item.transform().setParent(&holder.transform(), false);
  item.transform().setLocalPosition(engine::Vec3(0));
  item.transform().setLocalRotation(engine::kIdentity);
}

}  // namespace

void Character::AcceEquip(engine::SceneObject* acce) {
  if (acce) attachTo(*acce, playerHead.get(), object());
}

bool Character::wearNew(const std::string& templatePath) {
  auto made = engine::Templates::create(templatePath);
  if (!made) return false;
  removeCloneSuffix(made.get());
  AcceEquip(made.get());
  return true;
}
