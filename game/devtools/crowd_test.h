#pragma once
// The crowd stress test: a hundred sitting ghost figures in a 4 m square, a frame counter and a
// camera flown with A, D, W and X, at a physics step of 0.03 s.
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

class test3 : public engine::Behaviour {
 public:
  static constexpr int kGhosts = 100;

  engine::Ref<engine::ui::Text> fpsText;
  float frameCount = 0;
  float nextTime = 0;
  engine::Ref<engine::SceneObject> cam;
  float speed = 5;
  float ragDrag = 1;

  void onStart() override;
  void onFrame() override;

  // The given body's "Hips" rig switched as a person's single rig is.
  void restoreRagDoll(engine::SceneObject& target, bool kinematic, bool trigger);

 private:
  void seatCrowd();
  void flyCamera();
};
