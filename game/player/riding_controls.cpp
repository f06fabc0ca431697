// The player and the vehicles: the prompt for a free vehicle in reach, and while riding the riding line,
// the helicopter's weapons and getting off, which puts the passenger down behind the vehicle.
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/items/item_name.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/vocab/vehicles.h"

using engine::Vec3;

namespace {

constexpr float kTwoWheelerReach = 1.2f;  // the bicycle and the scooter
constexpr float kVehicleReach = 2;
constexpr float kYachtStepUp = 1.5f;  // the player climbs out onto the deck
constexpr float kPassengerBehind = 1.5f;
constexpr float kGunPause = 0.3f, kLauncherPause = 1.5f;  // seconds between shots
enum HeliWeapon { kGun = 0, kRocket = 1, kBomb = 2, kWeapons = 3 };

const std::array<const char*, kWeapons> kHeliLines{"(A)下车 (L)下降 (R)上升 (B)枪", "(A)下车 (L)下降 (R)上升 (B)火箭",
                                                   "(A)下车 (L)下降 (R)上升 (B)炸弹"};

float reachOf(int vehicleNo) {
  return vehicleNo == vehicle::mountainBike || vehicleNo == vehicle::scooter ? kTwoWheelerReach : kVehicleReach;
}

bool holds(const Character& c, const char* name) { return c.holdItem && c.holdItem->name() == name; }

// The tray in hand takes back the hand anchors the vehicle had.
void gripTray(Character& c) {
  engine::SceneObject* tray = c.holdItem.get();
  c.BikeRightGrip = Character::FindDeep(tray, "RightGrip");
  c.BikeLeftGrip = Character::FindDeep(tray, "LeftGrip");
  if (c.BikeRightGrip) {
    c.BikeRightGrip->transform().setLocalPosition(Vec3(0.023f, -0.176f, -0.086f));
    c.BikeRightGrip->transform().setLocalRotation(engine::euler(0.227f, -86.6f, 85.26f));
  }
  if (c.BikeLeftGrip) {
    c.BikeLeftGrip->transform().setLocalPosition(Vec3(0.016f, 0.183f, -0.056f));
    c.BikeLeftGrip->transform().setLocalRotation(engine::euler(-11.8f, -89.1f, 85.619f));
  }
}

void putPassengerDown(Character& player, Character& passenger, const engine::Transform& vehicle, bool yacht) {
  passenger.wait = passenger.freeze = false;
  animBool(passenger.anim, "SitDown", false);
  passenger.transform().setParent(nullptr, true);
  passenger.transform().setPosition(yacht ? vehicle.position() - vehicle.forward() + engine::vec3::up
                                          : vehicle.position() - vehicle.forward() * kPassengerBehind);
  passenger.transform().setLocalRotation(engine::kIdentity);
  passenger.say("I really feel joy", "很开心");
  passenger.LookAtNow(player.no);
  player.ridingLover = -1;
}

}  // namespace

void Character::playSoundLoop(const std::string& clip) {
  if (!audioSource) return;
  if (main) audioSource->setVolume(main->env1.vol2);
  audioSource->setLoop(true);
  audioSource->setClip(clip);
  audioSource->play();
}

bool Character::offerVehicle() {
  if (isMobile || isSki || isStraddle != -1 || holds(*this, "cart") || !main) return false;
  Main& m = *main;
  for (int i = 0; i < vehicle::count && i < static_cast<int>(mobiles.size()); ++i) {
    const ObjectRef& v = mobiles[i];
    if (!v || engine::distance(v->transform().position(), transform().position()) >= reachOf(i)) continue;
    if (i < static_cast<int>(m.mobiles.size()) && m.mobiles[i] != -1) continue;
    showActionText1(Main::English ? "(A)Ride " + v->name() : "(A)" + ItemName::Instance().GetName2(v->name()) + "乘坐");
    if (m.buttonA()) {
      playSound(m.se22);
      mobileNo = i;
      isJump = false;
      animInt(anim, "FlyMove", 0);
      mobileRide(i);
    }
    return true;
  }
  return false;
}

void Character::ridingControls() {
  if (!main) return;
  Main& m = *main;
  const bool armed = mobileNo == vehicle::helicopter && m.caniOS();
  if (armed && timer4 <= 0) {
    auto shoot = [&](float pause, bool swing) {
      timer4 = pause;
      if (swing) setNowSwing();
      playSound(m.se1);
      heliFire();
    };
    if (weaponNo == kGun && reload >= 1 && m.buttonXdown()) return shoot(kGunPause, true);
    if (weaponNo == kRocket && magazine >= 1 && m.buttonX()) return shoot(kLauncherPause, true);
    if (weaponNo == kBomb && magazine >= 1 && m.buttonX()) return shoot(kLauncherPause, false);
  }
  if (armed) {
    showActionText2(kHeliLines[weaponNo >= 0 && weaponNo < kWeapons ? weaponNo : kGun]);
    if (m.buttonB()) weaponNo = weaponNo + 1 >= kWeapons ? kGun : weaponNo + 1;
  } else {
    showActionText2("(A)下车");
  }
  if (m.buttonA()) getOffVehicle();
}

void Character::getOffVehicle() {
  if (main) playSound(main->se22);
  transform().setParent(nullptr, true);
  if (cc) cc->setEnabled(true);
  const bool yacht = mobileNo == vehicle::yacht;
  if (Mobile)
    transform().setPosition(Mobile->transform().position() + (yacht ? engine::vec3::up * kYachtStepUp : Vec3(0)));
  if (mobileNo == vehicle::helicopter) AimWeaponOff();
  isMobile = false;
  mobileNo = vehicle::none;
  animBool(anim, "SitDown", false);
  if (holds(*this, "tray")) gripTray(*this);
  if (Character* passenger = Main::personAt(ridingLover); passenger && passenger->wait && Mobile)
    putPassengerDown(*this, *passenger, Mobile->transform(), yacht);
  if (audioSource) audioSource->stop();
}
