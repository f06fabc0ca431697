// A human turned into a zombie and a zombie cured back. Either way it stays the same person with the
// same number, name, looks, money and opinions: only the kind, the needs, the pose and the activity
// change.
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/missions.h"
#include "game/vocab/zombie_kinds.h"

void Character::makeZombie(int no2) {
  Character* found = Main::personAt(no2);
  if (!found || kind::isZombie(found->type)) return;
  Character& p = *found;
  if (no2 == playerNo) clearMurderNo(playerNo);
  // A body still lying as a ragdoll keeps its animation parameters.
  if (p.isNoRagDoll && p.anim) {
    p.anim->setEnabled(true);
    for (const char* pose : {"Aim", "AimP", "SitDown", "SitDown2", "SitDown3"}) p.anim->setBool(pose, false);
    p.isCrouch = false;
    p.anim->setBool("Crouch", false);
    p.anim->setBool("APPREHENDED", false);
    p.anim->setFloat("speed", 0);
    p.anim->setBool("Zombie", true);
  }
  p.type = kind::zombieOf(p.type);
  p.hungry = 100;
  p.urine = 0;
  p.UpdateStatusName();
  p.showTalkText("");
  // The player's own person keeps its activity unless auto-play drives it.
  if (no2 != playerNo || Main::Auto) {
    p.state = st::zombie;
    p.goal = {};
    p.newGoal();
  }
  if (!p.isDead) p.freeze = false;
}

void Character::RestoreZombie(int no2) {
  Character* found = Main::personAt(no2);
  if (!found) return;
  Character& p = *found;
  const int human = kind::curedKind(p.type, no2);
  if (human < 0) return;
  p.type = human;
  if (Main* director = main ? main.get() : p.main.get()) director->SetMissionComplete(mission::restoreZombie);
  if (Character* player = Main::personAt(people::player)) {
    const std::string who = "#" + std::to_string(no2 + 1) + " " + getName(no2);
    player->showMessage(Main::pickText(who + " restored", who + "变回人类了"));
  }
  if (!p.anim && p.mecanim) p.anim = p.mecanim->getComponent<engine::Animator>();
  if (p.anim) {
    for (const char* pose : {"Zombie", "ZomCrawl", "ZomWalk", "ZomEat"}) p.anim->setBool(pose, false);
    p.anim->crossFade("idle", 0);
  }
  p.freeze = true;
  p.say("What?", "咦？\n我怎么了？");
  p.UpdateStatusName();
  if (no2 != playerNo || Main::Auto) {
    p.state = st::freetime;
    p.newGoal();
  }
  if (no2 == playerNo && p.cc) p.cc->setEnabled(true);
}
