/*
 * Makes decal marks as child objects of a body and finds them again by name, with no list of its
 * own. What counts as a mark is decided in isMark() alone, so paint(), wash() and marks() agree as
 * long as the name stays the same.
 */
#include "engine/render/decal_painter.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine::render {

namespace {

constexpr std::string_view kMarkName = "Decal";

bool isMark(const SceneObject* o) { return o->activeSelf() && o->name() == kMarkName; }

Vec3 onSurface(const Vec3& body, const Vec3& aim) {
  const Vec3 axis(body.x, aim.y, body.z);
  const Vec3 out = aim - axis;
  const float d = glm::length(out);
  // Aimed 0.5 from the axis, the offset is scaled by 0.2 / 0.5 = 0.4 and the mark lands at 0.2; a
  // point already inside the column stays put.
  return d > DecalPainter::kBodyRadius ? axis + out * (DecalPainter::kBodyRadius / d) : aim;
}

}  // namespace

SceneObject* DecalPainter::paint(SceneObject& target, std::string_view decal, const Vec3& point, const Quat& rotation) {
  auto mark = target.scene().create(std::string(kMarkName), &target);
  mark->transform().setPositionAndRotation(onSurface(target.transform().position(), point), rotation);
  // The mark keeps its size whatever the body's scale.
  const Vec3 bodyScale = target.transform().lossyScale();
  // Divides out the inherited scale: under a body scaled by 2 the local size is 0.15, which is 0.3
  // in the world. A zero scale has no inverse, so it takes the plain size.
  const auto across = [](float s) { return s != 0 ? DecalPainter::kDefaultSize / s : DecalPainter::kDefaultSize; };
  mark->transform().setLocalScale(Vec3(across(bodyScale.x), across(bodyScale.y), across(bodyScale.z)));
  mark->addComponent<MeshRenderer>(primitive(Primitive::Quad), Materials::get(decal));
  return mark.get();
}

void DecalPainter::wash(SceneObject& target) {
  // A copy: removal reorders the children only at the end of the frame, but hiding keeps marks() true now.
  const auto children = target.children();
  for (SceneObject* child : children) {
    if (!isMark(child)) continue;
    child->setActive(false);
    target.scene().destroy(child);
  }
}

int DecalPainter::marks(const SceneObject& target) {
  int n = 0;
  for (const SceneObject* child : target.children()) n += isMark(child) ? 1 : 0;
  return n;
}

}  // namespace engine::render
