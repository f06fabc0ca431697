// What a striking collider's touch does: the striker's animation decides whether it is a blow. The
// player's blows hurt goats, cars, windows and people and push loose things (arming bombs and mines);
// a computer-driven striker hurts people while its own one-hit window is open; the helicopter's rotor
// and a fast thrown object hurt whoever they meet.
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/danger/attack.h"
#include "game/danger/computer_blow.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/scene/templates/person_controller.h"
#include "game/schedule/states.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"
#include "game/world/car.h"
#include "game/world/goat.h"

namespace {

using engine::Vec3;

constexpr float kThrownSpeed = 4;  // m/s; slower throwables hurt nobody
constexpr float kPushForward = 5, kPushUp = 5;

bool isGlassWindow(std::string_view name) {
  return name == "win" || name == "bigWin" || name == "win1" || name == "win2" || name == "win3" || name == "win4" ||
         name == "win5";
}

// The upper-body blows play on their own layer, the kicks and the batter's swing on the base layer.
bool playing(const Character& c, std::string_view state) {
  if (!c.anim) return false;
  const bool upper = state == "Swing" || state == "Swing2" || state == "Swing3" || state == "kama";
  return c.anim->stateIs(state, upper ? scene::kSwingLayer : 0);
}

bool swinging(const Character& c) {
  return playing(c, "Swing") || playing(c, "Swing2") || playing(c, "Swing3") || playing(c, "HitterHitting") ||
         playing(c, "kama");
}

struct Blow {
  bool foot = false;    // the right foot kicks
  bool weapon = false;  // a held item is swung
  bool kick(const Character& s) const { return foot && playing(s, "Kick"); }
  bool powerKick(const Character& s) const { return foot && playing(s, "Kick2"); }
  bool swing(const Character& s) const { return weapon && swinging(s); }
};

}  // namespace

void attack::onTriggerEnter(engine::Collider& other) {
  if (!main) return;
  main->inAttack = true;
  engine::SceneObject& self = object();
  engine::SceneObject& hit = other.object();
  engine::SceneObject* root = hit.root();
  Character* s = self.root()->getComponent<Character>();
  Character* v = root->getComponent<Character>();
  const std::string& name = self.name();
  const Blow blow{isStrikingFoot(name), s && s->holdItem && !isStrikingFoot(name)};
  const bool byPlayer = s && s->no == people::player;
  const Vec3 at = hit.transform().position();
  const Vec3 forward = transform().forward();
  const std::string& part = hit.name();

  if (byPlayer && root->name() == "goat") {
    float damage = 0;
    if (blow.kick(*s)) damage = 5;
    else if (blow.powerKick(*s) || blow.swing(*s))
      damage = 10;
    if (damage > 0) {
      if (auto* goat = root->getComponent<Goat>()) goat->getDamage(damage, transform().position());
      main->FirstAttack = false;
    }
    return;
  }
  // A traffic car hangs under the traffic manager, so it is known by its own collider, as shots know it.
  if (byPlayer && (part == "Car" || part == "Car2")) {
    float power = 0;
    if (blow.kick(*s) || blow.swing(*s)) power = 5;
    else if (blow.powerKick(*s))
      power = 20;
    if (power > 0) {
      if (auto* car = hit.getComponent<Car>()) car->fire(forward, power);
      main->FirstAttack = false;
    }
    return;
  }
  Character* player = Main::personAt(people::player);
  if (name == "rotor" && v && !s && player && player->isMobile && player->mobileNo == vehicle::helicopter) {
    engine::log::debug("rotoar dead");
    v->getDamage2(people::player, part, at, forward, 50, 50);
    return;
  }
  if (!s && v && rb && !rb->isKinematic() && v->no != people::player && v->rb && v->rb->isKinematic() &&
      name != "rotor" && !isStrikingFoot(name)) {
    const float speed = engine::length(rb->velocity());
    if (speed > kThrownSpeed) {
      engine::log::debug(name + " v=" + std::to_string(speed));
      v->getDamage(people::player, part, at, forward, 15, name == "Rock" ? 50 : 5);
      return;
    }
  }
  if (s && v && !byPlayer && s != v && s->firstAttack) {
    landComputerBlow(*s, *v, blow.foot, part, at, forward);
    return;
  }
  if (!v && byPlayer && isGlassWindow(part) && (blow.kick(*s) || blow.powerKick(*s) || blow.swing(*s))) {
    s->setNowSwing();
    main->FirstAttack = false;
    startRoutine(main->GlassBreak(transform().position(), part == "bigWin" ? 20 : 6));
    hit.setActive(false);
    main->playSound(main->se42);
    return;
  }
  if (s && v && byPlayer && v != s && v->no != s->isDakko) {
    auto strike = [&](float power, float damage) {
      main->getBloodFlush(at, root);
      v->getDamage2(people::player, part, at, forward, power, damage);
    };
    if (blow.weapon) {
      if (playing(*s, "Swing") || playing(*s, "HitterHitting") || playing(*s, "Swing2")) {
        main->FirstAttack = false;
        strike(13, 80);
      } else if (playing(*s, "Swing3")) {
        main->FirstAttack = false;
        const bool teddy = s->holdItem->name() == "TeddyBear";
        strike(teddy ? 5 : 15, teddy ? 3 : 70);
      } else if (playing(*s, "kama")) {
        strike(13, 80);  // the sickle's sweep goes on through everyone it meets
      }
      return;
    }
    const bool karate = s->clubNo == activity::karate;
    const bool zombie = kind::isZombie(v->type);
    if (blow.kick(*s)) {
      main->FirstAttack = false;
      if (v->state == Character::st::toKarateClub) return;
      // A kick on a human is held back where the content gate is closed.
      if (main->caniOS() || zombie) strike(karate ? 20 : 16, karate ? 6 : 3);
      else
        strike(13, 0);
    } else if (blow.powerKick(*s)) {
      main->FirstAttack = false;
      if (v->state == Character::st::toKarateClub) return;
      if (!Main::iOS || zombie) strike(30, karate ? 150 : 100);
      else
        strike(13, 0);
    }
    return;
  }
  engine::RigidBody* loose = other.attachedRigidBody();
  if (main->FirstAttack && s && !v && loose && !loose->isKinematic()) {
    main->FirstAttack = false;
    loose->addForce(forward * kPushForward + Vec3(0, kPushUp, 0), engine::ForceMode::Impulse);
    if (part == "TimeBomb" || part == "BigTimeBomb") {
      if (auto* bomb = hit.getComponent<TimeBomb>()) bomb->trigger = true;
    } else if (part == "Mine" || part == "BigMine") {
      if (auto* mine = hit.getComponent<Mime>()) mine->trigger = true;
    }
  }
}
