/*
 * Ties a collider's life to its scene's PhysicsWorld: attached() adds it, detached() removes it,
 * and in between a change of trigger state, shape or activity is passed on through changed().
 * Outside a world the setters just store the new state.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_util.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
uint64_t g_nextSerial = 0;
}  // namespace

Collider::Collider() : serial_(++g_nextSerial) {}
// The world has let go of the shape and object in detached().
Collider::~Collider() = default;

void Collider::setTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  if (world_) world_->changed(*this);
}

void Collider::shapeChanged() {
  shapeDirty_ = true;
  if (world_) world_->changed(*this);
}

void Collider::attached() {
  world_ = &scene().service<PhysicsWorld>();
  world_->add(*this);
}

void Collider::detached() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

void Collider::activityChanged() {
  if (world_) world_->changed(*this);
}

bool Collider::isStatic() const { return !isCharacter() && object().getComponentInParent<RigidBody>() == nullptr; }

RigidBody* Collider::attachedRigidBody() const { return body_; }

void Collider::appendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  // Earlier entries may be another collider's world-space vertices, so just those from this index
  // on are transformed. With 8 already present, the loop starts at 8.
  const size_t firstVertex = vertices.size();
  appendLocalTriangles(vertices, indices);
  const Mat4 toWorld = transform().localToWorld();
  for (size_t i = firstVertex; i < vertices.size(); ++i) vertices[i] = Vec3(toWorld * Vec4(vertices[i], 1));
}

}  // namespace engine
