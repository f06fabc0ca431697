// The person's expression is only recorded: the face models carry no expressions to show.
#include "game/vocab/faces.h"

#include "game/director/main.h"
#include "game/person/character.h"

void Character::NormalFace() { emotionFace = face::normal; }
void Character::AngryFace() { emotionFace = face::angry; }
void Character::ScaredFace() { emotionFace = face::scared; }
void Character::DeadFace() { emotionFace = face::dead; }

void Character::setEyebrow(int no2, float /*value*/) {
  const Character* p = Main::personAt(no2);
  if (!p) return;
  constexpr float kBrowTurn = 3;  // degrees about the brow's own z, more on every call
  for (const ObjectRef& brow : {p->eyebrow_left, p->eyebrow_right})
    if (brow) brow->transform().rotate(engine::Vec3(0, 0, kBrowTurn));
}
