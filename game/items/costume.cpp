// Re-dressing a person: hair style, mirroring, hair and eye colour, glasses and costume.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

// Kinds whose bodies have no exchangeable hair or costume.
bool keepsOwnLooks(int type) {
  return type == kind::divaz || type == kind::zombieMan || type == kind::zombieGirl || type == kind::zombieDivaz;
}

}  // namespace

void Main::setupHair(int no, int hairNo, bool rev, int hairColor, int eyeColor, int megane, int cosNo) {
  Character* c = personAt(no);
  if (!c || keepsOwnLooks(c->type)) return;
  c->hairNo = hairNo;
  c->rev = rev;
  c->hairColor = hairColor;
  c->megane = megane;
  costumeEyeChange(no, cosNo, eyeColor, 0);
}

void Main::costumeEyeChange(int no, int cosNo, int eyeColor, int /*flag*/) {
  Character* c = personAt(no);
  if (!c || keepsOwnLooks(c->type)) return;
  c->cosNo = cosNo;
  c->eyeColor = eyeColor;
}
