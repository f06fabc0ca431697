// The everyday exits once the counters are behind: off the bus, the tram or the Ferris wheel, letting
// go of a held hand, L for the player's own panel, and the two door points that join the player's home
// and the school. The zombie spawn point on the way starts its wave once and lets the step go on.
#include <string>

#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"

namespace {

constexpr float kAtDoor = 1;        // m: a door point is in reach under this
constexpr float kBesideTheBus = 2;  // m to the bus's (or the tram's) right
constexpr size_t kWheelExit = 32;   // Main2::wayPoints: where the Ferris wheel lets riders off
constexpr int kWaveAtTheSpawnPoint = 10;

bool within(const Character& p, const engine::Ref<engine::SceneObject>& point, float d) {
  return point && engine::distance(p.transform().position(), point->transform().position()) < d;
}

// Off the ride and standing at `at` (or where the player is, when the ride's exit is not in the scene).
void getOff(Character& p, const engine::SceneObject* at, const engine::Vec3& offset) {
  p.isBus = false;
  p.transform().setParent(nullptr, true);
  if (at) p.transform().setPosition(at->transform().position() + offset);
}

void getOffTheRide(Character& p, Main& m) {
  const std::string& ride = p.busName;
  if (ride == "bus" || ride == "Tram") {
    const engine::SceneObject* vehicle = ride == "bus" ? m.bus.get() : m.tram.get();
    if (!vehicle)
      engine::log::once("no " + ride, "the " + ride + " is not in the scene: the player gets off where it stands");
    if (ride == "bus") m.followerGetOffBus();
    getOff(p, vehicle, vehicle ? vehicle->transform().right() * kBesideTheBus : engine::Vec3(0));
    return;
  }
  if (ride == "FerrisWheel") {
    const Main2* spots = p.main2.get();
    const engine::SceneObject* exit =
        spots && kWheelExit < spots->wayPoints.size() ? spots->wayPoints[kWheelExit].get() : nullptr;
    if (!exit)
      engine::log::once("no wheel exit",
                        "way point 32 is missing: the player gets off the wheel in its gondola's place");
    getOff(p, exit, engine::Vec3(0));
  }
}

void letGoOfTheHand(Character& p) {
  if (Character* partner = Main::personAt(p.HandShakeNo)) {
    p.LookAtNow(partner->no);
    animTrigger(p.anim, "Greet2");
    animTrigger(partner->anim, "Greet2");
    partner->HandShakeNo = -1;
    partner->newGoal();
  } else {
    engine::log::once("hand partner gone", "the person whose hand the player held is gone: the hand is let go");
  }
  p.HandShakeNo = -1;
}

// Shown for the player it closes; shown for anybody else, or hidden, it shows the player.
void ownPanel(Character& p) {
  if (p.informationWindow && p.informationNo == p.no) {
    if (p.Text) p.Text->setText("");
    p.informationWindow = false;
    p.informationNo = -1;
    return;
  }
  p.informationWindow = true;
  p.informationNo = p.no;
}

// Through a door point: on the nav mesh by the agent when it is there and enabled, else set down there.
void throughDoorTo(Character& p, const engine::SceneObject& point) {
  p.playSound(p.main->se22);
  animBool(p.anim, "SitDown", false);
  animBool(p.anim, "Sleep", false);
  const engine::Vec3 at = point.transform().position();
  // A warp that finds no mesh near leaves the body where it was: it is set down there all the same.
  if (p.agent && p.agent->enabled() && p.agent->warp(at)) return;
  p.transform().setPosition(at);
}

}  // namespace

bool Character::rideExitLine(ActionFrame&) {
  Main& m = *main;
  if (isBus) {
    showActionText2(Main::pickText("(A)Get off ", "(A)下车 ") + busName);
    if (m.buttonA()) {
      playSound(m.se22);
      getOffTheRide(*this, m);
    }
    return true;
  }
  if (HandShakeNo >= 0) {
    showActionText2(Main::pickText("(A)Release my hands", "(A)松开我的手"));
    if (m.buttonA()) letGoOfTheHand(*this);
    return true;
  }
  if (m.buttonL()) {
    playSound(m.se22);
    ownPanel(*this);
    return true;
  }
  if (!home || !spawnp)
    engine::log::once("no door points", "the player's home door or school arrival point is not in the scene");
  if (within(*this, home, kAtDoor)) {
    showActionText1(Main::pickText("(A)Go to school", "(A)去学校"));
    if (m.buttonA() && spawnp) throughDoorTo(*this, *spawnp);
    return true;
  }
  if (!within(*this, spawnp, kAtDoor) && !Main::noZombie && !m.spawnZ3flag && within(*this, m.SpawnZ3, kAtDoor)) {
    m.spawnZ3flag = true;
    m.spawnZombies(kWaveAtTheSpawnPoint, m.SpawnZ3->transform().position());
  }
  return false;
}

bool Character::goHomeLine(ActionFrame&) {
  if (!within(*this, spawnp, kAtDoor) || within(*this, home, kAtDoor)) return false;
  showActionText1(Main::pickText("(A)Go to my home", "(A)回家"));
  if (main->buttonA() && home) throughDoorTo(*this, *home);
  return true;
}
