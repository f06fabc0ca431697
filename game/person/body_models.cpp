/*
 * Chooses a model pair by sex and body model, and binds whichever child of a pair the body holds.
 */
#include "game/person/body_models.h"

#include "game/person/person_parts.h"

namespace body_models {

// Body model matters for sex 0 only: (1, 5) gives kBoy, (0, 2) gives null.
const Model* humanModel(int sex, int bodyModel) {
  if (sex == 0 && bodyModel == 0) return &kGirl0;
  if (sex == 0 && bodyModel == 1) return &kGirl1;
  if (sex == 1) return &kBoy;
  return nullptr;
}

void fillModel(engine::Ref<engine::SceneObject>& field, engine::SceneObject* body, const Model& model, First first) {
  const bool animatedFirst = first == First::animated;
  fillOnce(field, body, animatedFirst ? model.animated : model.ragdoll);
  fillOnce(field, body, animatedFirst ? model.ragdoll : model.animated);
}

}  // namespace body_models
