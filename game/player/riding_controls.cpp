// The player and the vehicles: the prompt for a free vehicle in reach, the last vehicle ridden settling
// to the ground, and while riding the riding line, the helicopter's weapons and getting off, which puts
// the passenger down behind the vehicle.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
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
constexpr float kSettle = 1, kSettleMore = 2;  // m/s down, and again while off the ground
constexpr float kGroundProbe = 10, kProbeLift = 0.5f;
constexpr int kGroundLayers = 1 << engine::Layers::kDefault;
constexpr float kOnGround = 0.1f;
constexpr float kShadowLift = 0.01f;

const std::array<const char*, kWeapons> kHeliLines{"(A)下车 (L)下降 (R)上升 (B)枪", "(A)下车 (L)下降 (R)上升 (B)火箭",
                                                   "(A)下车 (L)下降 (R)上升 (B)炸弹"};

float reachOf(int vehicleNo) {
  return vehicleNo == vehicle::mountainBike || vehicleNo == vehicle::scooter ? kTwoWheelerReach : kVehicleReach;
}

// The yacht floats, and the helicopter and the open car hold their own height.
bool settles(int vehicleNo) {
  return vehicleNo == vehicle::mountainBike || vehicleNo == vehicle::scooter || vehicleNo == vehicle::jeep ||
         vehicleNo == vehicle::car || vehicleNo == vehicle::motorbike;
}

bool holds(const Character& c, const char* name) { return c.holdItem && c.holdItem->name() == name; }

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

// Which vehicle settles is the vehicle's own number, not what the player rides now: the last one ridden
// stays bound after getting off. The player's ground flag and the shadow follow it only while riding.
void Character::vehicleGravity() {
  if (!Mobile || !MobileCC) return;
  const auto own = std::find(mobiles.begin(), mobiles.end(), Mobile);
  if (own == mobiles.end() || !settles(static_cast<int>(std::distance(mobiles.begin(), own)))) return;
  const float dt = engine::Time::frameTime();
  MobileCC->move(engine::vec3::down * kSettle * dt);
  bool grounded = MobileCC->isGrounded();
  // The probe starts a little up inside the vehicle: from its base, standing on the ground, it would
  // start in the ground and find nothing.
  engine::RaycastHit hit;
  const Vec3 probe = MobileCC->transform().position() + engine::vec3::up * kProbeLift;
  if (engine::Physics::rayCast(probe, engine::vec3::down, kGroundProbe + kProbeLift, kGroundLayers, hit)) {
    if (isMobile && main && main->shadow)
      main->shadow->transform().setPosition(hit.point + engine::vec3::up * kShadowLift);
    if (hit.distance - kProbeLift < kOnGround) grounded = true;
  }
  if (isMobile && grounded) isGround = true;
  if (!(isMobile ? isGround : grounded)) MobileCC->move(engine::vec3::down * kSettleMore * dt);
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
  if (holds(*this, "tray")) gripTray();  // the hands take back the anchors the vehicle had
  if (Character* passenger = Main::personAt(ridingLover); passenger && passenger->wait && Mobile)
    putPassengerDown(*this, *passenger, Mobile->transform(), yacht);
  if (audioSource) audioSource->stop();
}
