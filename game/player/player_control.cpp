// The player's movement: the sticks, the carried person, walking relative to the camera in the
// third-person view, turning with the stick in the first-person and split-screen views, walking astride
// a person, the batter's side steps and the zombie player's walk with its follower menu.
#include <cmath>

#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/player/fixed_touch_field.h"
#include "game/player/joystick.h"
#include "game/vocab/kinds.h"
#include "game/world/chair.h"

using engine::Vec3;

namespace {

// Turns stick input into movement for the one character whose number is playerNo. PlayerControl
// reads the sticks into ax, ay, ax2 and ay2 and then hands the frame to a single mode: vehicle,
// astride, zombie or human. The modes share those fields and speed, and move the body through the
// character controller if it is active or else through the transform. For a human, walkWithStick
// must run before the step, since it sets the speed and facing that humanControl then turns into
// distance.
constexpr float kStickPace = 3;  // speed per unit of stick pressure
constexpr float kZombiePace = 3.5f;
constexpr float kWalkFactor = 1.5f;  // metres per second per unit of speed in the third-person view
constexpr float kStarving = 90;
constexpr float kStarvingPace = 0.7f;
constexpr float kFollowerReach = 6;

float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Yaw in degrees of a horizontal heading (forward +z, right +x).
float headingOf(const Vec3& v) { return std::atan2(v.x, v.z) * engine::kRad2Deg; }

void showImage(const engine::Ref<engine::ui::Image>& im, bool on) {
  if (im) im->setEnabled(on);
}

bool named(const engine::Ref<engine::SceneObject>& o, std::string_view n) { return o && o->name() == n; }

bool isOn(const engine::Ref<engine::CharacterController>& cc) { return cc && cc->isActiveAndEnabled(); }
bool isOn(const engine::Ref<engine::NavAgent>& agent) { return agent && agent->isActiveAndEnabled(); }

// A positive value turns the person one way about its up axis, a negative one the other, zero not at all.
void turnBy(Character& c, float value) {
  // Only the sign of the value counts, so a light push turns as fast as a full one; frame time
  // keeps the rate independent of the frame rate.
  c.transform().rotate(Vec3(0, sign(value) * c.cameraRotateSpeed * engine::Time::frameTime(), 0));
}

// The left stick as a world direction seen from the camera.
void cameraRelative(Character& c) {
  // Without a camera the world axes stand in, so the stick still gives a direction.
  const engine::Transform* cam = c.cameraTransform ? &c.cameraTransform->transform() : nullptr;
  const Vec3 right = cam ? cam->right() : engine::vec3::right;
  const Vec3 forward = cam ? cam->forward() : engine::vec3::forward;
  // Not normalized, and a tilted camera adds a vertical part. With the camera facing +x, a stick
  // pushed fully up gives (1, 0, 0), which headingOf turns into 90 degrees.
  c.input = right * c.ax + forward * c.ay;
}

// Uses yaw alone, so the tilt of the camera never tips the body. A zero input would give heading
// 0, which is why callers get here with the stick already moved.
void faceInput(Character& c) { c.transform().setRotation(engine::euler(0, headingOf(c.input), 0)); }

void redress(Character& c, Main& m) { m.setupHair(c.no, c.hairNo, c.rev, c.hairColor, c.eyeColor, c.megane, c.cosNo); }

// Walking off ends every seat, swing, ride-along, piano, cafe visit and pose the player was in.
void leaveWhatHeldThePlayer(Character& c, Main& m) {
  auto leaveSwing = [&](bool& on, float& axis, const engine::Ref<engine::SceneObject>& seat) {
    if (!on) return;
    on = false;
    // Detached before the scale is set below, because a local scale is relative to the parent.
    c.transform().setParent(nullptr, true);
    axis = 0;
    if (seat) seat->transform().setLocalRotation(engine::kIdentity);
    c.transform().setLocalScale(Vec3(c.height));
  };
  leaveSwing(m.onSwing, m.swing_axis, m.swing);
  leaveSwing(m.onSwing2, m.swing_axis2, m.swing2);
  // The partner is let go, and the link dropped, just when that partner is still being held by
  // wait.
  if (Character* lover = Main::personAt(c.ridingLover); lover && lover->wait) {
    lover->wait = false;
    c.ridingLover = -1;
  }
  m.playMusic = -1;
  // FreeSeats holds the number of the person on each seat, -1 for none. The loop does not stop at
  // the first match, so every seat under this player's number is freed. sittingSeat runs parallel
  // but may be shorter, hence the separate bound.
  for (size_t i = 0; i < m.FreeSeats.size(); ++i) {
    if (m.FreeSeats[i] != c.no) continue;
    if (i < m.sittingSeat.size()) m.sittingSeat[i] = -1;
    m.FreeSeats[i] = -1;
  }
  c.cafeState = 0;
  c.cafeTargeted = -1;
  c.cafeOrder.clear();
  if (c.lastSittingChair) c.lastSittingChair->reserveNo = -1;
  c.isSitdown = false;
  if (c._stateInfo == "Seiza") {
    c.sitType = 0;
    animFadeNow(c.anim, "idle");
  } else if (c._stateInfo == "Sleep2") {
    animFadeNow(c.anim, "idle");
  }
}

// Called with the stick out of its centre. Sets speed, facing and animator state but does not move
// the body; the caller makes the step.
void walkWithStick(Character& c, Main& m) {
  leaveWhatHeldThePlayer(c, m);
  const bool fps = m.env1.Fps;
  const float slow = c.hungry > kStarving ? kStarvingPace : 1.0f;
  if (Main::vr == 1) {
    // Pace grows with the square of the push: half a push gives 0.25 * 3 = 0.75, or 0.525 when
    // starving, and a full one gives 3. In VR sideways pressure adds no pace, it turns.
    c.speed = c.ay * c.ay * kStickPace * slow;
    if (c.ay * c.ay < c.ax * c.ax) turnBy(c, c.ax);
  } else {
    c.speed = (c.ax * c.ax + c.ay * c.ay) * kStickPace * slow;
    if (fps) {
      // The stronger axis decides, so a mostly forward push with a slight sideways drift does not
      // turn the player.
      if (c.ax * c.ax > c.ay * c.ay) turnBy(c, c.ax);
    } else {
      cameraRelative(c);
      // Pulling back while aiming keeps the facing on the target; humanControl then steps along
      // input instead of forward.
      if (!(c.isAimWeapon() && c.ay < 0)) faceInput(c);
    }
  }
  // Sleep and bath are tested before the flags are cleared together below, since after that
  // nothing would tell that the player has to be dressed again.
  if (c.isSleep) {
    c.isSleep = false;
    redress(c, m);
  }
  if (c.isBath) {
    c.isBath = false;
    c.isCrouch = false;
    redress(c, m);
  }
  c.isBath = c.isSitdown = c.isSleep = false;
  c.sitType = 0;
  // Undoes the 0 that standStill sets, without which the walk animation would stay frozen.
  animFloat(c.anim, "AnimSpeed", 1);
  for (const char* b :
       {"Bath", "typing", "SitDown", "SitDown2", "SitDown3", "Sleep", "APPREHENDED", "Hitter", "Sanity"})
    animBool(c.anim, b, false);
  if (c.isPoseDanceAnime) {
    animFadeNow(c.anim, "idle");
    c.isPoseDanceAnime = false;
  }
  // In a jump the animator gets speed 0 while the real speed is raised: a full push of 3 becomes
  // 4.5, or 9 with a Broom in either hand. The return skips the aiming and crouching code, which
  // would set the bools just cleared.
  if (c.isJump) {
    for (const char* b : {"Aim", "AimP", "Crouch", "Swim"}) animBool(c.anim, b, false);
    animInt(c.anim, "FlyMove", 3);
    animFloat(c.anim, "speed", 0);
    c.isCrouch = false;
    c.upspeed = 0;
    c.speed *= named(c.holdItem, "Broom") || named(c.holdItem2, "Broom") ? 3.0f : 1.5f;
    return;
  }
  // Selects between the two aiming bools, so that at most one of them is on.
  const bool pistol = named(c.holdItem, "Pistol") || named(c.holdItem, "UZI") || named(c.holdItem, "Revolver");
  if (!c.holdItem || named(c.holdItem, "bow") || !c.isAimWeapon()) {
    animBool(c.anim, "Aim", false);
    animBool(c.anim, "AimP", false);
  } else {
    animBool(c.anim, "Aim", !pistol);
    animBool(c.anim, "AimP", pistol);
  }
  // Halved before the animator is told, so the animation and the step agree.
  if (c.isCrouch) c.speed *= 0.5f;
  animFloat(c.anim, "speed", c.speed);
  animBool(c.anim, "Swim", false);
}

}  // namespace

void Character::PlayerControl() {
  if (no != playerNo) return;
  Main* m = main.get();

  // Placed before the checks that lock the controls, so a carried person keeps its place in the
  // arms even while the player cannot move.
  if (const auto held = Main::objectAt(isDakko); held && !dakkoAnimal) {
    engine::Transform& carried = held->transform();
    if (model == 2 || model == 3) {
      carried.setLocalPosition(Vec3(1.157f, -0.08f, 0.029f));
      carried.setLocalRotation(engine::euler(5.64f, -2.184f, 77.78f));
    } else {
      carried.setLocalPosition(Vec3(0.015f, -0.983f, 0.231f));
    }
  }

  // Returning here leaves the stick fields and speed at the values of the last frame that got past
  // this line.
  if (Main::Auto || wait || sleep || freeze || isCommunicate || Main::isGameOver || !m) return;

  ax = m->joystickLx();
  ay = m->joystickLy();
  ax2 = m->axis == 1 ? m->joystickAxis3() : m->joystickRx();
  ay2 = m->joystickRy();
  // Each axis falls back separately: the pad, then the on-screen joystick, then the touch drag,
  // each tried if the one before reads exactly 0. With cameraSpeed 5, a drag of 4 gives 5 * 0.1 *
  // 4 = 2.
  if (ax2 == 0 && m->_joystickR) ax2 = m->_joystickR->Position().x;
  if (ay2 == 0 && m->_joystickR) ay2 = m->_joystickR->Position().y;
  if (ax2 == 0) ax2 = m->env1.cameraSpeed * 0.1f * FixedTouchField::TouchDist.x;
  if (ay2 == 0) ay2 = m->env1.cameraSpeed * 0.1f * FixedTouchField::TouchDist.y;
  if (isSki) return;
  if (isMobile) {
    driveVehicle();
    return;
  }

  if (isStraddle != -1) {
    walkAstride();
    return;
  }
  // Comes after the vehicle and astride branches, so neither of them has the controller switched
  // back on here.
  if (cc && !cc->enabled()) cc->setEnabled(true);
  if (kind::isZombie(type)) {
    zombieControl();
    return;
  }
  humanControl();
}

// The player's own body makes the step; the mount is turned and animated to match.
void Character::walkAstride() {
  speed = (ax * ax + ay * ay) * kStickPace;
  Character* mount = Main::personAt(isStraddle);
  if (ax == 0 && ay == 0) {
    if (mount) animFloat(mount->anim, "AnimSpeed", 0);
    return;
  }
  cameraRelative(*this);
  faceInput(*this);
  if (mount) {
    mount->transform().setRotation(transform().rotation());
    animBool(mount->anim, "Crouch", true);
    animFloat(mount->anim, "speed", speed);
    animFloat(mount->anim, "AnimSpeed", 1);
  }
  animFadeNow(anim, "Seiza");
  // Leaves a mark for walkWithStick, which fades back to idle when the player next walks on foot.
  isPoseDanceAnime = true;
  // The walk factor is not applied, so a full push gives 3 metres per second here against 4.5 on
  // foot.
  const Vec3 step = transform().forward() * speed * engine::Time::frameTime();
  // The unit straight down keeps the body on the ground.
  if (isOn(cc)) cc->move(step + engine::vec3::down);
  else
    transform().translate(step);
}

void Character::zombieControl() {
  Main& m = *main;
  // Opening the menu uses up the frame. While it is open the zombie can still walk, unless
  // zombieMenu reports that a button was handled.
  if (!messageWindow) {
    if (m.buttonY()) {
      messageWindow = true;
      showImage(PanelImage, true);
      return;
    }
  } else if (zombieMenu()) {
    return;
  }
  isSitdown = false;
  animFloat(anim, "speed", 0);
  // Cleared on every pass; ZomWalk is set again further down if the stick is out and the zombie is
  // not crawling.
  for (const char* b : {"SitDown", "SitDown2", "SitDown3", "Crouch", "ZomWalk"}) animBool(anim, b, false);
  animBool(anim, "Zombie", true);
  const bool stick = ax != 0 || ay != 0;
  if (stick && isPoseDanceAnime) {
    animFadeNow(anim, "idle");
    isPoseDanceAnime = false;
  }
  animBool(anim, "ZomCrawl", isCrouch);
  if (Main::vr == 1) turnBy(*this, ax2);
  // Set before the return below, so that speed drops to 0 when the stick is released.
  speed = (ax * ax + ay * ay) * kStickPace;
  if (!stick) return;
  if (!isCrouch) animBool(anim, "ZomWalk", true);
  const bool fps = m.env1.Fps;
  if (Main::vr == 1) {
    speed = ay * ay * kStickPace;
    if (ax * ax > ay * ay) turnBy(*this, ax);
  } else {
    speed = (ax * ax + ay * ay) * kZombiePace;
    if (fps) {
      turnBy(*this, ax2);
    } else {
      cameraRelative(*this);
      if (headingOf(input) != 0) faceInput(*this);
    }
  }
  // In first person pulling back reverses the step and keeps the facing: a full pull gives -3.5
  // metres per second along forward.
  const bool backwards = fps && ay < 0;
  if (!backwards && cc && !cc->enabled()) cc->setEnabled(true);
  const Vec3 step = transform().forward() * (backwards ? -speed : speed) * engine::Time::frameTime();
  if (isOn(cc)) cc->move(step + engine::vec3::down);
  else
    transform().translate(step);
}

bool Character::zombieMenu() {
  Main& m = *main;
  showActionText1(Main::pickText("(Y)Cancel (X)Follow me \n(B)ByeBye (L)Dance", "(Y)取消 (X)跟我来 \n(B)再见 (L)跳舞"));
  auto closeMenu = [&] {
    messageWindow = false;
    showImage(PanelImage, false);
  };
  // Sets the master of the zombies within reach: playerNo makes them followers, -1 sets them free.
  auto callZombies = [&](int master) {
    closeMenu();
    if (anim) anim->setTrigger("ZomAttack");
    say("Uuuuunnnngg", "喂");
    for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
      const auto& z = Main::chcc[i];
      if (i == no || !z || z->isExit || kind::isHuman(z->type) || !Main::ch[i]) continue;
      if (getDistance(i) <= kFollowerReach) z->zomMaster = master;
    }
  };
  if (m.buttonY()) {
    closeMenu();
  } else if (m.buttonX()) {
    callZombies(playerNo);
  } else if (m.buttonB()) {
    callZombies(-1);
  } else if (m.buttonL()) {
    closeMenu();
    m.dance(no);
    for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
      const auto& z = Main::chcc[i];
      // Unlike the call, the dance is for zombies that already follow the player and are not dead.
      if (i == no || !z || z->isExit || z->isDead || kind::isHuman(z->type) || z->zomMaster != playerNo || !Main::ch[i])
        continue;
      if (getDistance(i) < kFollowerReach) m.dance(i);
    }
  } else {
    return false;
  }
  return true;
}

void Character::humanControl() {
  Main& m = *main;
  const float dt = engine::Time::frameTime();
  // Blocks walking during greetings, surprise, damage and the changes between sitting and
  // standing, where the body would slide while the animation plays.
  const bool mayMove = _stateInfo != "Greet" && _stateInfo != "Greet2" && _stateInfo != "Surprised" &&
                       _stateInfo != "damage" && _transitionInfo != "SitDown -> idle" &&
                       _transitionInfo != "SitDown2 -> idle" && _transitionInfo != "SitDown3 -> idle" &&
                       _transitionInfo != "idle -> SitDown2" && _transitionInfo != "idle -> SitDown";
  if (!isSitdown && !isSleep && !isCrouch && !isSki && _stateInfo == "idle" && named(holdItem, "deckbrush")) {
    animBool(anim, "Sanity", true);
  } else if (kind::isHuman(type) && _stateInfo == "Sanity" &&
             (isSitdown || isSleep || isSki || !named(holdItem, "deckbrush"))) {
    animBool(anim, "Sanity", false);
  }

  auto standStill = [&] {
    speed = 0;
    animFloat(anim, "AnimSpeed", 0);
    animFloat(anim, "speed", 0);
  };
  if (!mayMove) {
    standStill();
  } else if (m.inBatterBox && named(holdItem, "Bat")) {
    // The batter's facing is fixed, so the stick moves the body along the two diagonals: up goes
    // towards (-1, 0, -1) and right towards (-1, 0, 1), at about 2.8 metres per second for a full
    // push. The return keeps the normal walking step from being added.
    transform().setRotation(engine::euler(0, -45, 0));
    if (cc) cc->move((Vec3(1, 0, 1) * -ay - Vec3(1, 0, -1) * ax) * 2.0f * dt);
    return;
  } else {
    if (Main::vr == 1) turnBy(*this, ax2);
    if (ax == 0 && ay == 0) standStill();
    else
      walkWithStick(*this, m);
  }

  if (isJump2) {
    animFloat(anim, "speed", 0);
    speed *= 0.1f;
  }

  if (Main::vr == 1 || m.env1.Fps) {
    if (ay * ay > ax * ax) {
      // Built from ay itself, whose sign lets the player walk backwards; speed, which is never
      // negative, could not. When the sideways axis is stronger there is no step.
      const Vec3 step = transform().forward() * ay * kStickPace * dt;
      if (isOn(agent)) transform().translate(step);
      else if (isOn(cc))
        cc->move(step);
    }
    // A separate move, so rising or falling goes on when the stick gives no step.
    if (isOn(cc)) cc->move(engine::vec3::up * upspeed * dt);
    return;
  }
  if (isOn(agent)) {
    transform().translate(transform().forward() * speed * kWalkFactor * dt);
    return;
  }
  if (!cc) return;
  if (!cc->enabled()) cc->setEnabled(true);
  // Backing away while aiming keeps the facing and steps along the stick.
  const Vec3 along = isAimWeapon() && ay < 0 ? engine::normalized(input) : transform().forward();
  // A full push gives 1.5 * 3 = 4.5 metres per second. The vertical speed is added outside the
  // walk factor, so it is not scaled.
  cc->move((along * kWalkFactor * speed + engine::vec3::up * upspeed) * dt);
}
