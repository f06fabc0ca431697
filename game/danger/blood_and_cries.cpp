// The cry of a hurt person, blood sprayed at a body part and a blood pool left on the ground.
#include <string>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/danger/damage_steps.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

// An index that gives no person makes no sound; otherwise the work passes to the overload below.
void Character::killedVoice(int no2) {
  if (Character* c = Main::personAt(no2)) killedVoice(&c->object());
}

// The sounds come from the main of the character this is called on, but they play on the person
// passed in. The zombie test comes first, so sex never matters for a zombie. The last draw runs
// from 0 to 999, so se4 and se3 each get half.
void Character::killedVoice(engine::SceneObject* person) {
  Character* c = person ? person->getComponent<Character>() : nullptr;
  if (!c || !main) return;
  if (kind::isZombie(c->type)) c->playSound(main->se5);
  else if (c->sex == 1)
    c->playSound(main->se28);
  else
    c->playSound(engine::Random::range(0, 1000) >= 500 ? main->se4 : main->se3);
}

// The spray starts at the part's position but takes the whole person's rotation, not the part's.
void Character::splash(const std::string& part) {
  if (!Main::BloodOk || !main) return;
  engine::SceneObject* at = FindDeep(&object(), part);
  if (!at) return;
  damage::sprayAt(*this, at->transform().position(), transform().rotation());
}

void Character::SplashBlood(engine::SceneObject* place) {
  if (!Main::BloodOk || !place) return;
  engine::Templates::create("Blood", place->transform().position());
}
