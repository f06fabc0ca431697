// The player's fighting inputs. In reach of the nearest person the held syringe injects, the knife
// stabs and the lighter sets alight or thaws; each of those prompts holds the frame even before X.
// Past them X swings the held weapon, fires the held gun or, with a free or harmless hand, kicks.
#include "game/player/person_attacks.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/world/syringe.h"

namespace {

constexpr float kInjectionPause = 1.2f;  // seconds of cool-down after each attack
constexpr float kStabPause = 1.5f;
constexpr float kBurnPause = 1;
constexpr float kThawPause = 0.6f;
constexpr float kBehind = 0.5f, kLeft = 0.2f;  // where the attacker stands, metres from the target
constexpr float kBurnPower = 10, kBurnDelay = 2;
constexpr float kFireLife = 15;  // seconds

bool holdsItem(const Character& c, std::string_view name) { return c.holdItem && c.holdItem->name() == name; }

// The target is held where it is, standing up.
void holdStill(Character& target) {
  target.isCrouch = false;
  animBool(target.anim, "Crouch", false);
  animBool(target.anim, "SitDown", false);
  target.freeze = true;
}

// The attacker, frozen, faces the target from just behind and left of it.
void closeIn(Character& p, Character& target) {
  p.freeze = true;
  holdStill(target);
  p.LookAtNow(target.no);
  const engine::Transform& me = p.transform();
  p.transform().setPosition(target.transform().position() - me.forward() * kBehind - me.right() * kLeft);
}

bool inject(Character& p, Character& target) {
  Main& m = *p.main;
  if (!m.caniOS() || !holdsItem(p, "syringe") || !p.syr || p.syr->empty || target.isDead || p.isAnime("Punch"))
    return false;
  p.showActionText1(Main::pickText("(X)Injection", "(X)注入"));
  if (!m.buttonX()) return true;
  p.playSound(m.se22);
  p.timer4 = kInjectionPause;
  closeIn(p, target);
  if (!p.isCrouch) animTrigger(p.anim, "Punch");
  p.startRoutine(p.SyringeAttack(target.no));
  return true;
}

bool stab(Character& p, Character& target) {
  Main& m = *p.main;
  if ((!holdsItem(p, "tacticKnife") && !holdsItem(p, "Knife")) || p.timer4 > 0 || target.isDead ||
      p.isAnime("Stabbing"))
    return false;
  p.showActionText1("(X)攻击");
  if (!m.buttonX()) return true;
  p.timer4 = kStabPause;
  p.setNowMurder();
  closeIn(p, target);
  animTrigger(p.anim, "Stabbing");
  p.startRoutine(p.KnifeAttack(target.no));
  return true;
}

void setAlight(Character& p, Character& target) {
  p.timer4 = kBurnPause;
  p.setNowMurder();
  if (target.playerHipmaster) {
    if (auto fire = engine::Templates::create("Eff_Fire_Fix", engine::Vec3(0), engine::kIdentity,
                                              target.playerHipmaster.get())) {
      fire->transform().setLocalPosition(engine::Vec3(0));
      fire->transform().setLocalRotation(engine::euler(0, 90, 0));
      engine::destroy(fire.get(), kFireLife);
    }
  } else {
    engine::log::once("lighter no hips", "lighter: #" + std::to_string(target.no) + " has no hip bone to burn at");
  }
  target.freeze = true;
  target.noBloodkill(p.transform().forward(), kBurnPower, kBurnDelay);
  target.startRoutine(target.shake());
  animTrigger(p.anim, "Punch");
  p.killedVoice(target.no);
}

bool burn(Character& p, Character& target) {
  Main& m = *p.main;
  if (!holdsItem(p, "Lighter") || p.timer4 > 0 || target.isDead) return false;
  p.showActionText1("(X)燃烧");
  if (!m.buttonX()) return true;
  p.playSound(m.se33);
  if (target.isIced) {
    animTrigger(p.anim, "Punch");
    target.thaw();
    p.timer4 = kThawPause;
  } else {
    setAlight(p, target);
  }
  return true;
}

}  // namespace

bool Character::personAttackLine(ActionFrame& frame) {
  if (!main || frame.noNearest || !frame.nearestInReach() || frame.nearestNo == isDakko) return false;
  Character* target = Main::personAt(frame.nearestNo);
  return target && (inject(*this, *target) || stab(*this, *target) || burn(*this, *target));
}

bool Character::swingLine(ActionFrame& frame) {
  return main && (swingBlow(*this, frame) || gunShot(*this) || kickBlow(*this, frame));
}
