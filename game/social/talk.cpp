// Conversations between two people.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::stopTaklingEachOther() {
  if (Character* partner = Main::personAt(talkingNo)) {
    partner->isCommunicate = false;
    partner->talkingNo = -1;
  }
  isCommunicate = false;
  talkingNo = -1;
}
