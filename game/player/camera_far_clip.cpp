/*
 * Turns a slider position from 0 to 1 into the main camera's far clip distance, at start from the
 * stored position and later when the slider reports a change. Both paths end in
 * UpdateCameraDistance, which also writes the label and the settings.
 */
#include "game/player/camera_far_clip.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/director/prefs_store.h"

namespace {

constexpr float kNearest = 20, kFarthest = 150;  // metres at the slider's two ends

}  // namespace

void CameraFarClip::onStart() {
  targetCamera = engine::render::Camera::main();
  distanceScrollbar = object().getComponent<engine::ui::Scrollbar>();
  if (!distanceScrollbar) {
    engine::log::once("CameraFarClip.noslider", "CameraFarClip: no slider on " + object().name());
  } else {
    engine::Ref<CameraFarClip> self(this);
    distanceScrollbar->onValueChanged.add([self](float v) {
      if (self) self->OnScrollbarValueChanged(v);
    });
  }
  // A slider stored at 0 counts as never stored: the view starts at its farthest.
  float stored = PlayerPref::GetFloat("ScrollbarVale");
  if (stored == 0) stored = 1;
  // Applied directly, so the stored view takes effect even where no slider was found.
  UpdateCameraDistance(stored);
  if (distanceScrollbar) distanceScrollbar->setValue(stored);
}

void CameraFarClip::OnScrollbarValueChanged(float value) { UpdateCameraDistance(value); }

void CameraFarClip::UpdateCameraDistance(float value) {
  // Without a camera, neither the label nor the stored settings change.
  if (!targetCamera) return;
  const float v = std::clamp(value, 0.0f, 1.0f);
  // Linear between the ends: 0.5 gives 20 + 130 * 0.5 = 85 metres.
  const float distance = kNearest + (kFarthest - kNearest) * v;
  targetCamera->setFarClip(distance);
  if (text) text->setText("相机视距：" + std::to_string(static_cast<int>(distance)));
  PlayerPref::SetFloat("CameraFarClip", distance);
  PlayerPref::SetFloat("ScrollbarVale", v);
}
