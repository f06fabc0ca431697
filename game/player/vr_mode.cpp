// The split-screen view for a phone viewer: the main camera takes the left half, the second camera
// the right half a little to the side, the gyroscope turns the view, and the controls a viewer cannot
// reach are hidden.
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/director/main.h"

namespace {

const engine::Vec4 kWholeScreen{0, 0, 1, 1};
const engine::Vec4 kLeftHalf{0, 0, 0.5f, 1};
const engine::Vec4 kRightHalf{0.5f, 0, 0.5f, 1};
const engine::Vec3 kEyeApart{0.3f, 0, 0};

}  // namespace

void Main::setVRmode() {
  const bool split = vr != 0;
  if (mainCamera) mainCamera->setRect(split ? kLeftHalf : kWholeScreen);
  if (split) {
    if (subCamera) {
      subCamera->setActive(true);
      if (auto* cam = subCamera->getComponent<engine::render::Camera>()) cam->setRect(kRightHalf);
      subCamera->transform().setLocalPosition(kEyeApart);
    }
  } else if (subCamera) {
    subCamera->setActive(false);
  }
  engine::Input::gyroEnabled = split;
  engine::SceneObject* game = canvas ? canvas->child("Game") : nullptr;
  if (!game) return;
  // Buttons 7 to 9 come back only with the next on-screen layout.
  for (const char* control : {"Joypad", "Button2", "Button4", "Button6"}) SetActive(game, control, !split);
  if (split)
    for (const char* control : {"Button7", "Button8", "Button9"}) SetActive(game, control, false);
}
