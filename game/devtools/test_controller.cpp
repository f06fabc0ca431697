/*
 * Drives a doll from the stick and joystick buttons: each frame walks first, then handles crouch,
 * swing and the nav mesh probe. The agent and camera are fetched on creation, and the face bones
 * and animator on start, where the body is also put into its kinematic state. Without an animator
 * the doll still moves, without a camera it stays put, and without an agent the probe logs
 * nothing.
 */
#include "game/devtools/test_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/danger/ragdoll_parts.h"

namespace Velmora {

using engine::Input;
using engine::Vec3;

namespace {
constexpr int kProbes = 50;
constexpr float kProbeReach = 5;
constexpr int kProbeAreas = 1;
constexpr float kSpeedPerStick = 12;

const char* platformBool(bool b) { return b ? "True" : "False"; }
}  // namespace

void test::onCreate() {
  agent = object().getComponent<engine::NavAgent>();
  cameraTransform = engine::find("Camera");
}

void test::onStart() {
  jaw = FindDeep(object(), "jaw");
  mayuLeft = FindDeep(object(), "eyebrow_b_Left");
  mayuRight = FindDeep(object(), "eyebrow_b_Right");
  // Each eye field takes the other side's bone, as the models name their eyes from the front.
  eyeLeft = FindDeep(object(), "eye_Right");
  eyeRight = FindDeep(object(), "eye_Left");
  anim = object().getComponent<engine::Animator>();
  restoreRagDoll(true, true);
}

void test::onFrame() {
  walk();
  if (Input::pressed("joystick button 1")) {
    isCrouch = !isCrouch;
    if (anim) anim->setBool("Crouch", isCrouch);
  }
  if (Input::pressed("joystick button 2") && anim) anim->setTrigger("Swing");
  if (Input::pressed("joystick button 0")) probeNavMesh();
}

void test::walk() {
  ax = Input::axis("Horizontal");
  ay = Input::axis("Vertical");
  // Speed grows with the square of the stick's deflection: half forward gives 0.25 * 12 = 3, full
  // forward 12.
  const float speed = (ax * ax + ay * ay) * kSpeedPerStick;
  // Sent before the early return, so letting go of the stick still reports 0 to the animator.
  if (anim) anim->setFloat("speed", speed);
  if ((ax == 0 && ay == 0) || !cameraTransform) return;
  const engine::Transform& cam = cameraTransform->transform();
  const Vec3 direction = cam.right() * ax + cam.forward() * ay;
  engine::Transform& t = transform();
  // Yaw is measured from +z, so a direction along +x turns the doll to 90 degrees; direction.y is
  // ignored, which keeps it upright when the camera tilts.
  t.setRotation(engine::euler(0, std::atan2(direction.x, direction.z) * engine::kRad2Deg, 0));
  // forward() is read after the turn, so the rotation has to be set first.
  t.translate(t.forward() * speed * engine::Time::frameTime());
}

void test::probeNavMesh() {
  for (int i = 0; i < kProbes; ++i) {
    const float z = engine::Random::range(-5.0f, 5.0f);
    const float x = engine::Random::range(-5.0f, 5.0f);
    const float y = engine::Random::range(-5.0f, 5.0f);
    engine::NavHit sample;
    const bool found =
        engine::NavMesh::samplePosition(transform().position() + Vec3(x, y, z), kProbeReach, kProbeAreas, sample);
    if (!found || !agent) continue;
    engine::NavHit ray;
    const bool blocked = agent->raycast(sample.position, ray);
    // Only points with a clear straight line from the agent are logged.
    if (blocked) continue;
    const Vec3& p = sample.position;
    engine::log::info(std::string("flag=") + platformBool(found) + "/" + platformBool(blocked) +
                      " x=" + engine::text::number(p.x) + " y=" + engine::text::number(p.y) +
                      " z=" + engine::text::number(p.z));
  }
}

void test::restoreRagDoll(bool kinematic, bool trigger) {
  if (auto* rb = object().getComponent<engine::RigidBody>()) rb->setKinematic(kinematic);
  for (std::string_view core : ragdoll::kRagdollCore)
    ragdoll::setCorePart(FindDeep(object(), core), kinematic, trigger);
  for (std::string_view limb : ragdoll::kRagdollLimbs) ResetSpring(limb, kinematic, trigger);
}

void test::ResetSpring(std::string_view boneName, bool kinematic, bool trigger) {
  ragdoll::setLimb(FindDeep(object(), boneName), kinematic, trigger);
}

// Needs the exact name and searches the mesh's bone list, whereas FindDeep walks the object tree
// and accepts part of a name.
engine::SceneObject* test::GetBone(engine::SceneObject& object, std::string_view name) {
  auto* mesh = object.getComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
  if (!mesh) return nullptr;
  for (const auto& bone : mesh->bones())
    if (bone && bone->name() == name) return bone.get();
  return nullptr;
}

engine::SceneObject* test::FindDeep(engine::SceneObject& from, std::string_view part) {
  // The start object is tested too. "eye_Left" does not match "eyebrow_b_Left", but a bare "eye"
  // would, so the part must be specific enough.
  if (from.name().find(part) != std::string::npos) return &from;
  for (auto* child : from.children())
    if (auto* found = FindDeep(*child, part)) return found;
  return nullptr;
}

}  // namespace Velmora
