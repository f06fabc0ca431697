// The end of a pick-up, half a second after the animation starts.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::itemPickup() {
  if (holdItem && holdItem->name() == "Dynamite" && main) {
    // A stick the scene lost leaves an empty entry, which is never the held one.
    for (size_t k = 0; k < main->dynamites.size() && k < main->dynamiteState.size(); ++k)
      if (main->dynamites[k] && main->dynamites[k].get() == holdItem.get()) main->dynamiteState[k] = true;
    main->useDynamite = true;
  }
  itemEquipRightHand(holdItem.get());
}
