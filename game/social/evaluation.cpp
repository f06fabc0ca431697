// One-sided judgements: a person turns to another, feels something about it and remembers it.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::sendEval0(int no2, float value) {
  LookAtNow(no2);
  emotion += value;
  startRoutine(EmotionMarkMoving(value > 0 ? "Smile" : "Namida", no2));
  if (no2 >= 0 && no2 < static_cast<int>(reputation.size())) reputation[no2] += value;
}

void Character::LookAtMe(int no2) {
  if (Character* other = Main::personAt(no2)) other->LookAtNow(no);
}
