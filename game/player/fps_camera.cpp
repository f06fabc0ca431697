/*
 * Eases a camera toward a point behind a separate pivot object that sits at the followed person's
 * head. Setup finds the pivot and the director; each frame then reads walking and look input,
 * turns the pivot, tests for walls and blends the camera. The steps share alpha: look input, or
 * walking with a gun in use, triples it, it decays every frame, and it scales how fast focus
 * shortens or restores the offset. The input must be read before the pivot turns, and the offset
 * is taken from the turned pivot.
 */
#include "game/player/fps_camera.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/joystick.h"

using engine::Vec3;

namespace {

// The top menu's fixed view, set once in onCreate; onFrame returns early there, so nothing blends
// it away.
const Vec3 kTopMenuPosition{-70.75f, 1.61f, 22.95f};
const Vec3 kTopMenuAngles{10, 110, 0};
constexpr const char* kDoll = "f02_h_ragdoll";  // what a scene without a director shows
constexpr int kWalls = 1;                       // the default layer: walls, the ground and props, not bodies
constexpr float kHeadLift = 0.05f;
constexpr float kLookTimeout = 5;     // seconds after the last look input before the idle turn
constexpr int kBlockedToSwitch = 50;  // blocked frames before the idle turn changes sides
constexpr float kIdleTurn = 20, kAutoIdleTurn = 160, kWalkTurn = -15;
constexpr float kMinPitch = -60, kMaxPitch = 30;

engine::SceneObject* headOf(engine::SceneObject* body) { return body ? Character::FindDeep(body, "Head") : nullptr; }

}  // namespace

void FPScamera::onCreate() {
  target = engine::find("Target");
  if (auto o = engine::find("Main")) main = o->getComponent<Main>();
  if (!main) {
    targetChara = engine::find(kDoll);
    Head = headOf(targetChara.get());
  }
  // With target left empty, onFrame returns at its first test every frame.
  if (!target) {
    engine::log::once("FPScamera.notarget", "FPScamera: no pivot object named Target; the camera stays where it is");
    return;
  }
  engine::Transform& pivot = target->transform();
  // Starts the camera at the full offset, so the first frames do not sweep in from wherever the
  // scene placed it.
  transform().setPositionAndRotation(
      pivot.position() - pivot.forward() * cameraZ + pivot.up() * cameraY + pivot.right() * cameraX, pivot.rotation());
  // rotationY holds the pitch with its sign turned round: -10 here matches the local angle of +10
  // set on the pivot next.
  rotationY = -10;
  pivot.setLocalEulerAngles(Vec3(10, pivot.localEulerAngles().y, 0));
  if (main && main->isTopMenu) transform().setPositionAndRotation(kTopMenuPosition, engine::euler(kTopMenuAngles));
}

void FPScamera::onFrame() {
  if ((main && main->isTopMenu) || !target) return;
  // Only an empty targetChara is filled from targetNo, so changing targetNo later does not switch
  // the person followed. The frame that finds the person moves nothing.
  if (!targetChara) {
    if (targetNo >= 0 && targetNo < static_cast<int>(Main::ch.size()) && Main::ch[targetNo])
      followHead(Main::ch[targetNo].get());
    return;
  }
  readWalking();
  chooseOffset();
  readLook();
  turnByLook();

  engine::Transform& pivot = target->transform();
  const float dt = engine::Time::frameTime();
  offset = -pivot.forward() * cameraZ + pivot.up() * cameraY + pivot.right() * cameraX;
  // Clamped after the tripling above and before its use below: held look input takes 0.92 to 2.76,
  // cut back to 1. Without input it decays to the floor of 0.001 in about 83 frames.
  alpha = std::clamp(alpha, 0.001f, 1.0f);
  freeTimer -= dt;

  const bool blocked = viewBlocked();
  const bool inPool = targetCharaCC && targetCharaCC->inPool;
  if (!main) {
    focus += (blocked ? -0.1f : 0.1f) * alpha;
  } else if (blocked && !inPool) {
    focus -= alpha * 0.1f;
    // Clear frames do not reset the count, so the 50 blocked frames need not be consecutive.
    if (++NGcount >= kBlockedToSwitch) {
      NGcount = 0;
      cameraSw = cameraSw == 0 ? 1 : 0;
    }
  } else {
    focus += alpha * 0.1f;
    idleTurn();
  }
  alpha *= 0.92f;
  // The floor of 0.2 keeps the camera off the head: with cameraZ at 2 it stays 0.4 behind the
  // pivot.
  focus = std::clamp(focus, 0.2f, 1.0f);

  const engine::Transform& body = targetChara->transform();
  const Vec3 head = Head ? Head->transform().position() : body.position();
  pivot.setPosition(head + engine::vec3::up * kHeadLift);
  // This blends the whole rotation, pitch included, but leaves rotationY alone, so the next look
  // input brings the stored pitch back.
  if (ax != 0 || ay != 0)
    pivot.setRotation(
        engine::slerp(pivot.rotation(), body.rotation() * engine::angleAxis(kWalkTurn, engine::vec3::up), dt * speed2));
  const float t = dt * speed;
  transform().setPositionAndRotation(engine::lerp(transform().position(), pivot.position() + offset * focus, t),
                                     engine::slerp(transform().rotation(), pivot.rotation(), t));
}

// The body may lack a Character; targetCharaCC is then empty, which turns off the idle turn and
// the pool exception.
void FPScamera::followHead(engine::SceneObject* body) {
  targetChara = body;
  targetCharaCC = body->getComponent<Character>();
  Head = headOf(body);
  if (!Head) engine::log::once("FPScamera.nohead", "FPScamera: the followed body has no Head; following the body");
}

void FPScamera::readWalking() {
  if (main) {
    ax = main->joystickLx();
    ay = main->joystickLy();
  } else {
    ax = engine::Input::axis("Horizontal");
    ay = engine::Input::axis("Vertical");
  }
}

void FPScamera::chooseOffset() {
  // These offsets are rewritten every frame, so values set on cameraX and cameraY from elsewhere
  // do not last.
  if (main && main->isGunUse) {
    cameraX = 0.5f;
    cameraY = 0.1f;
    cameraZ = 2;
    if (ax != 0 || ay != 0) {
      alpha *= 3;
      cameraZ = 1.6f;
    }
    return;
  }
  cameraX = 0;
  cameraY = -0.4f;
  if (main) cameraZ = main->cameraDistance;
}

void FPScamera::readLook() {
  if (!main) {
    ax2 = engine::Input::axis("Horizontal2");
    ay2 = engine::Input::axis("Vertical2");
    return;
  }
  ax2 = main->axis != 0 ? main->joystickAxis3() : main->joystickRx();
  ay2 = main->joystickRy();
  const engine::Vec2 stick = main->_joystickR ? main->_joystickR->Position() : engine::Vec2(0);
  // Each axis falls back on its own: a zero ax2 takes the stick's x even while ay2 keeps its first
  // reading.
  if (ax2 == 0) ax2 = stick.x;
  if (ay2 == 0) ay2 = stick.y;
}

// The pivot turns by a fixed step per frame, whatever the frame's length.
void FPScamera::turnByLook() {
  if (ax2 == 0 && ay2 == 0) return;
  freeTimer = kLookTimeout;
  alpha *= 3;
  engine::Transform& pivot = target->transform();
  pivot.rotate(Vec3(0, ax2 * (main && main->isGunUse ? 2.5f : 4.0f), 0));
  // With rotationY at -10 and ay2 at 1, the pitch becomes -9 and the pivot's local angle 9.
  // Setting all three angles also clears any roll.
  rotationY = std::clamp(rotationY + ay2, kMinPitch, kMaxPitch);
  pivot.setLocalEulerAngles(Vec3(-rotationY, pivot.localEulerAngles().y, 0));
}

// Tests the camera's present place, not its goal, and a hit in either direction counts as blocked.
bool FPScamera::viewBlocked() const {
  const Vec3 pivot = target->transform().position(), eye = transform().position();
  return engine::Physics::lineCast(pivot, eye, kWalls) || engine::Physics::lineCast(eye, pivot, kWalls);
}

// Left alone, the view swings to one side of the person, or, under auto-play while it walks to a
// goal, round to face it.
void FPScamera::idleTurn() {
  if (freeTimer > 0 || ax != 0 || ay != 0 || ax2 != 0 || ay2 != 0 || !targetCharaCC) return;
  float turn;
  // The two cases use opposite signs: with cameraSw at 0 the turn is -20 degrees here but +160
  // under auto-play.
  if (!targetCharaCC->isGoal) turn = cameraSw == 1 ? kIdleTurn : -kIdleTurn;
  else if (Main::Auto)
    turn = cameraSw == 1 ? -kAutoIdleTurn : kAutoIdleTurn;
  else
    return;
  engine::Transform& pivot = target->transform();
  const engine::Quat goal = targetChara->transform().rotation() * engine::angleAxis(turn, engine::vec3::up);
  pivot.setRotation(engine::slerp(pivot.rotation(), goal, engine::Time::frameTime()));
}

// Touching a head pushes the camera outward, twice as strongly as one blocked frame draws it in;
// onFrame clamps the result later.
void FPScamera::touched(const engine::SceneObject* other) {
  if (other && other->name() == "Head") focus += alpha * 0.2f;
}

void FPScamera::onTriggerEnter(engine::Collider& other) { touched(&other.object()); }
void FPScamera::onTriggerStay(engine::Collider& other) { touched(&other.object()); }
void FPScamera::onContactEnter(const engine::Collision& contact) { touched(contact.object.get()); }
void FPScamera::onContactStay(const engine::Collision& contact) { touched(contact.object.get()); }
