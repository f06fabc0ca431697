// The player's frame: the housekeeping around the action step (prompt lines, the slow tick, ground
// and moving floors, the bladder, pad clicks, needs from walking, swimming and footsteps).
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/player/animator_params.h"
#include "game/player/joypad.h"
#include "game/vocab/bladder.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

using engine::Vec3;

namespace {

// Runs one frame of the player in a fixed order: clear the prompts, do the slow tick, find the
// ground, run the action step in Player2, then charge needs and choose swimming and footstep
// sounds from the resulting speed. Prompts are cleared first, so whatever wants one has to show it
// again each frame. Game over, Auto, freeze, an accident, waiting and talking each return early
// and skip what follows. Riding is expressed through the transform's parent, which the ride, the
// moving floors and the bus seat share, with isBus and inKrutil telling who set it.
constexpr float kSlowTick = 0.3f;
constexpr float kRideReach = 2;       // metres from the spinning ride
constexpr float kRideSpin = 70;       // degrees per second
constexpr float kRideAlongReach = 5;  // people this near ride along
constexpr float kGroundRay = 10;
constexpr float kGroundedBelow = 0.1f;
constexpr float kShadowLift = 0.01f;
constexpr float kWalkLoopTop = 2.5f;  // faster than this the running loop plays
constexpr float kSwimSpeed = 2;
constexpr float kSeaZ = -210, kSeaY = -1.2f;

bool isMovingFloor(const std::string& n) { return n == "liftFloor" || n == "FerrisWheel" || n == "Tram" || n == "bus"; }
bool isSeaAnimal(const std::string& n) { return n == "Shark" || n == "Orca" || n == "Dolphin" || n == "Turtle"; }

void enableIfOff(const engine::Ref<engine::render::MeshRenderer>& r) {
  if (r && !r->enabled()) r->setEnabled(true);
}

// Those who can ride along with the player: present, awake, with the animated body, not carried.
bool canRideAlong(const Character& player, const Character& c) {
  return !c.isDead && !c.isExit && !c.isSleep && c.isNoRagDoll && c.no != player.isDakko;
}

// Both ends of each hour are included.
bool inMealHour(float t) { return (t >= at(11) && t <= at(12)) || (t >= at(18) && t <= at(19)); }

}  // namespace

void Character::Player() {
  Main* m = main.get();
  enableIfOff(myHair);
  enableIfOff(myHair2);
  enableIfOff(myHair3);
  if (!isAimWeapon()) gunLine(Vec3(0), Vec3(0));
  BaloonUpdate();
  if (Main::isGameOver) {
    GameOver();
    return;
  }
  showActionText("");
  showActionText1("");
  showActionText2("");
  showActionStatic("");

  if (timerFast <= 0) {
    // Under Auto the timer is not rearmed, so the block keeps running for as long as it stays at
    // or below 0.
    if (!Main::Auto) timerFast = kSlowTick;
    // One object in both hands would be counted twice, so the second slot gives way.
    if (holdItem && holdItem == holdItem2) {
      holdItem2 = nullptr;
      isItemHave2 = -1;
    }
    if (holdItem && holdItem->name() == "cart") {
      Vec3 p = holdItem->transform().localPosition();
      p.y = inPool && inWater ? -1.79f : -0.019f;
      holdItem->transform().setLocalPosition(p);
    }
    UpdateStatusName();
    if (mirrorCamera && mirrorCamera->activeSelf() != inWomensToilet) mirrorCamera->setActive(inWomensToilet);
    updateKasa();
    informationUpdate();
    if (type == kind::zombified) {
      if (Fukidasi && Fukidasi->activeSelf()) {
        showTalkText("");
        Fukidasi->setActive(false);
      }
      // The numbers refer to the argument order below, not to the order in the text: hungry 40, hp
      // 80, emotion 1.5 and hpMax 100 give "Emotion1.5 HP80/100 Hungry40 ".
      const char* pattern = Main::Spanish   ? "Emotion{2:f1} HP{1:f0}/{3:f0} Hambre{0:f0} "
                            : Main::English ? "Emotion{2:f1} HP{1:f0}/{3:f0} Hungry{0:f0} "
                                            : "感情{2:f1} HP{1:f0}/{3:f0} 空腹{0:f0} ";
      if (StatusText2) StatusText2->setText(engine::text::format(pattern, hungry, hp, emotion, hpMax));
    } else if (type == kind::student) {
      lookableNearestNo = GetNearest0(nearest::anyone);
      ZombieModeCheck();
      playerStatusUpdate();
    }
    if (m && m->krutil) {
      const float d = engine::distance(transform().position(), m->krutil->transform().position());
      if (d < kRideReach && !m->inKrutil && !isJump) {
        // Must come before rideNearHuman, which copies the player's local height and needs it to
        // be relative to the ride.
        transform().setParent(&m->krutil->transform(), true);
        rideNearHuman(m->krutil);
        m->inKrutil = true;
      } else if (d > kRideReach && m->inKrutil) {
        transform().setParent(nullptr, true);
        m->inKrutil = false;
        getoffNearHuman(m->krutil);
      }
    }
  }
  const float dt = engine::Time::frameTime();
  if (m && m->inKrutil) {
    m->stopSound2();
    // Whoever is parented to the ride turns with it; a frame of 0.02 seconds adds 1.4 degrees.
    if (m->krutil) m->krutil->transform().rotate(Vec3(0, 0, dt * kRideSpin));
  }

  // Found anew each frame from two sources, the controller and the ray, either of which is enough.
  // On a vehicle or on skis it stays false.
  isGround = false;
  if (!isMobile && !isSki) {
    if (cc && cc->isActiveAndEnabled() && cc->isGrounded()) isGround = true;
    engine::RaycastHit down;
    if (engine::Physics::rayCast(transform().position(), engine::vec3::down, kGroundRay, 1, down)) {
      if (m && m->shadow) m->shadow->transform().setPosition(down.point + Vec3(0, kShadowLift, 0));
      if (down.distance < kGroundedBelow) isGround = true;
      const std::string name = down.object ? down.object->name() : std::string();
      // A sea animal in the player's own hands is not something to ride, although the ray may hit
      // it.
      const bool animal = isSeaAnimal(name) && down.object != holdItem && down.object != holdItem2;
      // Somebody who already has a parent, such as a bus seat, is not attached again.
      if ((isMovingFloor(name) || animal) && !transform().parent()) {
        isBus = true;
        busName = name;
        transform().setParent(&down.object->transform(), true);
        if (animal) {
          animFadeNow(anim, "Seiza");
          isPoseDanceAnime = true;
        }
      } else if (!isMovingFloor(name) && !isSeaAnimal(name) && isBus) {
        // The isBus test spares other parents: the spinning ride does not set the flag, so
        // standing on it does not detach the player here.
        isBus = false;
        transform().setParent(nullptr, true);
      }
    }
  }

  if (Main::Auto) {
    if (informationWindow && informationNo >= 0) information(informationNo);
    return;
  }
  if (isBus && m) m->stopSound2();
  if (freeze) {
    if (m) m->stopSound2();
    return;
  }
  state = 0;
  // Tested before the action step, so an accident replaces this frame's actions. While wait is set
  // it is put off.
  if (!wait && urine >= bladder::accident && kind::isHuman(type)) {
    startRoutine(statePee());
    return;
  }
  Player2();
  // Cleared after Player2, so a click can be seen by the action step and does not carry over into
  // the next frame.
  if (m)
    for (auto* pad : {&m->_joypadA, &m->_joypadB, &m->_joypadX, &m->_joypadY, &m->_joypadL, &m->_joypadR})
      if (*pad) (*pad)->onClicked = false;
  // Checked after Player2, so a wait that begins during the action step already stops this frame's
  // needs and footsteps.
  if (wait) {
    animFloat(anim, "speed", 0);
    if (m) m->stopSound2();
    return;
  }
  if (isCommunicate) {
    if (m) m->stopSound2();
    return;
  }

  // Needs follow the distance walked: 10 units cost 3 power and add 0.5 hunger, or 1 at meal hours
  // once hunger has reached 40.
  const float walked = speed * dt;
  power -= walked * 0.3f;
  hungry += walked * 0.05f;
  // Around lunch and dinner a hungry player gets hungrier twice as fast.
  if (hungry >= 40 && m && inMealHour(m->datetime)) hungry += walked * 0.05f;

  // Anyone carried by a vehicle, skis or a parent makes no swimming or walking movement of its
  // own.
  if (isMobile || isSki || transform().parent()) return;

  const Vec3 p = transform().position();
  const bool inSea = p.z < kSeaZ && p.y <= kSeaY;
  if ((isSwim || inSea) && speed >= kSwimSpeed) {
    animInt(anim, "FlyMove", 0);
    animBool(anim, "Swim", true);
    // Reduced after the test against kSwimSpeed, so the footstep code below sees the lower value:
    // 3 becomes 1.2.
    speed *= 0.4f;
  } else {
    animBool(anim, "Swim", false);
    if (inSea) animInt(anim, "FlyMove", 1);
  }

  if (m) {
    // footStep remembers which loop is playing (0 none, 1 walking, 2 running), so a loop starts
    // when the kind changes instead of restarting each frame. Its pitch is therefore fixed at the
    // start: speed 2 gives 1.1 walking, speed 3 gives 0.7 running.
    auto loop = [&](int kind, float pitch, const std::string& clip) {
      Main::footStep = kind;
      m->stopSound2();
      if (m->audioSource2) m->audioSource2->setPitch(pitch);
      m->playSoundLoop2(clip);
    };
    if (speed > 0 && speed <= kWalkLoopTop && Main::footStep != 1) loop(1, speed / 10 + 0.9f, m->se31);
    else if (speed > kWalkLoopTop && Main::footStep != 2)
      loop(2, speed / 10 + 0.4f, m->se14);
    // Comes after the start above, so a loop begun in the air or while swimming is cut in the same
    // frame.
    if ((speed <= 0 || isJump || !isGround || isSwim) && Main::footStep > 0) {
      m->stopSound2();
      Main::footStep = 0;
    }
  }
  if (p.z < -200 && p.y < -1.5f) upspeed = 1;
}

void Character::ZombieModeCheck() {
  // Reset first, since the loop can only raise the flag and returns at the first zombie that
  // counts.
  Main::isZombie = false;
  const Vec3 me = transform().position();
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    const auto& c = Main::chcc[i];
    if (i == no || !c || c->isDead || kind::isHuman(c->type)) continue;
    const Vec3 z = c->transform().position();
    // Using the player's own height makes the distance purely horizontal, with height limited
    // separately: a zombie right below but 4 metres down does not count, one 19 metres away on the
    // same level does.
    if (std::abs(z.y - me.y) < 3 && engine::distance(Vec3(z.x, me.y, z.z), me) < 20) {
      Main::isZombie = true;
      return;
    }
  }
}

void Character::rideNearHuman(ObjectRef ride) {
  if (!ride) return;
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    const auto& c = Main::chcc[i];
    if (i == people::player || !c || !canRideAlong(*this, *c)) continue;
    if (engine::distance(c->transform().position(), transform().position()) >= kRideAlongReach) continue;
    c->wait = true;
    c->transform().setParent(&ride->transform(), true);
    // Scatters people up to 1 unit from the ride's origin along x and z, at the player's local
    // height, which fits because both have the same parent.
    c->transform().setLocalPosition(
        Vec3(engine::Random::range(-1.0f, 1.0f), transform().localPosition().y, engine::Random::range(-1.0f, 1.0f)));
    c->personalSpace();
  }
}

void Character::getoffNearHuman(ObjectRef ride) {
  if (!ride) return;
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    const auto& c = Main::chcc[i];
    if (i == people::player || !c || !canRideAlong(*this, *c) || !c->wait) continue;
    // Wait can be set for other reasons, so being attached to this ride is what shows that the
    // person came along.
    if (c->object().parent() != ride.get()) continue;
    if (engine::distance(c->transform().position(), transform().position()) >= kRideAlongReach) continue;
    c->wait = false;
    c->transform().setParent(nullptr, true);
  }
}
