// Teleporting a person: what it was doing where it stood ends, and its vehicle, board and the bodies
// it drags come along.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"
#include "game/world/trump.h"

namespace {

constexpr float kVehicleLift = 0.8f;  // a vehicle lands this far above the point

void moveDragged(int no, const engine::Vec3& pos) {
  if (auto body = Main::objectAt(no)) body->transform().setPosition(pos);
}

}  // namespace

void Main::warp(Character* cc, engine::Vec3 pos) {
  if (!cc) return;
  if (MiniGameMode > 0 && trumpGame) trumpGame->endGame();
  // The yacht cannot be lifted out of the sea.
  if (cc->isMobile && cc->mobileNo == vehicle::yacht) return;
  engine::Transform& t = cc->object().transform();
  // Off the bus, though still counted as riding it.
  if (cc->isBus && cc->busName == "bus") t.setParent(nullptr, true);
  cc->isJump = false;
  if (cc->anim) cc->anim->setInteger("FlyMove", 0);
  if (cc->inPool && cc->type == kind::student) costumeEyeChange(cc->no, cc->cosNo, cc->eyeColor, 0);
  cc->freeze = false;
  cc->wait = false;
  inPrecra = false;
  inBatterBox = false;
  cc->inWomensToilet = false;
  cc->inWater = false;
  cc->isSwim = false;
  cc->inPool = false;
  cc->inMensToilet = false;

  if (cc->isMobile && cc->Mobile) {
    cc->Mobile->transform().setPosition(pos + engine::vec3::up * kVehicleLift);
  } else if (cc->isSki) {
    cc->object().root()->transform().setPosition(pos);
  } else {
    t.setParent(nullptr, true);
    t.setPosition(pos);
  }
  moveDragged(cc->isDrag, pos);
  moveDragged(cc->isDrag2, pos);
  cc->personalSpace();

  if (Auto)
    if (Character* player = personAt(people::player)) {
      player->state = Character::st::freetime;
      player->newGoal();
    }
}
