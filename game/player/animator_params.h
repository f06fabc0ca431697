#pragma once
// Animator writes that pass over a person without an animator, as the player's control does often.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/scene/ref.h"

inline void animBool(const engine::Ref<engine::Animator>& a, std::string_view name, bool v) {
  if (a) a->setBool(name, v);
}
inline void animFloat(const engine::Ref<engine::Animator>& a, std::string_view name, float v) {
  if (a) a->setFloat(name, v);
}
inline void animInt(const engine::Ref<engine::Animator>& a, std::string_view name, int v) {
  if (a) a->setInteger(name, v);
}
inline void animTrigger(const engine::Ref<engine::Animator>& a, std::string_view name) {
  if (a) a->setTrigger(name);
}
inline void animFadeNow(const engine::Ref<engine::Animator>& a, std::string_view state) {
  if (a) a->crossFade(state, 0);
}
