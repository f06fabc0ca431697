/*
 * Matches the name of a touched zone and records the visit on the Character, or on Main for the
 * batter's box, then undoes it on leaving. Both callbacks do nothing until onStart has found the
 * Character on the root and the director. Pool zones also change a student's costume, with inPool
 * marking that this has been done. Entering the batter's box with a bat attaches the bat to the
 * player and looks for a pitcher.
 */
#include "game/world/water.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/mime.h"
#include "game/danger/shot_names.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/zone_names.h"

namespace {

using st = Character::st;

constexpr float kPitcherReach = 10;                    // metres from the batter's box
constexpr int kSwimsuitMale = 1, kSwimsuitFemale = 3;  // costumes
const engine::Vec3 kBatTurn{0, 180, 0};                // degrees, on the batter's body

bool isPlayer(const Character& c) { return c.no == people::player; }

// The zone's flag on the person, for the zones that only set and clear one.
bool* flagOf(Character& c, const std::string& zone) {
  if (zone == zone_names::mensToilet) return &c.inMensToilet;
  if (zone == zone_names::womensToilet) return &c.inWomensToilet;
  if (zone == zone_names::dressing) return &c.inDressingArea;
  if (zone == zone_names::basement) return &c.inBasement;
  // Null sends both callbacks on to the pool zones, which need more than one flag switched.
  return nullptr;
}

}  // namespace

void water::onStart() {
  root = object().root();
  cc = root->getComponent<Character>();
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void water::onTriggerEnter(engine::Collider& other) {
  if (!main || !cc) return;
  engine::SceneObject& zone = other.object();
  const std::string& name = zone.name();
  if (isPlayer(*cc) && !main->inBatterBox && name == zone_names::batterBox && cc->holdItem &&
      cc->holdItem->name() == "Bat")
    enterBatterBox();
  if (!isPlayer(*cc) && shot_names::isMine(name)) {
    if (auto* mine = zone.getComponent<Mime>()) mine->Explore();
    return;
  }
  // Comes after the mine test, so a zombie still sets off a mine but gets no zone flags.
  if (kind::isZombie(cc->type)) return;
  if (bool* flag = flagOf(*cc, name)) {
    *flag = true;
  } else if (name == zone_names::poolArea) {
    // Must precede setting inPool, since dressForPool does nothing once that flag is true.
    dressForPool();
    cc->inPool = true;
  } else if (name == zone_names::poolWater) {
    dressForPool();
    cc->inPool = cc->inWater = true;
  } else if (name == zone_names::poolSwim) {
    dressForPool();
    // Sets the outer zones' flags as well, so the result does not depend on which overlapping
    // trigger reports first.
    cc->inPool = cc->isSwim = cc->inWater = true;
  }
}

void water::onTriggerExit(engine::Collider& other) {
  if (!main || !cc) return;
  const std::string& name = other.object().name();
  if (isPlayer(*cc) && main->inPrecra && name == zone_names::photoBooth) {
    main->inPrecra = false;
    return;
  }
  if (isPlayer(*cc) && main->inBatterBox && name == zone_names::batterBox) {
    main->inBatterBox = false;
    if (cc->anim) cc->anim->setBool("Hitter", false);
    if (main->bat0) main->bat0->transform().setParent(nullptr, true);
    return;
  }
  if (bool* flag = flagOf(*cc, name)) {
    *flag = false;
  } else if (name == zone_names::poolArea) {
    // Tests inPool before it is cleared. After Main::warp has changed a student back and cleared
    // the flag, the costume is not changed a second time.
    if (cc->type == kind::student && cc->inPool) main->costumeEyeChange(cc->no, cc->cosNo, cc->eyeColor, 0);
    cc->inPool = false;
  } else if (name == zone_names::poolWater) {
    cc->inWater = false;
  } else if (name == zone_names::poolSwim) {
    cc->isSwim = false;
  }
}

void water::enterBatterBox() {
  main->inBatterBox = true;
  main->stopSound2();
  if (cc->anim) cc->anim->setBool("Hitter", true);
  if (main->bat0) {
    engine::Transform& bat = main->bat0->transform();
    bat.setParent(&root->transform(), false);
    bat.setLocalPosition(engine::Vec3(0));
    bat.setLocalEulerAngles(kBatTurn);
  }
  // -1 means that no pitcher has been chosen.
  if (main->pitcherNo == -1) choosePitcher();
}

// Takes the first suitable person by number, not the nearest: with number 3 at 9 m and number 7 at
// 2 m, number 3 is asked. If nobody qualifies, pitcherNo stays -1 and the next entry searches
// again.
void water::choosePitcher() {
  const engine::Vec3 box = root->transform().position();
  for (int n = 0; n < static_cast<int>(Main::chcc.size()); ++n) {
    Character* c = Main::personAt(n);
    if (n == people::player || !c || c->isDead || c->isExit || c->isSleep || !c->isNoRagDoll || n == cc->isDakko ||
        kind::isZombie(c->type))
      continue;
    const float dist = engine::distance(c->transform().position(), box);
    engine::log::debug("#" + std::to_string(n) + " dist=" + engine::text::number(dist));
    // Exactly 10 m is already too far.
    if (dist >= kPitcherReach) continue;
    cc->say("Let's play", "一起打棒球吧");
    c->say("Okay", "好啊");
    main->pitcherNo = n;
    c->state = st::toBaseBallClub;
    c->newGoal();
    return;
  }
}

void water::dressForPool() {
  if (cc->type != kind::student || cc->inPool) return;
  main->costumeEyeChange(cc->no, cc->sex == 1 ? kSwimsuitMale : kSwimsuitFemale, cc->eyeColor, 0);
}
