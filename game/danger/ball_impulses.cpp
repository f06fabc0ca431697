// The scene's three balls, struck by a person: the fist, the kick and the basketball's bounce pass. Each
// blow stands a crouching person up.
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

void strike(Character& c, const Character::ObjectRef& ball, const Vec3& impulse) {
  if (c.main) c.playSound(c.main->se27);
  if (auto* rb = ball ? ball->getComponent<engine::RigidBody>() : nullptr)
    rb->addForce(impulse, engine::ForceMode::Impulse);
  c.isCrouch = false;
}

// A whole number from lo to hi, both included.
float draw(int lo, int hi) { return static_cast<float>(engine::Random::range(lo, hi + 1)); }

}  // namespace

void Character::punch() { strike(*this, ball2, transform().forward() * draw(13, 17)); }

void Character::kick() { strike(*this, ball, transform().forward() * draw(5, 7) + engine::vec3::up * draw(1, 3)); }

void Character::kick2() { strike(*this, ball3, transform().forward() * 3.0f + engine::vec3::up * draw(2, 5)); }

void Character::punchSound() {
  if (main) playSound(main->se27);
}
