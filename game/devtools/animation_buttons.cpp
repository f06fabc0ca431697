/*
 * Checks a requested name against a fixed list, then starts the body state and its matching face
 * state on each model that is set. The body state may sit on any layer and is searched for, while
 * the face state is expected on one fixed layer.
 */
#include "game/devtools/animation_buttons.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace {

constexpr std::array<std::string_view, 8> kAnimations{"Tpose", "Walk", "Run", "Jump", "Die", "Idle", "Idle2", "Cast"};
constexpr int kFaceLayer = 1;

// From its start, on the first layer that has it.
void playAnywhere(engine::Animator& a, std::string_view state) {
  const auto* c = a.controller();
  if (!c) return;
  for (int layer = 0; layer < static_cast<int>(c->layers().size()); ++layer)
    if (c->findState(layer, state) >= 0) {
      a.play(state, layer, 0);
      return;
    }
}

}  // namespace

void Buttons_functions::onStart() {
  engine::log::info("Buttons_functions: anim is " + (anim ? "\"" + anim->object().name() + "\"" : std::string("none")));
}

void Buttons_functions::RunAnimaton(std::string_view name) {
  // An unknown name is ignored, and both models go on as they were.
  if (std::find(kAnimations.begin(), kAnimations.end(), name) == kAnimations.end()) return;
  // "Walk" gives "Walk Facial", so the controllers' face states must keep this suffix.
  const std::string face = std::string(name) + " Facial";
  for (engine::Animator* a : {anim.get(), anim2.get()}) {
    if (!a) continue;
    playAnywhere(*a, name);
    a->play(face, kFaceLayer, 0);
  }
}
