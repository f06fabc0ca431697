#pragma once
// The view-distance slider: it sets how far the main camera sees (20 to 150 m), shows the distance on
// its label and keeps both the distance and the slider's place in the settings store.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Scrollbar;
class Text;
}  // namespace engine::ui

class CameraFarClip : public engine::Behaviour {
 public:
  engine::Ref<engine::render::Camera> targetCamera;
  engine::Ref<engine::ui::Scrollbar> distanceScrollbar;  // on the same object
  engine::Ref<engine::ui::Text> text;                    // the label, set in the scene
  float minDistance = 0.1f;
  float maxDistance = 1000;

  void onStart() override;
  void OnScrollbarValueChanged(float value);
  void UpdateCameraDistance(float value);
};
