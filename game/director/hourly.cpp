// The hourly step of the clock: a wave of zombies from the town's edge, and opinions fading.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int kWaveCapPerDay = 3;
constexpr int kWaveCapBase = 5;
constexpr int kWaveCapMax = 20;

bool isLivingSchoolPerson(const Character* c) { return c && !c->isDead && !c->isExit && kind::isTimetabled(c->type); }

}  // namespace

void Main::hourlyZombieWave() {
  if (ZombieSpawn <= 0 || noZombie) return;
  int count = 0;
  for (const auto& c : chcc)
    if (c && !c->isDead && kind::isSpawnedZombie(c->type)) ++count;
  // The cap grows with the days survived; the day is held before it is multiplied and the wave is
  // taken as the room left, so no stored day or wave size can overflow the sums.
  const int days = std::clamp(day, 0, (kWaveCapMax - kWaveCapBase) / kWaveCapPerDay + 1);
  const int cap = std::min(kWaveCapPerDay * days + kWaveCapBase, kWaveCapMax);
  const int n = std::min(ZombieSpawn, std::max(cap - count, 0));
  for (int k = 0; k < n; ++k) {
    const int zombieKind = caniOS() && engine::Random::range(0, 10000) < 3001 ? kind::zombieGirl : kind::zombieMan;
    const size_t before = ch.size();
    spawn(zombieKind);
    if (ch.size() == before || !ch.back() || !chcc.back()) {
      engine::log::warn("zombie wave: spawn(" + std::to_string(zombieKind) + ") made no person");
      continue;
    }
    engine::SceneObject* body = ch.back().get();
    Character* z = chcc.back().get();
    engine::SceneObject* arrival = engine::Random::range(0, 10000) >= 7001 ? SpawnZ.get() : SpawnZ2.get();
    if (arrival) body->transform().setPosition(arrival->transform().position());
    z->hungry = engine::Random::range(0.0f, 30.0f);
    z->urine = 0;
    z->hp = engine::Random::range(50.0f, 100.0f);
    z->hpMax = z->hp;
    z->money = engine::Random::range(250, 600);
    body->transform().setPosition(body->transform().position() + getStartPos(body, 1.5f));
  }
}

void Main::decayOpinions() {
  const int people = static_cast<int>(std::min(ch.size(), chcc.size()));
  for (int i = 0; i < people; ++i) {
    Character* holder = ch[i] ? chcc[i].get() : nullptr;
    if (!isLivingSchoolPerson(holder)) continue;
    const int known = std::min(people, static_cast<int>(holder->reputation.size()));
    for (int j = 0; j < known; ++j) {
      if (!ch[j] || !isLivingSchoolPerson(chcc[j].get())) continue;
      // Feelings about the player fade faster, a lover's a little slower.
      const float factor = j != playerNo ? 0.99f : holder->lover == playerNo ? 0.955f : 0.945f;
      holder->reputation[j] *= factor;
    }
  }
}
