// An armed dynamite charge with an empty hand: the player sets every placed charge off or puts the
// detonator away, and with a filled bag on may first take the next item out of it.
#include "game/director/main.h"
#include "game/person/character.h"

bool Character::dynamiteLine() {
  if (!main || !main->useDynamite || holdItem) return false;
  Main& m = *main;
  if (Main::isBag(holdItem2.get()) && !m.emptyInventory()) {
    showActionText2(Main::pickText("(A)take out of bag (B)explode (Y)cancel", "(A)从包里拿出 (B)引爆 (Y)取消"));
    if (m.buttonA()) {
      playSound(m.se22);
      m.rotateInventory();
    }
  } else {
    showActionText2(Main::pickText("(B)explode (Y)cancel", "(B)引爆 (Y)取消"));
  }
  if (m.buttonB()) {
    playSound(m.se22);
    m.useDynamite = false;
    m.DynamiteExplore();
  } else if (m.buttonY()) {
    playSound(m.se22);
    m.useDynamite = false;
  }
  return true;
}
