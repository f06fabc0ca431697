// The start of the player's game over: the held item falls, the player takes the apprehended pose
// and the head-up texts are cleared.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"

void Character::GameOver0() {
  ItemDrop();
  if (anim) anim->setBool("APPREHENDED", true);
  showMessage("");
  showActionText("");
  showActionText1("");
  showActionText2("");
  showActionStatic("");
}
