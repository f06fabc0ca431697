/*
 * Turns mouse input into movement of this object. Holding the button over the handle latches the
 * drag; from then on each frame moves the object by the change in the drag plane's hit point.
 */
#include "game/devtools/rope_controller.h"

#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/physics/colliders.h"
#include "game/devtools/mouse_ray.h"

void RopeController::onFrame() {
  const auto ray = devtools::mouseRay();
  if (!ray) return;
  mouseRay = *ray;
  engine::RaycastHit hit;
  if (engine::Input::mouseButton(0) && ropeCollider &&
      ropeCollider->raycast(mouseRay.origin, mouseRay.direction, kReach, hit))
    cached = true;
  if (engine::Input::mouseButtonUp(0)) {
    cached = false;
    // Zero stands for "no previous point", which the test before the move relies on.
    pos = prevPos = engine::Vec3(0);
  }
  if (!cached || !planeCollider || !planeCollider->raycast(mouseRay.origin, mouseRay.direction, kReach, hit)) return;
  prevPos = pos;
  pos = hit.point;
  // A drag's first frame only records where it began.
  if (prevPos != engine::Vec3(0)) transform().translate(pos - prevPos);
}
