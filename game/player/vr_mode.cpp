// The split-screen view: the second camera takes the right half of the screen.
#include "engine/render/camera.h"
#include "game/director/main.h"

void Main::setVRmode() {
  const bool split = vr != 0;
  if (subCamera) subCamera->setActive(split);
  if (mainCamera) mainCamera->setRect(split ? engine::Vec4(0, 0, 0.5f, 1) : engine::Vec4(0, 0, 1, 1));
}
