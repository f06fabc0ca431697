/*
 * Seats a crowd of animated figures around a fixed point and shows the frame rate while the camera
 * flies by keyboard. onStart sets the physics step, finds the camera, starts the frame counter and
 * then builds the crowd; onFrame just counts and flies. restoreRagDoll stands apart and is called
 * from neither.
 */
#include "game/devtools/crowd_test.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/danger/ragdoll_parts.h"
#include "game/devtools/frame_counter.h"

namespace {

constexpr float kPhysicsStep = 0.03f;
constexpr const char* kGhostTemplate = "Velmora/netGhost";
const engine::Vec3 kCrowdCentre{-63, 0.2f, 20};
constexpr float kCrowdSpread = 2;

}  // namespace

void test3::onStart() {
  // Set through engine::Time, so it is not limited to this object.
  engine::Time::setPhysicsStep(kPhysicsStep);
  // Our renderer casts no shadows, so "/Directional light" has none to switch off.
  auto* camera = engine::render::Camera::main();
  cam = camera ? &camera->object() : nullptr;
  // Prepares frameCount and nextTime, which countFrame goes on using every frame.
  devtools::startFrameCount(fpsText, frameCount, nextTime);
  seatCrowd();
}

void test3::seatCrowd() {
  if (!engine::Templates::has(kGhostTemplate)) {
    engine::log::warn(std::string("crowd test: no template ") + kGhostTemplate + "; the crowd is left out");
    return;
  }
  for (int i = 0; i < kGhosts; ++i) {
    auto ghost = engine::Templates::create(kGhostTemplate);
    if (!ghost) continue;
    std::string name = ghost->name();
    // 7 is the length of "(Clone)"; a name without that mark is kept whole.
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    ghost->setName(name);
    const float x = engine::Random::range(-kCrowdSpread, kCrowdSpread);
    const float z = engine::Random::range(-kCrowdSpread, kCrowdSpread);
    // Places x between -65 and -61 and z between 18 and 22, all at one height. Nothing keeps two
    // figures from overlapping.
    ghost->transform().setPositionAndRotation(kCrowdCentre + engine::Vec3(x, 0, z), engine::kIdentity);
    if (auto* anim = ghost->getComponent<engine::Animator>()) {
      anim->setEnabled(true);
      anim->setBool("SitDown", true);
    }
  }
}

void test3::onFrame() {
  devtools::countFrame(fpsText.get(), frameCount, nextTime, "{0:f1}fps");
  flyCamera();
}

void test3::flyCamera() {
  if (!cam) return;
  engine::Transform& t = cam->transform();
  // Scaled by the frame time, so the flight covers the same distance per second at any frame rate.
  // Opposite keys held together cancel out.
  const float step = speed * engine::Time::frameTime();
  if (engine::Input::held("a")) t.translate(-t.right() * step);
  if (engine::Input::held("d")) t.translate(t.right() * step);
  if (engine::Input::held("w")) t.translate(t.forward() * step);
  if (engine::Input::held("x")) t.translate(-t.forward() * step);
}

// A body on the target itself is optional; the rig switch below runs with or without it.
void test3::restoreRagDoll(engine::SceneObject& target, bool kinematic, bool trigger) {
  if (auto* rb = target.getComponent<engine::RigidBody>()) rb->setKinematic(kinematic);
  ragdoll::switchHipsRig(target, kinematic, trigger, ragDrag);
}
