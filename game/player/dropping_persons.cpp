// Letting go of whoever the player holds: getting off a person sat astride, dropping or throwing a
// dead body, putting down a person dragged by a limb, and putting down a person or a pet carried in
// the arms: on the ground, on the bus's deck, or falling from the air.
#include <string>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/schedule/states.h"
#include "game/vocab/people.h"
#include "game/world/animal.h"
#include "game/world/bus.h"

namespace {

using st = Character::st;

std::string dropPrompt() { return Main::pickText("(A)Drop", "(A)放下"); }

// The body dragged in `dragged` (the player's isDrag or isDrag2): A drops it unless the throw's swing
// is under way, L throws it.
void deadBodyLine(Character& p, int& dragged) {
  Main& m = *p.main;
  p.showActionText2(Main::pickText("deadbody (A)Drop (L)Throw", "尸体 (A)放下 (L)扔掉"));
  if (m.buttonA() && !p.isAnime("Swing3")) {
    p.playSound(m.se22);
    p.dragDisConnect(dragged);
    dragged = -1;
    p.isCrouch = false;
    animBool(p.anim, "Crouch", false);
  } else if (m.buttonL()) {
    p.playSound(m.se22);
    // The throw works on the dead body dragged; one held by a limb becomes that body first.
    if (&dragged != &p.isDrag) {
      p.isDrag = dragged;
      dragged = -1;
    }
    p.startRoutine(p.BodyThrow());
  }
}

void rideOnTheBus(Character& c, engine::SceneObject& deck) {
  c.freeze = false;
  c.isBus = true;
  bus_deck::standOn(c, deck);
  c.state = st::mobile;
  c.nextState = st::freetime;
  c.newGoal();
}

void putDown(Character& p, Character& c) {
  c.transform().setParent(nullptr, true);
  animFadeNow(c.anim, "idle");
  p.isDakko = -1;  // before the new goal: a person held in the arms takes none
  const bool onBus = p.isBus && p.busName == "bus";
  engine::SceneObject* deck = onBus ? p.main->bus.get() : nullptr;
  if (onBus && !deck)
    engine::log::once("dropping_persons.bus", "drop: the player rides the bus but there is no /bus; put down here");
  if (deck) {
    rideOnTheBus(c, *deck);
  } else if (!p.isGround) {
    c.restoreRagDoll(c.no, false, false);
    c.dropPositionY = c.transform().position().y;
  } else {
    c.freeze = false;
    c.state = st::freetime;
    c.newGoal();
  }
}

// A pet goes down at the player's feet; a person by putDown.
void dropCarried(Character& p) {
  if (p.dakkoAnimal && p.isDakko == people::carriedPet) {
    p.dakkoAnimal->drop(p.no);
    p.dakkoAnimal = nullptr;
    p.isDakko = -1;
    return;
  }
  Character* c = Main::personAt(p.isDakko);
  if (!c) {
    engine::log::warn("drop: nobody carried in the arms as " + std::to_string(p.isDakko) +
                      "; the arms are empty again");
    p.dakkoAnimal = nullptr;
    p.isDakko = -1;
    return;
  }
  putDown(p, *c);
}

}  // namespace

void Character::getOffAstrideLine(ActionFrame&) {
  Main& m = *main;
  showActionText2(Main::pickText("(A)Get off", "(A)下马"));
  if (!m.buttonA()) return;
  playSound(m.se22);
  if (Character* ridden = Main::personAt(isStraddle)) {
    ridden->transform().setParent(nullptr, true);
    ridden->wait = false;
  } else {
    engine::log::warn("get off: nobody astride as " + std::to_string(isStraddle));
  }
  isStraddle = -1;
  animBool(anim, "SitDown", false);
}

void Character::dragDropLine(ActionFrame&) { deadBodyLine(*this, isDrag); }

bool Character::dropCarriedLine(ActionFrame&) {
  Main& m = *main;
  if (isDrag2 != -1) {
    Character* dragged = Main::personAt(isDrag2);
    if (dragged && dragged->isDead) {
      deadBodyLine(*this, isDrag2);
      return true;
    }
    showActionText2(dropPrompt());
    if (!m.buttonA()) return true;
    playSound(m.se22);
    dragDisConnect(isDrag2);
    if (dragged) dragged->dropPositionY = dragged->transform().position().y;
    isDrag2 = -1;
    return true;
  }
  if (isDakko == -1) return false;
  showActionText2(dropPrompt());
  if (m.buttonA()) {
    playSound(m.se22);
    dropCarried(*this);
  }
  return true;
}
