// Getting on and off the bus: the passes at its stops, and the player's followers, who ride along
// with the player. A rider stands on the deck as the bus's child, kept inside its floor.
#include <string>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/bus.h"

namespace {

using st = Character::st;

constexpr float kDeckHalfWidth = 1.2f, kDeckHalfLength = 5, kDeckFloor = 0.28f;
constexpr float kReach = 6;            // m from the bus (or the player) to get on
constexpr float kNeedsAbove = 75;      // hunger or bladder that makes a rider get off in town
constexpr float kSeaSideZ = -160;      // world z beyond which the bus is by the sea
constexpr float kTownSideZ = 0;        // and before which it is back in town
constexpr float kFollowerStepOff = 2;  // m to the bus's right

bool inTown(const Character& c) { return c.transform().position().z > kTownSideZ; }
bool bySea(const Character& c) { return c.transform().position().z < kSeaSideZ; }

// Nobody gets on or off who is dead or gone, asleep, turned to stone or frozen.
bool canRide(const Character& c) { return !c.isDead && !c.isExit && !c.sleep && !c.isRocked && !c.freeze; }

bool near(const Character& c, const engine::SceneObject& other) {
  return engine::distance(c.transform().position(), other.transform().position()) < kReach;
}

void board(Character& c, engine::SceneObject& deck, int state) {
  c.showTalkText("");
  c.isBus = true;
  c.busName = deck.name();
  bus_deck::standOn(c, deck);
  c.state = state;
  c.newGoal();
}

void alight(Character& c, int state) {
  c.isBus = false;
  c.transform().setParent(nullptr, true);
  c.state = state;
  c.newGoal();
}

// The humans following the player who can get on or off.
template <class F>
void forEachFollower(F&& f) {
  for (size_t i = 0; i < Main::chcc.size(); ++i) {
    Character* c = Main::personAt(static_cast<int>(i));
    if (!c || c->no == people::player || !kind::isHuman(c->type) || !canRide(*c)) continue;
    if (c->state != st::FollowMe || c->goalNo != people::player) continue;
    f(*c);
  }
}

}  // namespace

void bus_deck::standOn(Character& c, engine::SceneObject& deck) {
  c.transform().setParent(&deck.transform(), false);
  c.transform().setLocalPosition(engine::Vec3(engine::Random::range(-kDeckHalfWidth, kDeckHalfWidth), kDeckFloor,
                                              engine::Random::range(-kDeckHalfLength, kDeckHalfLength)));
  c.rideRangeX = kDeckHalfWidth;
  c.rideRangeZ = kDeckHalfLength;
  c.rideFloorY = kDeckFloor;
}

void bus::rideNPC() {
  for (size_t i = 0; i < Main::chcc.size(); ++i) {
    Character* c = Main::personAt(static_cast<int>(i));
    if (!c || kind::isZombie(c->type) || !canRide(*c)) continue;
    if (c->no == people::player && !Main::Auto) continue;
    if (c->isBus && (c->hungry > kNeedsAbove || c->urine > kNeedsAbove) && inTown(*c)) {
      alight(*c, st::freetime);
    } else if (c->state == st::mobile && c->isBus && c->nextState == st::sea) {
      if (bySea(*c)) alight(*c, st::sea);
    } else if (c->state == st::mobile && c->isBus && c->nextState != -1) {
      if (inTown(*c)) alight(*c, c->nextState);
    } else if (c->state == st::busStop1 && !c->isBus && near(*c, object())) {
      c->nextState = st::sea;
      board(*c, object(), st::mobile);
    } else if (c->state == st::busStop2 && !c->isBus && near(*c, object())) {
      board(*c, object(), st::mobile);
    }
  }
}

void Main::followerRideBus() {
  auto player = objectAt(people::player);
  if (!bus || !player) return;
  forEachFollower([&](Character& c) {
    if (c.isBus || !near(c, *player)) return;
    c.nextState = -1;
    board(c, *bus, st::FollowMe);
  });
}

void Main::followerGetOffBus() {
  if (!bus) return;
  forEachFollower([&](Character& c) {
    if (!c.isBus) return;
    c.transform().setPosition(bus->transform().position() + bus->transform().right() * kFollowerStepOff);
    c.goalNo = people::player;
    alight(c, st::FollowMe);
  });
}
