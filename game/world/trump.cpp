#include "game/world/trump.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"

void trump::endGame() {
  state = 0;
  for (size_t m = 0; m < member.size(); ++m) {
    Character* c = Main::personAt(member[m]);
    if (!c) continue;
    if (m > 0) {
      if (c->anim) {
        c->anim->crossFade("idle", 0);
        c->anim->setBool("Crouch", false);
      }
      c->isCrouch = false;
      c->wait = false;
      c->lookTarget2 = -1;
    }
    c->say("Let's play\n again soon", "下次再玩吧");
  }
  if (auto* main = object().getComponent<Main>()) main->MiniGameMode = 0;
  for (auto* objects : {&card, &myCard})
    for (auto& o : *objects)
      if (o) engine::destroy(o.get());
  card.clear();
  myCard.clear();
}
