// Throwing the dead body the player drags: the player stands up, swings, and a moment later lets the
// body go with a shove forward and upward on its hips and torso.
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kSwing = 0.4f;       // seconds from the swing to the release
constexpr float kForwardPush = 170;  // impulse along the thrower's facing
constexpr float kUpwardPush = 60;

void push(const engine::Ref<engine::SceneObject>& bone, engine::Vec3 impulse) {
  if (!bone) return;
  if (auto* rb = bone->getComponent<engine::RigidBody>()) rb->addForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace

engine::Routine Character::BodyThrow() {
  if (isDrag < 0) co_return;
  isCrouch = false;
  if (anim) anim->setBool("Crouch", false);
  co_await engine::nextFrame();
  if (anim) anim->setTrigger("Swing3");
  co_await engine::nextFrame();
  co_await engine::waitSeconds(kSwing);
  if (isDrag < 0) co_return;

  const int body = isDrag;
  dragDisConnect(body);
  if (Character* thrown = Main::personAt(body)) {
    const engine::Vec3 impulse = transform().forward() * kForwardPush + engine::vec3::up * kUpwardPush;
    push(thrown->playerHipmaster, impulse);
    push(thrown->playerTorso, impulse);
  }
  isDrag = -1;
}
