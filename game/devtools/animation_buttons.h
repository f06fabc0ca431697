#pragma once
// Plays one of eight named animations on two models at once, their faces with them (for canvas
// buttons).
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class Buttons_functions : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim, anim2;  // set in the scene

  void onStart() override;
  void RunAnimaton(std::string_view name);
};
