// A player who has become a zombie: landing from a flight and the bite, and no other action at all.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/player/flight.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kBiteReach = 0.7f;
constexpr float kBitePause = 2;  // seconds before the next bite

}  // namespace

bool Character::zombiePlayerLine() {
  if (!kind::isZombie(type)) return false;
  if (isJump) {
    if (!isGround) upspeed = flight::fallSpeed;
    flight::landOrFall(*this);
  }
  const int victimNo = GetNearest0(nearest::human);
  Character* victim = Main::personAt(victimNo);
  if (!victim || _stateInfo == "ZomAttack") return true;
  if (const float d = getDistance(victimNo); d <= 0 || d >= kBiteReach) return true;
  showActionText("(X)攻击");
  if (timer4 > 0 || !main || !main->buttonX()) return true;
  timer4 = kBitePause;
  const engine::Vec3 torso =
      victim->playerTorso ? victim->playerTorso->transform().position() : victim->transform().position();
  main->getBloodFlush(torso, &victim->object());
  startRoutine(ZombieAttack(victimNo));
  return true;
}
