// The wetting accident: runs beside whatever the person does and changes no state.
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {
constexpr float kShock = 2;         // real seconds before the puddle
constexpr float kPlayerShame = 2;   // the player is held only briefly
constexpr float kOthersShame = 25;  // game seconds, shortened by the game speed
constexpr float kOthersShameExtra = 3;
}  // namespace

engine::Routine Character::statePee() {
  say("I had an accident.", "我发生了事故");
  isSitdown = true;
  if (anim) anim->setBool("APPREHENDED", true);
  wait = true;
  co_await engine::waitSeconds(kShock);
  startRoutine(EmotionMarkMoving("Namida", -1));
  const engine::Vec3 hip = playerHipmaster ? playerHipmaster->transform().position() : transform().position();
  engine::Templates::create("Urine", hip);
  urine = 0;
  wow(false);
  co_await engine::waitSeconds(no == people::player ? kPlayerShame : kOthersShame / Main::speed4 + kOthersShameExtra);
  wait = false;
  if (anim) anim->setBool("APPREHENDED", false);
  isSitdown = false;
  say("It's awful", "可怕");
  emotion -= 50;
  pointText("-50情绪", engine::Vec4(0, 0, 1, 1));
}
