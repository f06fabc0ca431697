/*
 * Runs a thrown object from its flight to its end. While owner holds the thrower's number the
 * throw is live; at -1 contacts and triggers are ignored. A throw ends when the timer runs out in
 * onFrame, on a solid contact, or on a person, who is wounded or catches it. Arrows and throwing
 * knives stick where they strike, while other objects drop, push or are caught.
 */
#include "game/danger/ball2.h"

#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/items/item_release.h"
#include "game/person/character.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

using engine::Vec3;
using st = ScheduleStates;

constexpr float kPushForward = 5, kPushUp = 5;
constexpr float kStabPower = 10, kStabDamage = 60;
constexpr float kBallPower = 10, kBallDamage = 30;
const Vec3 kSballOnBody(0, 0.15f, 0);

// Shots and other thrown weapons pass through each other.
bool passesThrough(std::string_view root) {
  // Persons are let through as well, because a touch on one is handled in onTriggerEnter.
  return people::isPersonRoot(root) || root == "PoliceBullet" || root == "NPCBullet" || root == "Bullet" ||
         root == "bow" || root == "arrow" || root == "ThrowingKnife";
}

// Someone busy fleeing, chasing, going to class or the toilet, or talking lets a ball fly past.
bool tooBusyToCatch(int state) {
  return state == st::escape || state == st::escape2 || state == st::gotoAccident || state == st::gotoCapture ||
         state == st::gotoClassRoom || state == st::actToilet || state == st::talking;
}

}  // namespace

void ball2::onStart() {
  rb = object().getComponent<engine::RigidBody>();
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void ball2::onFrame() {
  if (!main) return;
  if (timer > 0) {
    // Time is up: gravity takes hold and the throw no longer counts, even if the object is still
    // moving.
    timer -= engine::Time::frameTime();
  } else if (owner != -1) {
    if (rb) rb->setUseGravity(true);
    owner = -1;
  }
}

bool ball2::sticks() const { return object().name() == "arrow" || object().name() == "ThrowingKnife"; }

// Freezes the object where it struck. With a null target its parent stays unchanged; otherwise it
// hangs on the target and moves along with it.
void ball2::stickIn(engine::SceneObject* into) {
  if (rb) {
    rb->setKinematic(true);
    rb->setUseGravity(false);
  }
  if (engine::Collider* own = ownCollider(object())) own->setTrigger(true);
  if (into) transform().setParent(&into->transform(), true);
  owner = -1;
}

void ball2::onContactEnter(const engine::Collision& contact) {
  // The ground does not end a throw, so a ball that bounces off it can still hit or be caught
  // until the timer runs out.
  if (!main || owner == -1 || !contact.object || contact.object->name() == "Ground") return;
  if (contact.root && passesThrough(contact.root->name())) return;
  if (sticks()) {
    stickIn(nullptr);
    timer = 0;
    return;
  }
  if (rb) {
    rb->setKinematic(false);
    rb->setUseGravity(true);
  }
  makeSolid(object());
  owner = -1;
  timer = 0;
  // The push follows the ball's own forward direction plus a lift, not the contact's normal, and
  // goes only to bodies that physics moves.
  if (engine::RigidBody* loose = contact.rigidBody.get(); loose && !loose->isKinematic())
    loose->addForce(transform().forward() * kPushForward + Vec3(0, kPushUp, 0), engine::ForceMode::Impulse);
}

void ball2::onTriggerEnter(engine::Collider& other) {
  if (!main || owner == -1) return;
  engine::SceneObject* root = other.object().root();
  if (!people::isPersonRoot(root->name())) return;
  Character* v = root->getComponent<Character>();
  // The thrower's own body is skipped, or the throw could end on the one who made it.
  if (!v || v->no == owner) return;
  const std::string& part = other.object().name();
  if (sticks()) {
    v->getDamage2(owner, part, transform().position(), transform().forward(), kStabPower, kStabDamage);
    stickIn(root);
    return;
  }
  // Tested after the sticking weapons, so an arrow wounds even somebody this busy. The owner is
  // kept here, and the ball may still reach another person.
  if (tooBusyToCatch(v->state)) return;
  if (kind::isHuman(v->type)) {
    catchBy(*v);
    return;
  }
  // Only those who are not human get this far: they take the blow instead of catching, and the
  // ball then falls.
  v->getDamage2(owner, part, transform().position(), transform().forward(), kBallPower, kBallDamage);
  if (rb) rb->setUseGravity(true);
  owner = -1;
}

void ball2::catchBy(Character& catcher) {
  // The catcher's target becomes the thrower, so this must be read before owner is cleared.
  catcher.targetNo = owner;
  owner = -1;
  // The old item has to go before holdItem is overwritten below, while ItemDrop can still find it.
  if (catcher.holdItem) catcher.ItemDrop();
  if (rb) rb->setKinematic(true);
  makeSolid(object());
  if (object().name() == "sball") {
    transform().setParent(&catcher.transform(), false);
    transform().setLocalPosition(kSballOnBody);
  } else {
    catcher.itemEquipRightHand(&object());
  }
  catcher.holdItem = &object();
  catcher.playSound(main->se22);
  // The player is sent into the catching routine only while Main::Auto is set; every other catcher
  // always is.
  if (catcher.no != people::player || Main::Auto) catcher.goCatchBall();
}
