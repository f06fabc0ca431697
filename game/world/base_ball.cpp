#include "game/world/base_ball.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

using engine::Vec3;

using namespace batting;

constexpr float kRestHeight = 0.1f;  // the ball rolls at this height and never sinks below it
constexpr float kGravity = 0.71f;    // m/s², a floating ball's
constexpr float kStopSpeed = 0.15f;
constexpr float kBounceAlong = 0.8f, kBounceUp = 0.4f;  // a bounce off the ground
constexpr float kNetBounce = 0.9f;                      // a rolling ball off the net
constexpr float kGrassDrag = 0.95f;                     // per physics step on the ground
constexpr int kWalkBalls = 3, kStrikeOut = 3;
constexpr float kHomeRunMood = 10;
const engine::Vec4 kMoodColour{1, 0.5f, 0.5f, 1};

Character* player() { return Main::personAt(people::player); }

void tell(const std::string& text) {
  if (Character* p = player()) p->showMessage(text);
}

std::string withSpeed(const char* what, int speed) { return what + std::to_string(speed) + "公里/小时"; }

// The swing's strength by who bats: a boy, or a girl by her body model.
float basePower(const Character& batter) {
  if (batter.sex == 1) return 9.1f;
  switch (batter.model) {
    case 0: return 7 * 1.1f;
    case 2: return 7 * 0.85f;
    case 3: return 7 * 1.2f;
    default: return 7;
  }
}

// How squarely the bat met the ball, by the distance between them.
float contactFactor(float d) {
  if (d > 0.4f) return 0.2f;
  if (d > 0.35f) return 0.3f;
  if (d > 0.3f) return 0.5f;
  if (d > 0.25f) return 0.8f;
  if (d > 0.2f) return 0.9f;
  return 1;
}

// A swing met at a bat yaw of 80 to 90 degrees goes straight back; earlier or later the ball is pulled
// or pushed, and weaker.
struct Timing {
  float turn;  // degrees added to the ball's direction
  float power;
};
Timing timing(float a) {
  if (a > 110) return {20, 0.7f};
  if (a > 100) return {15, 0.8f};
  if (a > 90) return {10, 0.9f};
  if (a < 60) return {-22, 0.7f};
  if (a < 70) return {-12, 0.8f};
  if (a < 80) return {-5, 0.9f};
  return {0, 1};
}

// A weak hit may pop up or chop down; a hard one flies low.
float lift(float c) {
  if (c <= 3) return engine::Random::range(-1.0f, 4.0f);
  if (c <= 4) return engine::Random::range(-1.0f, 3.0f);
  if (c <= 5) return engine::Random::range(-0.5f, 3.0f);
  if (c <= 6) return engine::Random::range(-0.3f, 2.0f);
  return engine::Random::range(0.0f, 0.6f);
}

constexpr float kLeastHitPower = 2.5f;
constexpr int kHitChance = 6999;  // of 0..9999

}  // namespace

void baseBall::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

bool baseBall::inPlay() const { return main && main->pitcherNo >= 0 && main->stateBaseBall != none; }

void baseBall::onFrame() {
  if (!inPlay()) return;
  const float dt = engine::Time::frameTime();
  engine::Transform& t = transform();
  Vec3 at = t.position() + speed * dt;
  const int phase = main->stateBaseBall;
  if (phase >= hit && at.y > kRestHeight) speed.y -= kGravity * dt;
  if (at.y <= kRestHeight) {
    at.y = kRestHeight;
    speed.y = 0;
  }
  t.setPosition(at);
  if (glm::length(speed) >= kStopSpeed) return;
  if (phase == foulTerritory) {
    foul();
    return;
  }
  main->unfairBall = main->strikeBall = 0;
  main->stateBaseBall = none;
}

// The ball's own body never moves it: it only keeps the ball out of the mound.
void baseBall::onPhysicsStep() {
  if (auto* rb = object().getComponent<engine::RigidBody>()) rb->setVelocity(Vec3(0));
}

void baseBall::onTriggerEnter(engine::Collider& other) {
  if (!inPlay()) return;
  const std::string& zone = other.object().name();
  const int phase = main->stateBaseBall;
  if (zone == "bat0") {
    if (phase == swung) batContact(other.object());
  } else if (zone == "Ground") {
    bounce();
  } else if (zone == "Ami") {
    if (phase == foulTerritory || phase == landed) {
      speed.x *= -kNetBounce;
      speed.z *= -kNetBounce;
    } else {
      homeRun();
    }
  } else if (zone == "ballTarget") {
    strike();
  } else if (zone == "ballTarget2") {
    if (phase == pitched) outsideZone();
    else
      strike();
  } else if (zone == "Ami3") {
    main->stateBaseBall = foulTerritory;
  } else if (zone == "Ami2") {
    foul();
  }
}

void baseBall::onTriggerStay(engine::Collider& other) {
  if (!inPlay() || other.object().name() != "Ground") return;
  speed.x *= kGrassDrag;
  speed.z *= kGrassDrag;
}

void baseBall::onContactEnter(const engine::Collision& contact) {
  if (!inPlay() || !contact.object) return;
  const std::string& name = contact.object->name();
  if (name == "infield" || name == "pitching_mound") bounce();
}

void baseBall::bounce() {
  speed.x *= kBounceAlong;
  speed.z *= kBounceAlong;
  speed.y *= -kBounceUp;
  if (main->stateBaseBall >= pitched && main->stateBaseBall <= hit) main->stateBaseBall = landed;
}

void baseBall::strike() {
  Main& m = *main;
  if (++m.strikeBall >= kStrikeOut) {
    m.unfairBall = m.strikeBall = 0;
    ++m.outCount;
    tell(withSpeed("三振出局 ", m.pitcherBallSpeed));
    if (Character* pitcher = Main::personAt(m.pitcherNo)) {
      if (pitcher->anim) pitcher->anim->setTrigger("Joy");
      pitcher->say("Yeah!", "太好了");
    }
  } else {
    tell(withSpeed("好球 ", m.pitcherBallSpeed));
  }
  m.stateBaseBall = none;
}

// A pitch outside the zone that the batter let go by.
void baseBall::outsideZone() {
  Main& m = *main;
  if (++m.unfairBall > kWalkBalls) {
    m.unfairBall = m.strikeBall = 0;
    tell(withSpeed("四坏球 ", m.pitcherBallSpeed));
  } else {
    tell(withSpeed("坏球 ", m.pitcherBallSpeed));
  }
  m.stateBaseBall = none;
}

// A foul counts as a strike only up to the second: it never strikes the batter out.
void baseBall::foul() {
  tell("界外球");
  if (main->strikeBall <= 1) ++main->strikeBall;
  main->stateBaseBall = none;
}

void baseBall::homeRun() {
  ++main->homeRun;
  tell("本垒打");
  main->stateBaseBall = none;
  main->playSound(main->se40);
  Character* p = player();
  if (!p) return;
  if (p->anim) p->anim->setTrigger("Jump");
  p->showTalkText("太好了!");
  p->emotion = std::min(100.0f, p->emotion + kHomeRunMood);
  p->pointText("+10 情绪", kMoodColour);
}

void baseBall::batContact(const engine::SceneObject& bat) {
  Character* batter = player();
  if (!batter) return;
  const float d = glm::distance(bat.transform().position(), transform().position());
  const float a = bat.transform().eulerAngles().y;
  const Timing swing = timing(a);
  const float c = basePower(*batter) * contactFactor(d) * swing.power * engine::Random::range(0.85f, 1.1f);
  const float theta = glm::radians(a + swing.turn + engine::Random::range(-15.0f, 15.0f));
  const float up = lift(c);
  if (c < kLeastHitPower || engine::Random::range(0, 10000) > kHitChance) return;
  main->stateBaseBall = hit;
  batter->playSound(main->se27);
  speed = glm::normalize(Vec3(-std::sin(theta), up, -std::cos(theta))) * c;
}
