// The knife stab: the attacker keeps facing the victim while the stab plays, then the blade goes in.
// Both were frozen for it by whoever started the stab, and both are let go whenever it ends.
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kStab = 3.2f;  // seconds from the start of the stab to the wound
constexpr float kAttackPower = 10;
constexpr float kDamage = 60;

}  // namespace

engine::Routine Character::KnifeAttack(int no2) {
  const Ref<Character> self(this), victim(Main::personAt(no2));
  engine::RoutineGuard letGo([self, victim] {
    if (victim) victim->freeze = false;
    if (self) self->freeze = false;
  });
  for (float timer = kStab; timer > 0;) {
    timer -= engine::Time::frameTime();
    LookAtNow(no2);
    co_await engine::nextFrame();
  }
  if (Character* v = victim.get()) {
    const engine::Vec3 torso = v->playerTorso ? v->playerTorso->transform().position() : v->transform().position();
    if (main) main->getBloodFlush(torso, &v->object());
    v->getDamage2(no, "Spine", torso, transform().forward(), kAttackPower, kDamage);
  }
}
