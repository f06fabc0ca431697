#include "game/world/craw_trigger.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/vocab/tags.h"

namespace {

using engine::Vec3;

// The claw head's place over the chute, where every play starts and ends.
constexpr Vec3 kHome{0.4f, 1.4f, 0.4f};
constexpr float kOutSpeed = 0.1f;    // metres per second on the two legs the player stops
constexpr float kLiftSpeed = 0.15f;  // down, up and back to the chute
constexpr float kFarZ = -0.3f;       // the end of the leg away from the player
constexpr float kFarX = -0.4f;       // and of the sideways leg
constexpr float kLowY = 0.9f;
constexpr float kCloseRate = 6;  // degrees per second
constexpr float kOpenRate = 10;
constexpr float kClosedAt = 340;  // the right arm's local z angle, 20 degrees in
// Opening, the right arm passes 360, which reads as 0 again.
constexpr float kOpenBelow = 300;

// The hold time by how far off centre the toy hangs and the draw: the first row that matches.
struct HoldRow {
  float dAbove;
  int tAbove;
  float seconds;
};
constexpr HoldRow kHoldRows[] = {{0.21f, -1, 1},   {0.2f, 2000, 1.4f}, {0.18f, 3000, 1.7f}, {0.15f, 4000, 1.9f},
                                 {0.12f, 4500, 2}, {0.1f, 5000, 2.1f}, {0.09f, 7000, 2.2f}, {0.08f, 9000, 2.6f}};
constexpr int kDraws = 10000;  // the draw t is 0..9999
constexpr float kLeastFactor = 0.8f, kMostFactor = 1.2f;

// Moves the head along its own axes.
void move(engine::Transform& head, const Vec3& direction, float metres) {
  head.setLocalPosition(head.localPosition() + head.localRotation() * direction * metres);
}

// The collider a toy is held by: its capsule, else its sphere, else its box.
engine::Collider* firstCollider(engine::SceneObject& toy) {
  if (auto* c = toy.getComponent<engine::CapsuleCollider>()) return c;
  if (auto* c = toy.getComponent<engine::SphereCollider>()) return c;
  return toy.getComponent<engine::BoxCollider>();
}

void setSolid(engine::SceneObject& toy, bool solid) {
  if (auto* c = firstCollider(toy)) c->setTrigger(!solid);
}

}  // namespace

float CrawTrigger::holdTime(float d, int t) {
  for (const HoldRow& row : kHoldRows)
    if (d > row.dAbove && t > row.tAbove) return row.seconds;
  return 0;
}

bool CrawTrigger::hasParts() const { return craw && RightCraw && LeftCraw; }

void CrawTrigger::onStart() {
  crawState = kIdle;
  if (!hasParts())
    engine::log::warn("claw machine grabber \"" + object().name() + "\" has no claw head or arms; it cannot be played");
  resetCraw();
  joint = object().getComponent<engine::HingeJoint>();
  if (!joint)
    engine::log::warn("claw machine grabber \"" + object().name() + "\" has no hinge joint; it holds nothing");
  disconnect();
  catchToy = nullptr;
}

void CrawTrigger::resetCraw() {
  if (craw) craw->transform().setLocalPosition(kHome);
  if (RightCraw) RightCraw->transform().setLocalRotation(engine::kIdentity);
  if (LeftCraw) LeftCraw->transform().setLocalRotation(engine::kIdentity);
}

void CrawTrigger::disconnect() {
  if (joint) joint->setConnectedBody(nullptr);
}

void CrawTrigger::dropItem() {
  if (!catchToy) return;
  if (catchToy->transform().isChildOf(transform())) catchToy->transform().setParent(nullptr, true);
  disconnect();
  setSolid(*catchToy, true);
  catchToy = nullptr;
}

void CrawTrigger::onTriggerEnter(engine::Collider& other) {
  if ((crawState == kLowering || crawState == kClosing) && !catchToy && other.object().tag() == tags::toy)
    catchToy = &other.object();
}

engine::Routine CrawTrigger::ToyCrawMoving() {
  if (!hasParts()) {
    engine::log::warn("claw machine grabber \"" + object().name() + "\": no claw head or arms, no play");
    co_return;
  }
  catchToy = nullptr;
  disconnect();
  crawState = kAway;
  resetCraw();
  holdTimer = 0;
  while (crawState != kIdle) {
    co_await engine::nextFrame();
    if (!hasParts()) {
      engine::log::warn("claw machine grabber \"" + object().name() + "\" lost its claw head or arms; play ended");
      crawState = kIdle;
      co_return;
    }
    const float dt = engine::Time::frameTime();
    if (crawState >= kLifting && holdTimer > 0) {
      holdTimer -= dt;
      if (holdTimer <= 0 && catchToy) {
        catchToy->setTag(tags::toy);
        dropItem();
      }
    }
    stepPhases(dt);
  }
}

void CrawTrigger::stepPhases(float dt) {
  engine::Transform& head = craw->transform();
  engine::Transform& right = RightCraw->transform();
  engine::Transform& left = LeftCraw->transform();
  // Each phase that reaches its limit hands over to the next within the frame.
  if (crawState == kAway) {
    move(head, engine::vec3::back, kOutSpeed * dt);
    if (head.localPosition().z <= kFarZ) crawState = kSideways;
  }
  if (crawState == kSideways) {
    move(head, engine::vec3::left, kOutSpeed * dt);
    if (head.localPosition().x <= kFarX) crawState = kLowering;
  }
  if (crawState == kLowering) {
    move(head, engine::vec3::down, kLiftSpeed * dt);
    if (head.localPosition().y <= kLowY) crawState = kClosing;
  }
  if (crawState == kClosing) {
    right.rotate(Vec3(0, 0, -kCloseRate * dt));
    left.rotate(Vec3(0, 0, kCloseRate * dt));
    if (right.localEulerAngles().z <= kClosedAt) {
      grab();
      crawState = kLifting;
    }
  }
  if (crawState == kLifting) {
    move(head, engine::vec3::up, kLiftSpeed * dt);
    if (head.localPosition().y >= kHome.y) crawState = kBackSideways;
  }
  if (crawState == kBackSideways) {
    move(head, engine::vec3::right, kLiftSpeed * dt);
    if (head.localPosition().x >= kHome.x) {
      crawState = kBack;
      if (catchToy) setSolid(*catchToy, true);
    }
  }
  if (crawState == kBack) {
    move(head, engine::vec3::forward, kLiftSpeed * dt);
    if (head.localPosition().z >= kHome.z) crawState = kOpening;
  }
  if (crawState == kOpening) {
    right.rotate(Vec3(0, 0, kOpenRate * dt));
    left.rotate(Vec3(0, 0, -kOpenRate * dt));
    if (right.localEulerAngles().z < kOpenBelow) {
      crawState = kDone;
      if (catchToy) {
        catchToy->setTag(kWonTag);
        dropItem();
      }
      disconnect();
    }
  }
  if (crawState == kDone) {
    crawState = kIdle;
    catchToy = nullptr;
    resetCraw();
    disconnect();
  }
}

void CrawTrigger::grab() {
  if (!catchToy) return;
  auto* body = catchToy->getComponent<engine::RigidBody>();
  if (!body) return;
  // No other play catches it while it hangs here.
  catchToy->setTag(kWonTag);
  Vec3 off = catchToy->transform().position() - transform().position();
  off.y = 0;
  const float d = engine::length(off);
  engine::log::debug("dist = " + engine::text::number(d));
  catchToy->transform().setParent(&transform(), true);
  setSolid(*catchToy, false);
  if (joint) joint->setConnectedBody(body);
  const int t = engine::Random::range(0, kDraws);
  const float f = engine::Random::range(kLeastFactor, kMostFactor);
  holdTimer = f * holdTime(d, t);
}
