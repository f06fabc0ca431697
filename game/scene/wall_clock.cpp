#include "game/scene/wall_clock.h"

namespace scene {

namespace {

// A hand of `length` and `width` (fractions of the radius) standing on its pivot towards twelve, just
// in front of the face.
void hand(engine::Scene& scene, const char* name, SceneObject* clock, float radius, float length, float width,
          Material* paint) {
  SceneObject* pivot = marker(scene, name, clock, Vec3(0, 0, 0.03f));
  shape(scene, "hand", pivot, engine::render::Primitive::Box, Vec3(0, radius * length / 2, 0),
        Vec3(radius * width, radius * length, 0.01f), paint);
}

}  // namespace

SceneObject* wallClock(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& position,
                       float yawDegrees, float radius) {
  Material* face = paint("ClockFace", Vec4(1, 1, 1, 1));
  Material* hands = paint("ClockHand", Vec4(0.1f, 0.1f, 0.1f, 1));
  SceneObject* clock = marker(scene, std::move(name), parent, position, yawDegrees);
  shape(scene, "face", clock, engine::render::Primitive::Cylinder, Vec3(0), Vec3(radius * 2, 0.02f, radius * 2), face)
      ->transform()
      .setLocalRotation(engine::euler(90, 0, 0));
  hand(scene, "long", clock, radius, 0.8f, 0.1f, hands);
  hand(scene, "short", clock, radius, 0.5f, 0.15f, hands);
  return clock;
}

}  // namespace scene
