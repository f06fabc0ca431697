// A pet in a person's arms: held at a pose of its kind against the person's body, doing nothing,
// until it is put down at the person's feet.
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/animal.h"

namespace {

using engine::Vec3;

struct ArmsPose {
  Vec3 position;
  Vec3 angles;  // Euler, degrees
};
// By kind: cat, goat, dog.
const ArmsPose kInArms[] = {
    {{0.172f, 1.134f, 0.093f}, {0, -30.386f, 0}},
    {{-0.273f, 0.62f, 0.106f}, {1.991f, 91.9f, 5.588f}},
    {{0.014f, 0.82f, 0.068f}, {-3.97f, 85.7f, 14.89f}},
};

}  // namespace

void animal::carry(int no2) {
  Character* person = Main::personAt(no2);
  const auto body = Main::objectAt(no2);
  if (!person || !body) {
    engine::log::warn("animal: nobody " + std::to_string(no2) + " to carry the pet");
    return;
  }
  showIdle();
  person->dakkoAnimal = this;
  wait = true;
  transform().setParent(&body->transform(), false);
  const ArmsPose& pose = kInArms[type >= catKind && type <= dogKind ? type : catKind];
  transform().setLocalPosition(pose.position);
  transform().setLocalRotation(engine::euler(pose.angles));
  person->isDakko = people::carriedPet;
}

void animal::drop(int no2) {
  transform().setParent(nullptr, true);
  wait = false;
  if (const auto body = Main::objectAt(no2)) transform().setPosition(body->transform().position());
}
