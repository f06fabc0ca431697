/*
 * Keeps local position, rotation and scale as the source of truth and derives the world matrix
 * from them lazily. Setters write local values and then call changed(), which stamps a new version
 * and marks the subtree stale; the next read of the matrix or version refreshes it, ancestors
 * first. World setters convert through the parent into local values, so they end in the same path.
 * Code that writes the local fields directly must call changed() itself.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {

namespace {
// Every change takes a number no change had before, so the newest change up a chain tells its version
// apart from every earlier one, whichever parents the chain passed through.
uint64_t lastChange = 0;
}  // namespace

void Transform::changed() {
  ownVersion_ = ++lastChange;
  markStale();
}

// No matrix is computed here, so several moves between two reads cost one refresh.
void Transform::markStale() {
  if (stale_) return;
  stale_ = true;
  for (auto* ch : owner_.children_) ch->transform_.markStale();
}

void Transform::refresh() const {
  // translate · rotate · scale, and the parent's matrix times that, written out without the terms
  // that are products with the zeros of affine matrices: the sums left are the same, in the same order.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  const Vec3 axes[3] = {r[0] * localScale_.x, r[1] * localScale_.y, r[2] * localScale_.z};
  uint64_t v = ownVersion_;
  if (const Transform* p = parent()) {
    if (p->stale_) p->refresh();
    const Mat4& pm = p->worldCache_;
    for (int j = 0; j < 3; ++j) worldCache_[j] = pm[0] * axes[j].x + pm[1] * axes[j].y + pm[2] * axes[j].z;
    worldCache_[3] = pm[0] * localPosition_.x + pm[1] * localPosition_.y + pm[2] * localPosition_.z + pm[3];
    // With an own version of 7 under a parent at 12 this gives 12; the parent's next move raises
    // it to 13 or more, so a reader sees the change without walking the chain.
    v = std::max(v, p->worldVersion_);
  } else {
    for (int j = 0; j < 3; ++j) worldCache_[j] = Vec4(axes[j], 0);
    worldCache_[3] = Vec4(localPosition_, 1);
  }
  worldVersion_ = v;
  stale_ = false;
}

void Transform::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  changed();
}
void Transform::setLocalRotation(const Quat& q) {
  // Repeated rotate() calls multiply quaternions and let the length drift, while mat3_cast in
  // refresh() expects unit length.
  localRotation_ = glm::normalize(q);
  changed();
}
void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  changed();
}

Transform* Transform::parent() const { return owner_.parent() ? &owner_.parent()->transform() : nullptr; }

uint64_t Transform::version() const {
  if (stale_) refresh();
  return worldVersion_;
}

Mat4 Transform::localToWorld() const {
  if (stale_) refresh();
  return worldCache_;
}

// Inverted anew on each call, not cached.
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
  if (!parent()) return localPosition_;
  return Vec3(localToWorld()[3]);
}

// Composed from the quaternions and not taken from the matrix, whose axes also carry scale.
Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
  return s;
}

void Transform::setPosition(const Vec3& p) {
  if (const Transform* par = parent()) setLocalPosition(par->inverseTransformPoint(p));
  else
    setLocalPosition(p);
}

void Transform::setRotation(const Quat& q) {
  if (const Transform* par = parent()) setLocalRotation(glm::inverse(par->rotation()) * q);
  else
    setLocalRotation(q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (sqrLength(d) < 1e-12f) return;
  setRotation(lookRotation(d, worldUp));
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat q = angleAxis(degrees, axis);
  // The offset from the point is turned, then the object by the same q. Turning 180 degrees about
  // up around (1,0,0) takes (2,0,0) to (0,0,0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }

void Transform::setParent(Transform* newParent, bool keepWorld) {
  // The world pose is read before relinking, while the old parent chain still defines it.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  SceneObject* np = newParent ? &newParent->object() : nullptr;
  // Refuse cycles: a parent may not become its own descendant.
  for (SceneObject* o = np; o; o = o->parent())
    if (o == &owner_) return;
  // Passing the present parent again also comes through here and moves the object to the end of
  // its children.
  SceneObject* old = owner_.parent_;
  if (old) {
    auto& ch = old->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), &owner_), ch.end());
  }
  owner_.parent_ = np;
  if (np) np->children_.push_back(&owner_);
  if (keepWorld) {
    if (np) {
      const Transform& pt = np->transform();
      localPosition_ = pt.inverseTransformPoint(worldPos);
      localRotation_ = glm::normalize(glm::inverse(pt.rotation()) * worldRot);
      const Vec3 ps = pt.lossyScale();
      // A world scale of 6 under a parent scale of 3 becomes 2; a zero parent axis gives 0 instead
      // of a division by zero.
      localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                         ps.z != 0 ? worldScale.z / ps.z : 0);
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  changed();
  // Runs last, when links, local values and version are already the new ones.
  owner_.updateActivity();
  owner_.notifyActivity();
}

size_t Transform::childCount() const { return owner_.children().size(); }
Transform* Transform::child(size_t i) const {
  return i < owner_.children().size() ? &owner_.children()[i]->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
  SceneObject* o = owner_.child(path);
  return o ? &o->transform() : nullptr;
}

Transform* Transform::root() const { return &owner_.root()->transform(); }

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

}  // namespace engine
