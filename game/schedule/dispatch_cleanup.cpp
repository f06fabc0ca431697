#include "game/schedule/dispatch_cleanup.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/base_ball.h"
#include "game/world/chair.h"

namespace {
using st = Character::st;

void detach(Character& person) { person.object().transform().setParent(nullptr); }

// A cafe seat is held only while its holder is still on a cafe visit.
void freeAbandonedCafeChairs(Main& director) {
  for (const auto& seat : director.CafeChair) {
    if (!seat) continue;
    chair* c = seat->getComponent<chair>();
    if (!c || c->reserveNo == -1) continue;
    const Character* holder = Main::personAt(c->reserveNo);
    if (!holder) {
      // A removed zombie leaves its slot empty; there is nobody to ask about the seat.
      engine::log::once(
          "cafe chair " + seat->name() + " holder " + std::to_string(c->reserveNo),
          "cafe chair " + seat->name() + " is held by person " + std::to_string(c->reserveNo) + ", who is not there");
      continue;
    }
    if (holder->cafeState == 0) c->reserveNo = -1;
  }
}

void giveUpShopPosts(Character& person, Main& director) {
  if (director.clothes == person.no && !school_day::holdsEither(person, "ClothTicket", "ClothUndoTicket"))
    director.clothes = -1;
  if (director.barber == person.no && !school_day::holdsEither(person, "HairTicket", "HairUndoTicket"))
    director.barber = -1;
}

void hideMark(const engine::Ref<engine::render::MeshRenderer>& mark) {
  if (mark) mark->setEnabled(false);
}

// A person switched away while seated (at a cafe table, at home, on the lift) gets up: a walk waits
// while its walker sits, so the next state's walk would never start. A body lying as a ragdoll walks
// nowhere and keeps its pose.
void standUp(Character& person) {
  if (!person.isNoRagDoll) return;
  person.isSitdown = false;
  school_day::standUpAnimator(person);
}

void getOffPlayersVehicle(Character& person) {
  detach(person);
  person.isMobile = false;
  person.mobileNo = -1;
  if (Character* lover = Main::personAt(person.lover)) {
    detach(*lover);
    lover->freeze = false;
    if (lover->anim) lover->anim->setBool("SitDown", false);
  }
}
}  // namespace

void releaseHolds(Character& person) {
  if (person.anim) {
    if (person.type == kind::student) person.anim->setBool("Sanity", false);
    person.anim->crossFade("idle", 0);
  }
  person.wait = false;
  person.cafeState = 0;
  person.cafeTargeted = -1;
  person.cafeOrder.clear();

  Main* director = person.main.get();
  if (director) freeAbandonedCafeChairs(*director);
  if (person.lastSittingChair && person.lastSittingChair->reserveNo == person.no)
    person.lastSittingChair->reserveNo = -1;
  if (director) giveUpShopPosts(person, *director);
}

void leavePreviousActivity(Character& person) {
  hideMark(person.SmileImage);
  hideMark(person.NamidaImage);
  hideMark(person.WarnImage);

  if (person.routine) {
    person.stopRoutine(person.routine);
    person.routine = {};
  }

  if (!person.isBus) {
    detach(person);
    standUp(person);
  }
  if (person.isSki) {
    detach(person);
    person.isSki = false;
  }
  if (person.no == person.playerNo && person.isMobile) getOffPlayersVehicle(person);

  if (Character* player = Main::personAt(people::player); player && player->isStraddle == person.no) {
    detach(person);
    player->isStraddle = -1;
    person.wait = false;
  }

  if (Main* director = person.main.get();
      director && director->pitcherNo == person.no && person.state != st::toBaseBallClub) {
    if (person.anim) person.anim->setBool("Pitcher", false);
    director->pitcherNo = -1;
    // A pitch left in the air by its pitcher would stay in play for good, and nobody could pitch again.
    director->stateBaseBall = 0;
    if (auto* ball = director->baseBall ? director->baseBall->getComponent<baseBall>() : nullptr)
      ball->speed = engine::Vec3(0);
  }
}
