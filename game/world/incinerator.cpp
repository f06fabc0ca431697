/*
 * Runs the incinerator's doors and fire as a small state machine. sw holds what is asked for and
 * state what is so; onFrame compares them each frame, slides the doors or lights the fire, and
 * clears a door request once the leaves have arrived. While burning, burnFrame counts two timers:
 * one for the periodic burnCheck, which kills people and destroys bags near the centre, and one
 * for the whole fire, after which endFire resets everything. Without a director nothing runs.
 */
#include "game/world/incinerator.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

constexpr float kDoorTravel = 0.7f;     // along the leaves' local z
constexpr float kDoorArrived = 0.1f;    // the leaves snap into place this close
constexpr float kFireLength = 30;       // real seconds
constexpr float kCheckPeriod = 1;       // real seconds
constexpr float kInside = 0.8f;         // from the centre: burnt
constexpr float kBodiesRemoved = 1.7f;  // from the centre: cleared away when the fire ends
constexpr float kBurnPower = 10;

void playAll(const engine::Ref<engine::render::ParticleEmitter>& a,
             const engine::Ref<engine::render::ParticleEmitter>& b, bool on) {
  for (const auto* fire : {&a, &b})
    if (*fire) on ? (*fire)->play() : (*fire)->stop();
}

}  // namespace

void incinerator::onStart() {
  auto director = engine::find("/Main");
  if (!director) return;
  main = director->getComponent<Main>();
  sw = none;
  state = closed;
  if (doorR) StartR = doorR->transform().localPosition();
  if (doorL) StartL = doorL->transform().localPosition();
  // The leaves part in opposite directions from wherever the scene placed them, so they must stand
  // closed when this runs.
  EndR = StartR - engine::Vec3(0, 0, kDoorTravel);
  EndL = StartL + engine::Vec3(0, 0, kDoorTravel);
}

void incinerator::onFrame() {
  if (!main) return;
  if (state == burning) burnFrame();
  if (sw == open) {
    if (state != closed) return;
    if (slideDoors(EndR, EndL)) {
      sw = none;
      state = opened;
    }
  }
  if (sw == close && state == opened && slideDoors(StartR, StartL)) {
    sw = none;
    state = closed;
  }
  // sw stays at burn during the fire; without the state test the timers would be refilled every
  // frame and the fire would not end.
  if (sw == burn && state != burning) {
    playAll(p1, p2, true);
    timer = kCheckPeriod;
    burnTimer = kFireLength;
    state = burning;
  }
}

// Returns true once the doors have arrived, and at once if a leaf is missing, so that a request
// still completes.
bool incinerator::slideDoors(const engine::Vec3& goalR, const engine::Vec3& goalL) {
  if (!doorR || !doorL) return true;
  const float t = engine::Time::frameTime();
  auto& r = doorR->transform();
  auto& l = doorL->transform();
  // Each frame covers a fraction t of the remaining way, so the leaves slow down and would not
  // quite arrive. From 0.7 the gap shrinks to 0.1 in about two seconds, and the snap below
  // finishes the move.
  r.setLocalPosition(engine::lerp(r.localPosition(), goalR, t));
  l.setLocalPosition(engine::lerp(l.localPosition(), goalL, t));
  // Testing the right leaf is enough: both have equally far to go and move by the same fraction.
  if (engine::distance(r.localPosition(), goalR) >= kDoorArrived) return false;
  r.setLocalPosition(goalR);
  l.setLocalPosition(goalL);
  return true;
}

void incinerator::burnFrame() {
  const float dt = engine::Time::frameTime();
  timer -= dt;
  if (timer <= 0) {
    timer = kCheckPeriod;
    burnCheck();
  }
  Character* player = Main::personAt(people::player);
  if (burnTimer > 0) {
    burnTimer -= dt;
    if (player)
      player->showMessage(Main::English ? "Burning: remaining " + engine::text::format("{0:f0}sec", burnTimer)
                                        : "正在焚烧中: 剩余" + engine::text::format("{0:f0}秒", burnTimer));
  }
  // Tested separately from the countdown above, so the fire ends in the same frame in which the
  // time runs out.
  if (burnTimer <= 0) endFire();
}

void incinerator::burnCheck() {
  if (!central) {
    engine::log::once("incineratorCentre", "incinerator: no centre is set; the fire burns nothing");
    return;
  }
  const engine::Vec3 centre = central->transform().position();
  const engine::Vec3 push = object().transform().forward();
  // chcc and ch are read in parallel by index; the loop stops at the shorter one.
  for (size_t i = 0; i < Main::chcc.size() && i < Main::ch.size(); ++i) {
    Character* c = Main::chcc[i].get();
    if (!c || !Main::ch[i]) continue;
    // Comes before the test for the dead, so a dead person's bag burns too.
    if (c->myBag && engine::distance(c->myBag->transform().position(), centre) < kInside) {
      engine::destroy(c->myBag.get());
      c->myBag = {};
    }
    // Skipping the dead keeps a body in the fire from being killed again at every check.
    if (c->isDead || engine::distance(Main::ch[i]->transform().position(), centre) >= kInside) continue;
    if (c->sex == 1) c->playSound(main->se28);
    else
      c->playSound(engine::Random::range(0, 1000) < 500 ? main->se3 : main->se4);
    c->noBloodkill(push, kBurnPower);
    if (c->no == people::player) {
      Main::isGameOver = true;
      main->playBGM(main->se20);
    }
  }
}

void incinerator::endFire() {
  if (Character* player = Main::personAt(people::player)) player->showMessage("");
  // Must be cleared along with the state: onFrame goes on after this call and would light the fire
  // again at once.
  sw = none;
  state = closed;
  playAll(p1, p2, false);
  if (!central) return;
  const engine::Vec3 centre = central->transform().position();
  for (size_t i = 0; i < Main::chcc.size() && i < Main::ch.size(); ++i) {
    Character* c = Main::chcc[i].get();
    // The reach is wider than that of the burning: a body lying 1.2 from the centre is past 0.8
    // but still within 1.7, so it is cleared away.
    if (c && Main::ch[i] && c->isDead && engine::distance(Main::ch[i]->transform().position(), centre) < kBodiesRemoved)
      c->isExit = true;
  }
}
