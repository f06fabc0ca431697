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

  // As the ragdoll pose test switches its own body, on the given one.
  void restoreRagDoll(engine::SceneObject& target, bool kinematic, bool trigger);
  void ResetSpring(engine::SceneObject& target, std::string_view boneName, bool kinematic, bool trigger);
  void ResetSpring2(engine::SceneObject& target, std::string_view boneName, bool kinematic, bool trigger);
  // Depth-first among active objects: the first whose name contains `part`, or equals `name`.
  static engine::SceneObject* FindDeep(engine::SceneObject& from, std::string_view part);
  static engine::SceneObject* FindDeep2(engine::SceneObject& from, std::string_view name);

 private:
  void seatCrowd();
  void flyCamera();
};
