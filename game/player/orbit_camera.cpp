#include "game/player/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/occluder_fade.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/fixed_touch_field.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

using engine::Quat;
using engine::Vec3;

namespace {

const Vec3 kTopMenuPosition{-71.74f, 1.41f, 22.85f};
const Vec3 kTopMenuAngles{7.82f, -250, 0};
constexpr float kHeadDrop = 0.2f;  // the aim point sits this far below the head
constexpr float kFollowRate = 3;   // of the way to the pivot per second
constexpr float kSplitFollowRate = 15;
constexpr float kMaxPitch = 70;
constexpr float kCloseToAim = 0.4f;
constexpr float kAutoTurnRate = 50;
constexpr int kWalls = 1;          // the default layer: walls, the ground and props, not bodies
constexpr float kEyeSkin = 0.01f;  // kept between the near plane and a surface it stops at
constexpr float kGrazing = 0.05f;  // a surface met this nearly along the sight line hides the whole of it

struct Mode {
  float factor, low, high, radius;
};

// Into -180..180, as the auto-turn compares them.
float signedYaw(float a) { return a > 180 ? a - 360 : a; }

bool seeThrough(const engine::RaycastHit& hit) {
  const std::string& n = hit.object ? hit.object->name() : std::string();
  return n == "deckbrush" || n == "Broom" || n == "tray";
}

Character* player() { return Main::personAt(people::player); }

}  // namespace

void TPSCamera::onCreate() {
  main = engine::find("/Main") ? engine::find("/Main")->getComponent<Main>() : nullptr;
  if (!main) {
    engine::log::once("TPSCamera.nomain", "TPSCamera: no director at /Main; the camera stays where it is");
    return;
  }
  cam = object().getComponent<engine::render::Camera>();
  target = engine::find("Target");
  if (!target) engine::log::once("TPSCamera.notarget", "TPSCamera: no pivot object named Target");
  if (main->isTopMenu) {
    transform().setPositionAndRotation(kTopMenuPosition, engine::euler(kTopMenuAngles));
    if (target) target->transform().setPositionAndRotation(kTopMenuPosition, engine::euler(kTopMenuAngles));
  }
}

void TPSCamera::onAfterAnimation() {
  if (!main || !main->SmartPhoneFrame || !target) return;
  if (!LookAtTarget) LookAtTarget = Main::objectAt(people::player);
  Character* p = player();
  if (!LookAtTarget || !p || main->isTopMenu || !main->loadComplete) {
    if (cam) engine::render::occluder_fade::stop(*cam);
    return;
  }

  chooseMode();
  const bool startAfresh = playerJumped();
  if (startAfresh) horizontalAngle = LookAtTarget->transform().eulerAngles().y;
  const float S = main->env1.cameraSpeed;
  ax2 = main->joystickRx();
  ay2 = main->joystickRy();
  if (ax2 == 0) ax2 = S * 0.1f * FixedTouchField::TouchDist.x;
  if (ay2 == 0) ay2 = S * 0.1f * FixedTouchField::TouchDist.y;
  if (main->inPrecra) ay2 = -ay2;
  autoTurn();
  if (Main::vr != 1) turnByInput();

  const engine::Transform& body = LookAtTarget->transform();
  const Vec3 aim = body.position() + Offset;
  const Vec3 back = Main::vr == 1 ? -body.forward() * distance
                                  : engine::euler(verticalAngle, horizontalAngle, 0) * Vec3(0, 0, -distance);
  engine::Transform& pivot = target->transform();
  pivot.setPosition(aim + back);
  pivot.lookAt(aim);
  if (Main::vr == 1) {
    pivot.translate(-pivot.right() * 0.2f);
    const Quat g = engine::Input::gyroAttitude();
    pivot.setRotation(pivot.rotation() * engine::euler(90, 0, 0) * Quat(g.w, -g.x, -g.y, g.z));
  }
  if (main->isSniper) {
    if (cam) cam->setFieldOfView(10);
  } else {
    if (cam) cam->setFieldOfView(40);
    pullInFrontOfWalls(aim);
  }
  placeCamera(aim);
  // The eye would otherwise glide in from where it was, through whatever lies between.
  if (startAfresh && !main->isSniper && !main->env1.Fps && Main::vr != 1 && main->cameraDistance != 0)
    transform().setPositionAndRotation(pivot.position(), pivot.rotation());
  if (Main::vr != 1) keepUpright();
  // People and props that still stand between the eye and the player are drawn faded.
  if (cam) engine::render::occluder_fade::follow(*cam, LookAtTarget.get(), aim);
}

// The eye looks where it looks but never rolls: a view taken from a body that lies on the ground (a
// dead player's, seen in first person) would otherwise turn the world upside down.
void TPSCamera::keepUpright() {
  const Vec3 forward = transform().forward();
  if (!std::isfinite(forward.x) || !std::isfinite(forward.y) || !std::isfinite(forward.z)) return;
  if (std::abs(forward.y) > 0.999f) return;  // straight up or down has no roll to take out
  transform().setRotation(engine::lookRotation(forward, engine::vec3::up));
}

bool TPSCamera::playerJumped() {
  const bool jumped = main->playerWarps != warpsSeen_;
  warpsSeen_ = main->playerWarps;
  return jumped;
}

void TPSCamera::chooseMode() {
  Character& p = *player();
  const Vec3 body = LookAtTarget->transform().position();
  const Vec3 head = p.playerHead ? p.playerHead->transform().position() : body;
  Offset = head - body - engine::vec3::up * kHeadDrop;
  Mode mode{70, 14, 105, 3};
  if (main->isGunUse && main->isSniper) {
    mode = {8, 1.6f, 12, 2.5f};
  } else if (main->isGunUse) {
    mode = {45, 9, 67.5f, 2.5f};
    Offset += transform().right() * 0.5f;
  } else if (main->SmartPhoneFrame->enabled() || main->MiniGameMode >= 1) {
    mode = {30, 6, 45, 3};
  }
  cameraRotateSpeed = std::clamp(main->env1.cameraSpeed * mode.factor, mode.low, mode.high);
  distance = mode.radius;
  // Later overrides win.
  if (Main::vr == 1) distance = 2;
  if (main->inBatterBox) distance = 5;
  if (main->inPrecra) distance = -2;
  if (!main->caniOS() && p.isSleep && p.sex == 0) distance = 5;
  if (p.isMobile && (p.mobileNo == vehicle::yacht || p.mobileNo == vehicle::helicopter)) distance = 10;
  if (main->env1.Fps) {
    distance = 0.5f;
    Offset = head - body + LookAtTarget->transform().forward() * 0.1f;
  }
}

void TPSCamera::autoTurn() {
  if (main->inBatterBox || main->inPrecra || !main->env1.autoCam || ax2 != 0 || ay2 != 0) return;
  const float T = signedYaw(LookAtTarget->transform().eulerAngles().y);
  const float C = signedYaw(horizontalAngle);
  float gap = C > 0 && T < 0 ? C - T : (T > 0 && C < 0 ? T - C : std::abs(T - C));
  if (gap > 180) gap = 360 - gap;
  if (gap < 30 || gap > 150) return;
  const float step = kAutoTurnRate * engine::Time::frameTime();
  bool decrease;
  if (C > 0 && T < 0) decrease = C - T <= 180;
  else if (T > 0 && C < 0)
    decrease = !(T - C <= 180);
  else
    decrease = C > T;
  horizontalAngle += decrease ? -step : step;
}

void TPSCamera::turnByInput() {
  const float dt = engine::Time::frameTime();
  horizontalAngle = std::fmod(horizontalAngle + ax2 * dt * cameraRotateSpeed * 1.2f, 360.0f);
  if (horizontalAngle < 0) horizontalAngle += 360;
  verticalAngle -= ay2 * dt * cameraRotateSpeed;
  const Character& p = *player();
  float low = -60;
  if (!main->caniOS()) {
    low = -20;
    if (p.isJump && p.sex == 0) low = 50;
    else if (p.isCrouch)
      low = p.sex == 1 ? 0 : 20;
  }
  verticalAngle = std::clamp(verticalAngle, low, kMaxPitch);
}

// How far from the aim point the eye may stand toward `to`: in front of the first surface on the
// default layer that hides the aim point, far enough that its near plane (within the sphere round the
// eye that holds it) stays on this side of that surface, met square or at a slant like the ground
// seen from below. What the sight line passes by (a chair back under it, a wall beside it or behind
// the eye) is left alone. A broom, a deck brush or a tray hides nothing.
float TPSCamera::clearDistance(const Vec3& aim, const Vec3& to) const {
  const Vec3 toward = to - aim;
  const float length = engine::length(toward);
  engine::RaycastHit hit;
  if (length < 1e-4f || !engine::Physics::lineCast(aim, to, kWalls, hit) || seeThrough(hit)) return length;
  const float radius = cam ? cam->nearPlaneRadius() : 0;
  const float facing = std::abs(glm::dot(toward / length, hit.normal));
  const float back = facing > kGrazing ? (radius + kEyeSkin) / facing : hit.distance;
  return std::max(hit.distance - back, 0.0f);
}

void TPSCamera::pullInFrontOfWalls(const Vec3& aim) {
  engine::Transform& pivot = target->transform();
  pos = pivot.position();
  const Character& p = *player();
  if ((Main::iOS && p.isSleep) || (p.type != 0 && p.isCrouch)) return;
  const float clear = clearDistance(aim, pos);
  if (clear >= engine::distance(aim, pos)) return;
  const Vec3 dir = engine::normalized(pos - aim);
  pivot.setPosition(aim + dir * clear);
  dist = clear;
  if (dist < kCloseToAim) pivot.translate(dir * 0.2f);
}

void TPSCamera::placeCamera(const Vec3& aim) {
  const engine::Transform& pivot = target->transform();
  const Character& p = *player();
  const float dt = engine::Time::frameTime();
  const Quat orbit = engine::euler(verticalAngle, horizontalAngle, 0);
  const Vec3 lift = engine::vec3::up * 0.2f;
  const Vec3 head = p.playerHead ? p.playerHead->transform().position() : aim;
  // The eye blends toward the pivot, but never from behind what the pivot was pulled in front of.
  auto follow = [&](float rate) {
    const float t = std::min(1.0f, rate * dt);
    Vec3 eye = engine::lerp(transform().position(), pivot.position(), t);
    const float clear = clearDistance(aim, eye);
    if (clear < engine::distance(aim, eye)) eye = aim + engine::normalized(eye - aim) * clear;
    transform().setPositionAndRotation(eye, engine::slerp(transform().rotation(), pivot.rotation(), t));
  };
  if (main->SmartPhoneFrame->enabled() || main->MiniGameMode >= 1) {
    transform().setPositionAndRotation(aim + orbit * Vec3(0, 0, 0.5f) + lift, pivot.rotation());
  } else if (main->isSniper) {
    const Vec3 muzzle = p.gunfire ? p.gunfire->transform().position() : aim;
    transform().setPositionAndRotation(muzzle + orbit * Vec3(0, 0, 1) + lift, pivot.rotation());
  } else if (main->env1.Fps) {
    const bool looking = ax2 != 0 || ay2 != 0;
    transform().setPositionAndRotation(head, looking ? pivot.rotation() : LookAtTarget->transform().rotation());
  } else if (Main::vr == 1) {
    follow(kSplitFollowRate);
  } else if (main->cameraDistance == 0) {
    transform().setPositionAndRotation(head, pivot.rotation());
  } else {
    follow(kFollowRate);
  }
}
