// The player's aim in the IK pass: the ray from the thrower or the gun along the view, the gun target
// at what it meets, the two crosshairs on the screen and the aim line.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/physics/casts.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/danger/ik_goals.h"
#include "game/danger/shot_names.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/vehicles.h"

namespace {

using engine::Vec3;

constexpr float kAimReach = 150;
constexpr float kMissAhead = 20, kHelicopterMissAhead = 40;
constexpr float kSeatedAimHeight = 0.4f, kAimHeight = 1;
// A dot product of 0.1 is about 84 degrees between the person's forward and the view.
constexpr float kFacingAway = 0.1f;  // a gun aims only while the person faces along the view
constexpr ik_goals::LookWeights kAtGunTarget{1, 0.3f, 0.3f, 0.3f, 1};

bool isThrownItem(std::string_view n) {
  return shot_names::isOneOf(n, {"vball", "sball", "Racket", "bball", "ThrowingKnife", "bow", "Wand"});
}

// People stand on a layer of their own; the aim meets them as it meets the rest of the world.
int aimLayers() { return engine::Layers::mask({"Ignore Raycast", "Default", "Person"}); }

void show(engine::ui::Image* mark, bool on) {
  if (mark) mark->setEnabled(on);
}

// The mark's centre onto the point's place on the screen as the camera sees it.
void place(engine::ui::Image* mark, const engine::render::Camera* camera, const Vec3& world) {
  // The mark moves by the gap between its present place and the target, divided by the frame's
  // scale to turn screen units into the rect's own. With a scale of 2, an origin at x 400 and a
  // point at x 500, the anchor moves by 50. A zero scale is left alone because it would divide by
  // zero.
  if (!mark || !camera) return;
  auto* rect = mark->object().getComponent<engine::ui::UiRect>();
  if (!rect) return;
  const engine::ui::UiFrame frame = rect->frame();
  if (frame.scale.x == 0 || frame.scale.y == 0) return;
  const Vec3 screen = camera->worldToScreen(world);
  rect->anchoredPosition += (engine::Vec2(screen.x, screen.y) - frame.origin) / frame.scale;
}

}  // namespace

// True means a thrown item has claimed the aim, even if it is hidden this frame, and onIK then
// skips aimGun. False means the guards failed and the gun may try. Both methods use main
// unchecked, relying on onIK having returned early without it.
bool Character::aimThrow() {
  if (no != playerNo || !kind::isHuman(type) || !holdItem || !isThrownItem(holdItem->name()) || !gunfire ||
      !gunTarget || !mainCamera)
    return false;
  const engine::Transform& t = transform();
  // The ray starts above the person's root, not at the hand, and lower for a seated or crouching
  // person.
  const Vec3 origin = t.position() + Vec3(0, isSitdown || isCrouch ? kSeatedAimHeight : kAimHeight, 0);
  const Vec3 view = mainCamera->transform().forward();
  engine::Transform& target = gunTarget->transform();
  show(crosshair.get(), false);
  // Past 90 degrees from the view both marks go and the line shrinks to nothing, while the target
  // stays where it last was.
  if (glm::dot(t.forward(), view) < 0) {
    show(crosshair2.get(), false);
    gunLine(Vec3(0), Vec3(0));
    return true;
  }
  show(crosshair2.get(), true);
  if (engine::Physics::rayCast(origin, view, kAimReach, aimLayers(), hit)) {
    target.setPosition(hit.point);
    main->isGunUse = true;
    // Over a computer person the first crosshair replaces the second; anything else the ray meets
    // keeps the second.
    if (hit.root && shot_names::isComputerPerson(hit.root->name())) {
      show(crosshair.get(), true);
      show(crosshair2.get(), false);
      place(crosshair.get(), mainCamera.get(), target.position());
    } else {
      place(crosshair2.get(), mainCamera.get(), target.position());
    }
  } else {
    place(crosshair2.get(), mainCamera.get(), target.position());
    target.setPosition(origin + view * kMissAhead);
  }
  gunLine(origin, target.position());
  return true;
}

void Character::aimGun() {
  if (no != playerNo || !kind::isHuman(type) || !isAimWeapon() || isCrouch || isJump || isDead || !gunfire ||
      !gunTarget || !mainCamera)
    return;
  const engine::Transform& muzzle = gunfire->transform();
  const Vec3 from = muzzle.position();
  engine::Transform& target = gunTarget->transform();
  // In this case the gun aims along its own muzzle instead of the view. The branch returns before
  // the look pose at the end, so the head is not turned to the target here.
  if (isMobile && mobileNo == vehicle::helicopter && main->caniOS()) {
    show(crosshair.get(), false);
    show(crosshair2.get(), true);
    const engine::render::Camera* sceneCamera = engine::render::Camera::main();
    if (engine::Physics::rayCast(from, muzzle.forward(), kAimReach, aimLayers(), hit)) {
      target.setPosition(hit.point);
      // A hit may have no root; the empty name then matches neither person and the plain mark is
      // used.
      const std::string_view n = hit.root ? std::string_view(hit.root->name()) : std::string_view();
      if (n == "npc" || n == "Naoko") {
        show(crosshair.get(), true);
        show(crosshair2.get(), false);
        place(crosshair.get(), mainCamera.get(), target.position());
      } else {
        place(crosshair2.get(), sceneCamera, target.position());
      }
    } else {
      target.setPosition(from + muzzle.forward() * kHelicopterMissAhead);
      place(crosshair2.get(), sceneCamera, target.position());
    }
    gunLine(from, target.position());
    return;
  }
  const Vec3 view = mainCamera->transform().forward();
  // The target is not moved while the person faces away. The line, if drawn, follows the muzzle,
  // since the view points somewhere the gun does not.
  if (glm::dot(transform().forward(), view) < kFacingAway) {
    show(crosshair.get(), false);
    show(crosshair2.get(), false);
    if (reload >= 1) gunLine(from, from + muzzle.forward() * kMissAhead);
    return;
  }
  // All bits set lets the rocket launcher's ray meet every layer; other guns meet just the three
  // in aimLayers.
  const int layers = holdItem && holdItem->name() == "RocketLauncher" ? ~0 : aimLayers();
  show(crosshair.get(), false);
  show(crosshair2.get(), true);
  if (engine::Physics::rayCast(from, view, kAimReach, layers, hit)) {
    target.setPosition(hit.point);
    main->isGunUse = true;
    if (hit.root && shot_names::isComputerPerson(hit.root->name())) {
      show(crosshair.get(), true);
      show(crosshair2.get(), false);
    }
  } else {
    target.setPosition(from + view * kMissAhead);
    show(crosshair.get(), false);
    show(crosshair2.get(), true);
  }
  // Both marks are placed although one is hidden, so whichever is enabled sits on the target. This
  // has to follow the ray cast, which sets the target for this frame.
  place(crosshair.get(), mainCamera.get(), target.position());
  place(crosshair2.get(), mainCamera.get(), target.position());
  // While reload is below 1 the line is collapsed to a point rather than left at its last place.
  if (reload >= 1) gunLine(from, target.position());
  else
    gunLine(Vec3(0), Vec3(0));
  ik_goals::setLook(*anim, kAtGunTarget);
  anim->setLookAtPosition(target.position());
}
