/*
 * Decides which objects block a followed point from a camera and supplies their faded materials.
 * One record serves the whole program, so following with a second camera replaces the first. A
 * Frame copies the eye and point when it is built, so later moves don't reach it.
 */
#include "engine/render/occluder_fade.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine::render::occluder_fade {
namespace {

struct Follow {
  Ref<Camera> camera;
  Ref<SceneObject> followed;
  Vec3 point{0};
};
Follow g_follow;

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // Clamping keeps the nearest point between the ends; when both ends coincide, t is 0 and the
  // distance is to that point.
  const float t = lengthSquared > 0 ? glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool isPartOf(const SceneObject& object, const SceneObject* whole) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->object() == whole) return true;
  return false;
}

}  // namespace

void follow(const Camera& camera, const SceneObject* followed, Vec3 point) {
  g_follow = {Ref<Camera>(const_cast<Camera*>(&camera)), Ref<SceneObject>(const_cast<SceneObject*>(followed)), point};
}

void stop(const Camera& camera) {
  // Another camera's stop leaves the current record alone.
  if (g_follow.camera.get() == &camera) g_follow = {};
}

Frame::Frame(const Camera& camera) {
  if (g_follow.camera.get() != &camera || !g_follow.followed) return;
  on_ = true;
  eye_ = camera.transform().position();
  point_ = g_follow.point;
  followed_ = g_follow.followed.get();
}

bool Frame::hides(const SceneObject& object, Vec3 centre, float radius) const {
  if (!on_ || radius > kMaxRadius) return false;
  // Whatever the eye stands inside hides the view as much as what the line passes through.
  if (distanceToSegment(centre, eye_, point_) > radius + kTube) return false;
  return !isPartOf(object, followed_);
}

Material* faded(const Material& material) {
  const std::string name = material.name() + " (faded)";
  Material* copy = Materials::find(name);
  if (!copy) copy = Materials::clone(material, name);
  // Copied anew on each call, so changes to the source show; an opacity of 0.5 becomes 0.15.
  Vec4 colour = material.colour();
  colour.a *= kAlpha;
  copy->setColour(colour);
  copy->setTexture(material.texture());
  copy->setUnlit(material.unlit());
  copy->setShader(material.shader());
  return copy;
}

}  // namespace engine::render::occluder_fade
