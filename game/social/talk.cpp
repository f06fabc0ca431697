// Conversations between two people.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::stopTaklingEachOther() {
  if (talkingNo >= 0 && talkingNo < static_cast<int>(Main::chcc.size()))
    if (Character* partner = Main::chcc[talkingNo].get()) {
      partner->isCommunicate = false;
      partner->talkingNo = -1;
    }
  isCommunicate = false;
  talkingNo = -1;
}
