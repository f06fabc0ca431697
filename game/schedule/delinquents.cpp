// The delinquents skip lessons. The bad boy takes the player's motorbike and the first bad girl the
// player's scooter; each rides about a while, parks beside the hang-out and then, like the second bad
// girl, who never touches a vehicle, sits at its own hang-out seat until the schedule moves it on.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

using namespace school_day;

namespace {

using ObjectRef = Character::ObjectRef;

// The hang-out seats among the shared way points.
constexpr size_t kBoysSeat = 7;  // the bad boy's, and any delinquent's of another model
constexpr size_t kGirlsSeat = 17;
constexpr size_t kSecondGirlsSeat = 18;

const engine::Vec3 kParkingBeside{-2, 0, -2};  // from the hang-out seat the vehicle is parked beside
const engine::Vec3 kScooterSeat{0, 0.246f, -0.058f};

constexpr float kStartPause = 2;    // real seconds
constexpr float kRefetchPause = 1;  // real seconds
constexpr float kGetOffPause = 4;   // game seconds
constexpr float kRidePauseMax = 3;  // game seconds
constexpr float kMountReach = 1;
constexpr float kRideRadius = 20;
constexpr int kRides = 5;
constexpr float kFetchSpeed = 3, kRideSpeed = 4;
// Seven arrivals in ten park at once; the others ride about first.
constexpr int kParkDraws = 10000, kParkAtOnceAbove = 2999;

struct Ride {
  int vehicleNo;
  size_t seatBeside;  // the hang-out seat the vehicle is parked beside
  const char* frontWheel;
  const char* backWheel;
};
const Ride kMotorbike{vehicle::motorbike, kBoysSeat, "FrontWheel", "BackWheel"};
const Ride kScooter{vehicle::scooter, kGirlsSeat, "TireFront", "TireBack"};

const Ride* rideOf(const Character& c) {
  if (c.type == kind::badBoy) return &kMotorbike;
  if (c.no == people::badGirl) return &kScooter;
  return nullptr;
}

size_t hangOutSeat(const Character& c) {
  if (c.type == kind::badGirl && c.model == 0) return kGirlsSeat;
  if (c.type == kind::badGirl && c.model == 1) return kSecondGirlsSeat;
  return kBoysSeat;
}

ObjectRef playersVehicle(int vehicleNo) {
  const Character* player = Main::personAt(people::player);
  return player && vehicleNo < static_cast<int>(player->mobiles.size()) ? player->mobiles[vehicleNo] : ObjectRef();
}

bool playerRides(int vehicleNo) {
  const Character* player = Main::personAt(people::player);
  return player && player->isMobile && player->mobileNo == vehicleNo;
}

void setRider(Character& c, int vehicleNo, int rider) {
  if (Main* m = c.main.get(); m && vehicleNo >= 0 && vehicleNo < static_cast<int>(m->mobiles.size()))
    m->mobiles[vehicleNo] = rider;
}

void sitOnVehicle(Character& c) {
  if (c.anim) c.anim->setBool("SitDown", true);
}

void mount(Character& c, engine::SceneObject& v, const Ride& ride) {
  c.speed = kRideSpeed;
  if (auto* controller = v.getComponent<engine::CharacterController>()) controller->setEnabled(false);
  v.transform().setParent(&c.transform(), true);
  sitOnVehicle(c);
  if (ride.vehicleNo == vehicle::scooter) v.transform().setLocalPosition(kScooterSeat);
  v.transform().setLocalRotation(engine::kIdentity);
  c.isMobile = true;
  c.mobileNo = ride.vehicleNo;
  setRider(c, ride.vehicleNo, c.no);
  c.BikeZenrin = Character::FindDeep(&v, ride.frontWheel);
  c.BikeKourin = Character::FindDeep(&v, ride.backWheel);
}

// The vehicle stays standing where it was parked.
void park(Character& c, const ObjectRef& v) {
  if (v) v->transform().setParent(nullptr, true);
  c.isMobile = false;
  setRider(c, c.mobileNo, -1);
  c.mobileNo = vehicle::none;
}

// Five rides to places within reach about the rider, with a pause after each.
engine::Routine rideAbout(Character* c) {
  for (int i = 0; i < kRides; ++i) {
    co_await c->startRoutine(c->gotoPos(c->getEscapePos(kRideRadius)));
    co_await engine::waitSeconds(speedDivided(engine::Random::range(0.0f, kRidePauseMax)));
  }
}

// Fetches the vehicle, rides it to its parking place and parks it there; a player sitting on it is told
// to get off, and the delinquent goes without it.
engine::Routine rideAndPark(Character* c, Ride ride) {
  ObjectRef v = playersVehicle(ride.vehicleNo);
  const ObjectRef seatBeside = wayPoint(*c, ride.seatBeside);
  if (!v || !seatBeside) {
    engine::log::once("delinquent ride " + std::to_string(ride.vehicleNo),
                      "the player's vehicle " + std::to_string(ride.vehicleNo) +
                          " or its parking place is missing: the delinquent walks to the hang-out");
    co_return;
  }
  const engine::Vec3 parking = seatBeside->transform().position() + kParkingBeside;
  c->speed = kFetchSpeed;
  if (c->isMobile) {
    c->speed = kRideSpeed;
    sitOnVehicle(*c);
    v->transform().setLocalRotation(engine::kIdentity);
    co_await c->startRoutine(rideAbout(c));
  }

  c->goal = v;
  planWalk(*c);
  while (true) {
    while (!c->isGoal && !c->isGoal2) co_await engine::nextFrame();
    if (!v) co_return;
    if (engine::distance(c->transform().position(), v->transform().position()) <= kMountReach) break;
    co_await engine::waitSeconds(kRefetchPause);
    if (!v) co_return;
    c->goal = v;
    planWalk(*c);
  }

  if (playerRides(ride.vehicleNo)) {
    c->isMobile = false;
    c->mobileNo = vehicle::none;
    c->personalSpace();
    c->LookAtNow(people::player);
    c->say("Get Off!", "下来!");
    co_await engine::waitSeconds(speedDivided(kGetOffPause));
    c->LookAtNow(people::player);
    co_return;
  }

  mount(*c, *v, ride);
  co_await c->startRoutine(c->gotoPos(parking));
  if (engine::Random::range(0, kParkDraws) <= kParkAtOnceAbove) {
    co_await c->startRoutine(rideAbout(c));
    co_await c->startRoutine(c->gotoPos(parking));
  }
  park(*c, v);
}

}  // namespace

engine::Routine Character::stateBad() {
  engine::log::debug("#" + std::to_string(no) + " bad State Start");
  co_await engine::waitSeconds(kStartPause);
  showTalkText("");
  speed = engine::Random::range(1.0f, 2.0f);
  if (const Ride* ride = rideOf(*this)) co_await startRoutine(rideAndPark(this, *ride));

  const ObjectRef seat = wayPoint(*this, hangOutSeat(*this));
  if (!seat) {
    engine::log::once("hang-out " + std::to_string(hangOutSeat(*this)),
                      "way point " + std::to_string(hangOutSeat(*this)) + ", a hang-out seat, is missing");
    co_return;
  }
  co_await startRoutine(gotoPos(seat->transform().position()));
  transform().setPositionAndRotation(seat->transform().position(), seat->transform().rotation());
  if (anim) anim->setBool("SitDown3", true);
  isSitdown = true;
}
