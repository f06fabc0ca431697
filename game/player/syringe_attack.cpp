// The injection: the held syringe is spent at once, and after the push of the plunger its medicine
// works on the victim, by the medicine's own rules of whom it touches. The same routine serves the
// player injecting itself. Both persons are let go after the push, whatever follows, and whenever the
// injection ends before it; so is a cured zombie, held while it comes to itself.
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/medicines.h"
#include "game/world/syringe.h"

namespace {

constexpr float kPush = 1.6f;          // seconds from the start to the medicine going in
constexpr float kTakingEffect = 5;     // seconds most medicines take
constexpr float kReviving = 4;         // and the revival
constexpr float kArrest = 5;           // seconds a poisoned or zombified victim is held in the arrest pose
constexpr float kBeforeThanks = 1.5f;  // from the revival to the thanks
constexpr float kComingTo = 5;         // a cured zombie stands still this long
constexpr float kSleep = 300;          // seconds of sleep
constexpr float kPoisonDamage = 200;
constexpr float kDiuretic = 50;

engine::Vec3 torsoOf(const Character& c) {
  return c.playerTorso ? c.playerTorso->transform().position() : c.transform().position();
}

void arrestPose(Character& c, bool on) {
  c.wait = on;
  if (c.anim) c.anim->setBool("APPREHENDED", on);
}

// The medicine applies to this victim, and how long it takes before it works (0: at once).
struct Effect {
  bool applies;
  float wait;
};

Effect effectOf(int medicineNo, const Character& v, bool contentGate) {
  const bool alive = !v.isDead;
  const bool livingHuman = alive && kind::isHuman(v.type);
  switch (medicineNo) {
    case medicine::poison: return {contentGate && alive, kTakingEffect};
    case medicine::revive: return {v.isDead, kReviving};
    case medicine::sleep: return {alive, v.sleep ? 0 : kTakingEffect};
    case medicine::zombify:
    case medicine::diuretic: return {livingHuman, kTakingEffect};
    case medicine::cure: return {alive && kind::isTurnedZombie(v.type), kTakingEffect};
    case medicine::hunger: return {alive, kTakingEffect};
    case medicine::heal: return {true, 0};
    case medicine::ice:
    case medicine::stone: return {!kind::resistsIceAndStone(v.type) && v.skinRender, 0};
    default: return {false, 0};
  }
}

void knockOut(Character& v) {
  v.sleep = true;
  if (v.anim && v.anim->enabled()) v.anim->setEnabled(false);
  if (v.agent && v.agent->enabled()) {
    v.agent->updatePosition = false;
    v.agent->updateRotation = false;
    v.agent->setEnabled(false);
  }
  v.restoreRagDoll(v.no, false, false);
  v.dropPositionY = v.transform().position().y;
  v.stopAllRoutines();
}

void fallAsleep(Character& v) {
  v.say("ZZzzz", "ZZzzz");
  v.sleepTimer = kSleep;
  v.murderNo = -1;
}

void encase(const Main* m, Character& v, bool ice) {
  v.freeze = true;
  v.isIced = ice;
  v.isRocked = !ice;
  if (v.anim) v.anim->speed = 0;
  engine::render::Material* look = m ? (ice ? m->iced : m->petrify) : nullptr;
  v.skinRender->setSharedMaterials({look, look});
}

}  // namespace

engine::Routine Character::SyringeAttack(int no2) {
  const Ref<Character> self(this), victim(Main::personAt(no2));
  engine::RoutineGuard letGo([self, victim] {
    if (victim) victim->freeze = false;
    if (self) self->freeze = false;
  });
  if (!syr || syr->empty) co_return;
  const Ref<Syringe> syringe = syr;
  syringe->empty = true;
  const int medicineNo = syringe->no;
  const std::string name = syringe->mname;
  co_await engine::waitSeconds(kPush);

  letGo.run();
  if (!holdItem) co_return;
  if (syringe && main && !main->syringeMat.empty())
    if (auto* r = syringe->object().getComponentInChildren<engine::render::MeshRenderer>())
      r->setMaterial(main->syringeMat[0]);
  say("I injected " + name, name + "注入");
  if (!victim) co_return;

  const Effect effect = effectOf(medicineNo, *victim, main && main->caniOS());
  if (!effect.applies) co_return;
  if (effect.wait > 0) co_await engine::waitSeconds(effect.wait);
  Character* v = victim.get();
  if (!v) co_return;

  switch (medicineNo) {
    case medicine::poison: {
      arrestPose(*v, true);
      engine::RoutineGuard release([victim] {
        if (victim) victim->wait = false;
      });
      co_await engine::waitSeconds(kArrest);
      if (!victim) co_return;
      victim->getDamage2(no, "Spine", torsoOf(*victim), transform().forward(), 0, kPoisonDamage);
      co_return;
    }
    case medicine::revive:
      v->startRoutine(Heal(no2));
      co_await engine::waitSeconds(kBeforeThanks);
      break;
    case medicine::sleep:
      if (effect.wait > 0) knockOut(*v);
      fallAsleep(*v);
      co_return;
    case medicine::zombify: {
      arrestPose(*v, true);
      engine::RoutineGuard release([victim] {
        if (victim) arrestPose(*victim, false);
      });
      co_await engine::waitSeconds(kArrest);
      release.run();
      if (!victim) co_return;
      victim->murderNo = -1;
      makeZombie(no2);
      co_return;
    }
    case medicine::diuretic: v->urine += kDiuretic; co_return;
    case medicine::cure: {
      RestoreZombie(no2);
      engine::RoutineGuard release([victim] {
        if (victim) victim->freeze = false;
      });
      co_await engine::waitSeconds(kComingTo);
      release.run();
      if (!victim) co_return;
      victim->murderNo = -1;
      break;
    }
    case medicine::hunger: v->hungry = 100; co_return;
    case medicine::heal: v->hp = v->hpMax; co_return;
    case medicine::ice:
    case medicine::stone: encase(main.get(), *v, medicineNo == medicine::ice); co_return;
  }
  if (victim) victim->startRoutine(ThankYou(no2));
}
