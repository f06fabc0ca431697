// X with the held weapon or bare-footed: the swing by the weapon's name, the shot by the gun's kind and
// the kick, whose every third one is the strong kick. The halberd's three moves count on the kicks'
// counter.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/items/item_catalogue.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/person_attacks.h"
#include "game/world/base_ball.h"

namespace {

constexpr float kSwingPause = 1.5f, kKickPause = 1.5f, kAutomaticPause = 0.3f;  // seconds of cool-down
constexpr float kKickSound = 0.4f;                                              // seconds to the hit's sound
constexpr int kComboLength = 3;                                                 // the third kick is the strong one
constexpr int kEvenChance = 5000;                                               // of draws 0 to 9999

// A blow begins standing up.
void standForBlow(Character& p) {
  for (const char* pose : {"Sleep", "Crouch", "SitDown", "SitDown2", "SitDown3"}) animBool(p.anim, pose, false);
  p.isCrouch = p.isSitdown = false;
}

// The hit window the melee weapons read opens.
void openHitWindow(Main& m) {
  m.inAttack = m.FirstAttack = true;
  m.attackTimer = 0;
}

void faceNearest(Character& p, const ActionFrame& frame) {
  if (frame.noNearest) return;
  p.LookAtNow(frame.nearestNo);
  p.lookTarget = frame.nearestNo;
  p.lookWeight = 0;
}

bool isAny(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (name == n) return true;
  return false;
}

// Advances the shared counter: 1, 2, then 3 and back to 0.
int nextInCombo(Character& p) {
  if (++p.kickCombo < kComboLength) return p.kickCombo;
  p.kickCombo = 0;
  return kComboLength;
}

// The animation of the swing; the bats also swing the batting game's bat while a pitch is on.
void swingMove(Character& p, std::string_view item) {
  const char* move = nullptr;
  if (isAny(item, {"Flail", "trashbox", "chair", "TeddyBear"})) move = "Swing3";
  else if (isAny(item, {"Axe", "Shovel", "notepc"}))
    move = "Swing";
  else if (isAny(item, {"katana", "Sword"}))
    move = "Swing2";
  else if (item == "Claymore")
    move = engine::Random::range(0, 10000) < kEvenChance ? "Swing" : "Swing3";
  else if (item == "Halberd") {
    static constexpr std::array<const char*, kComboLength> kHalberd{"Swing", "Swing3", "kama"};
    move = kHalberd[nextInCombo(p) - 1];
  } else if (item == "Bat" || item == "Bat2") {
    move = "HitterHitting";
    animBool(p.anim, "Hitter", true);
    if (p.main->stateBaseBall == batting::pitched) p.startRoutine(p.bat0Swing());
  }
  if (move) animTrigger(p.anim, move);
}

// A gun fired by a click: its cool-down, its sound and whether it plays the "Fire" recoil.
struct GunKind {
  std::string_view name;
  float pause;
  std::string Main::*sound;
  bool recoil;
};
const std::array<GunKind, 8> kGuns{{
    {"RocketLauncher", 1.5f, &Main::se1, true},
    {"Ak-47", 0.6f, &Main::se1, true},
    {"Mk98", 1, &Main::se1, true},
    {"Shotgun", 2, &Main::se1, true},
    {"M4_Rifle", 0.3f, &Main::se1, true},
    {"Pistol", 1.3f, &Main::se2, false},
    {"Revolver", 1.3f, &Main::se2, false},
    {"flamegun", 1.3f, &Main::se33, false},
}};

// Held items that leave no foot free for a kick: the blades, bats and firearms of the weapon list, the
// rubbish bin and the syringe, and anything without a code.
bool blocksKick(int code) {
  using item_catalogue::kWeaponBase;
  return code < 0 || (code >= kWeaponBase && code <= kWeaponBase + 8) ||
         (code >= kWeaponBase + 19 && code <= kWeaponBase + 21);
}

}  // namespace

bool swingBlow(Character& p, const ActionFrame& frame) {
  Main& m = *p.main;
  if (!p.isSwingWeapon() || p.timer4 > 0 || !m.buttonX()) return false;
  p.timer4 = kSwingPause;
  standForBlow(p);
  openHitWindow(m);
  faceNearest(p, frame);
  const std::string item = p.holdItem->name();
  swingMove(p, item);
  if (!isAny(item, {"trashbox", "Shovel", "notepc", "Bat", "Bat2", "chair", "TeddyBear"})) p.setNowSwing();
  return true;
}

bool gunShot(Character& p) {
  Main& m = *p.main;
  if (!p.isAimWeapon() || p.reload < 1 || p.timer4 > 0) return false;
  const std::string item = p.holdItem ? p.holdItem->name() : "";
  if (item == "UZI" && m.buttonXdown()) {
    p.timer4 = kAutomaticPause;
    standForBlow(p);
    p.setNowSwing();
    p.playSound(m.se1);
    p.fire();
    return true;
  }
  if (!m.buttonX()) return false;
  standForBlow(p);
  for (const GunKind& gun : kGuns) {
    if (gun.name != item) continue;
    p.timer4 = gun.pause;
    p.setNowSwing();
    p.playSound(m.*gun.sound);
    if (gun.recoil) animTrigger(p.anim, "Fire");
    p.fire();
  }
  return true;
}

bool kickBlow(Character& p, const ActionFrame& frame) {
  Main& m = *p.main;
  if ((p.holdItem && blocksKick(p.isItemHave)) || !m.buttonX() || p.timer4 > 0) return false;
  p.callLater(&Character::punchSound, kKickSound);
  p.timer4 = kKickPause;
  faceNearest(p, frame);
  animFloat(p.anim, "speed", 0);
  standForBlow(p);
  openHitWindow(m);
  const bool strong = nextInCombo(p) == kComboLength && m.caniOS();
  animTrigger(p.anim, strong ? "Kick2" : "Kick");
  return true;
}
