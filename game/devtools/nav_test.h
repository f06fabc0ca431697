#pragma once
// The path test: pad button A plans a path to "GOAL", draws it as a line half a metre above its
// corners, red to blue, and puts "NAV1" to "NAV3" on its first three corners.
#include "engine/nav/nav_types.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class NavAgent;
namespace render {
class LineRenderer;
}
}  // namespace engine

class navtest : public engine::Behaviour {
 public:
  static constexpr int kMarkers = 3;
  static constexpr float kLineLift = 0.5f;

  engine::Ref<engine::render::LineRenderer> LR;
  engine::Ref<engine::NavAgent> agent;
  engine::NavPath path;
  int length = 0;

  void onStart() override;
  void onFrame() override;
  void LineRender();
};
