// The moment the game ends for the player: onlookers come to look, the player's hands, tools and
// windows are put away and a living player gives up.
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kOnlookerSight = 15;

void hide(const engine::Ref<engine::ui::Image>& image) {
  if (image) image->setEnabled(false);
}

void gatherOnlookers(Character& me) {
  const Character* player = Main::personAt(people::player);
  const bool playerDead = player && player->isDead;
  for (const auto& c : Main::chcc) {
    if (!c || c.get() == &me || c->isDead || c->isExit || !kind::isHuman(c->type)) continue;
    if (c->state == Character::st::gotoCapture || c->state == Character::st::gotoAccident) continue;
    if (!c->lookable(me.no, kOnlookerSight)) continue;
    c->startCall(me.no, me.transform().position());
    if (c->type == kind::student) {
      if (playerDead) c->say("Are you OK?", "大丈夫？");
      else
        c->say("It's terrible.", "好过分哦");
    }
  }
}

}  // namespace

void Character::GameOver0() {
  if (kind::isHuman(type)) gatherOnlookers(*this);
  if (main) {
    main->stopSound2();
    main->isSniper = false;
    hide(main->ScopeFrame);
    hide(main->SmartPhoneFrame);
  }
  itemWindow = false;
  hide(PanelImage);
  ax = ay = 0;
  speed = 0;
  startRoutine(ItemDrop(0));
  hide(crosshair);
  hide(crosshair2);
  gunLine(engine::Vec3(0), engine::Vec3(0));
  if (!isDead && !isMobile) {
    if (anim) {
      anim->setFloat("speed", 0);
      for (const char* pose : {"Crouch", "Aim", "AimP"}) anim->setBool(pose, false);
      // Seated, the player stays in the seat; standing, the hands go up.
      if (!isAnime("SitDown")) {
        isCrouch = true;
        anim->setBool("APPREHENDED", true);
      }
    }
    say("I'm sorry", "对不起");
  }
  showActionText("");
  showActionText2("");
  showActionStatic("");
  showMessage("");
}
