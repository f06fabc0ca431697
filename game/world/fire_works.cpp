// Fireworks: the dropped item's countdown, the show the director runs, and its onlookers who stop,
// look up and cheer.
#include "game/world/fire_works.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kCheerRadius = 15;  // metres from the launch spot
constexpr float kRocketLife = 15;   // seconds a rocket's effect stays
const std::array<const char*, 5> kRockets = {"Eff_FireWorks_00_oneShot", "Eff_FireWorks_01_oneShot",
                                             "Eff_FireWorks_02_oneShot", "Eff_FireWorks_26_oneShot",
                                             "Eff_FireWorks_27_oneShot"};

}  // namespace

void FireWorks::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  if (!main) engine::log::once("fireworks:nomain", "FireWorks: no director at /Main to run the show");
}

void FireWorks::onFrame() {
  // Zero or below means idle. The launch itself leaves the timer there, so one setting of the
  // timer starts one show.
  if (timer <= 0) return;
  timer -= engine::Time::frameTime();
  // The position is read at this moment and passed by value, so the show stays at the launch spot
  // even if the item is moved afterwards.
  if (timer <= 0 && main) main->startRoutine(main->doFireWorks(type, transform().position()));
}

void FireWorksBurst::onStart() {
  auto burst = [this](engine::SceneObject& o) {
    if (auto* sparksOf = o.getComponent<engine::render::ParticleEmitter>()) sparksOf->emit(sparks);
  };
  burst(object());
  for (engine::SceneObject* child : object().children()) burst(*child);
}

bool Main::isFireWorksOnlooker(int n) {
  if (n == people::player) return false;
  const Character* c = personAt(n);
  if (!c || !kind::isHuman(c->type) || c->isDead || c->isExit || c->isRocked || c->isSleep || c->sleep || c->isIced)
    return false;
  const Character* player = personAt(people::player);
  return !player || player->isDakko != n;
}

engine::Routine Main::doFireWorks(int type, engine::Vec3 pos) {
  // Those this show holds, released at its end wherever they have got to.
  std::vector<engine::Ref<Character>> held;
  // Two rockets per step of type: type 2 runs i from 0 to 3, four rockets. With 2 to 3 seconds
  // after each and 3 to 5 more at the end, that show holds its first onlookers for 11 to 17
  // seconds. Type 0 launches nothing.
  for (int i = 0; i <= type * 2 - 1; ++i) {
    doFireWorks(std::string(kRockets[static_cast<size_t>(engine::Random::range(0, 5))]), pos);
    // The crowd is tested afresh at each rocket, so people who come into range later join in.
    for (int n = 0; n < static_cast<int>(chcc.size()); ++n) {
      if (!isFireWorksOnlooker(n)) continue;
      Character* c = personAt(n);
      if (glm::distance(c->transform().position(), pos) > kCheerRadius) continue;
      c->LookAtNow(pos);
      c->showTalkText(English ? "Tamaya!" : "祠堂");
      // Only someone not yet waiting is noted: later rockets add no duplicates, and a person who
      // was already waiting for another reason is not released by this show.
      if (!c->wait) held.emplace_back(c);
      c->wait = true;
    }
    co_await engine::waitSeconds(engine::Random::range(2.0f, 3.0f));
  }
  co_await engine::waitSeconds(engine::Random::range(3.0f, 5.0f));
  // Seconds have passed across the waits and a person may be gone by now, so each reference is
  // tested before use.
  for (auto& c : held)
    if (c) c->wait = false;
}

void Main::doFireWorks(std::string name, engine::Vec3 pos) {
  auto rocket = engine::Templates::create("FireWorks/" + name, pos, engine::kIdentity);
  if (!rocket) return;
  removeCloneSuffix(rocket.get());
  engine::destroy(rocket.get(), kRocketLife);
}
