// The goat hurt by a shot or a blow: it flinches, hurries on at once, may cry out, and bleeds even
// once it is dead.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/world/goat.h"

namespace {

constexpr float kHurried = 1.3f;  // speed factor of every hit
constexpr int kCryDraw = 1000, kCryBelow = 500;
constexpr float kBloodLife = 3;  // seconds

}  // namespace

void Goat::getDamage(float damage, engine::Vec3 pos) {
  if (state != dead) {
    if (anim) anim->play("hit");
    hp -= damage;
    speed *= kHurried;
    timer = 0;  // a rest or a meal ends at once
    if (hp <= 0) {
      state = dead;
      hp = 0;
      speed = 1;
      if (anim) anim->play("die");
    }
    if (engine::Random::range(0, kCryDraw) < kCryBelow && main) main->playSound(main->se16);
  }
  if (!Main::BloodOk || !main) return;
  main->playSound(main->se6);
  if (auto blood = engine::Templates::create(main->bloodEffect, pos)) engine::destroy(blood.get(), kBloodLife);
}
