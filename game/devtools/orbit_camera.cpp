/*
 * Start places the camera and its pivot; each later pass applies one drag, the right button going
 * before the left and the left before the middle. Distance to the pivot scales the dolly and the
 * orbit, while the pan has a fixed speed.
 */
#include "game/devtools/orbit_camera.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

using engine::Input;
using engine::Vec3;

namespace {
constexpr float kDistanceUnit = 50;
enum MouseButton { kLeft = 0, kRight = 1, kMiddle = 2 };
}  // namespace

void Viewport_0020navigation::onStart() {
  orbitVector = scene().create("orbitVector", Vec3(0, 0.5f, 0));
  // A capsule as the orbit point, hidden: it is only a pivot.
  auto* shape = orbitVector->addComponent<engine::render::MeshRenderer>(
      engine::render::primitive(engine::render::Primitive::Capsule), nullptr);
  shape->setEnabled(false);
  transform().setPosition(Vec3(0, 1.5f, 5));
  transform().lookAt(orbitVector->transform().position());
}

void Viewport_0020navigation::onAfterAnimation() {
  if (!orbitVector) return;
  const float mx = Input::axis("Mouse X"), my = Input::axis("Mouse Y");
  engine::Transform& t = transform();
  engine::Transform& pivot = orbitVector->transform();
  // At the start the distance is about 5.1, so k is 0.102, the dolly factor 0.12 and the orbit
  // factor 1.02.
  const float k = engine::distance(t.position(), pivot.position()) / kDistanceUnit;
  if (Input::mouseButton(kRight)) {
    t.translate(t.forward() * mx * std::clamp(k * zoomSpeed, 0.1f, 2.0f));
  } else if (Input::mouseButton(kLeft)) {
    // std::clamp needs its bounds in order, so rotateSpeed must be at least 1.
    const float r = std::clamp(k * rotateSpeed, 1.0f, rotateSpeed);
    // The camera is the pivot's child only while the pivot turns, so that the turn carries it
    // round.
    t.setParent(&pivot, true);
    pivot.setRotation(engine::angleAxis(mx * r, engine::vec3::up) *
                      (pivot.rotation() * engine::angleAxis(my * r, engine::vec3::right)));
    t.setParent(nullptr, true);
  } else if (Input::mouseButton(kMiddle)) {
    t.translate(t.up() * -my * moveSpeed);
  }
}
