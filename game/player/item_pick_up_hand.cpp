// Taking the object in reach into the hand, and the aim aids of what is thrown from it.
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/player/item_pick_up.h"

namespace pick_up {

void takeIntoHand(Character& player) {
  player.playSound(player.main->se22);
  animBool(player.anim, "SitDown", false);
  animTrigger(player.anim, "Pickup");
  player.isItemHave = player.pickupItem;
  player.holdItem = player.pickupItemObj;
  player.callLater(&Character::itemPickup, kEquipDelay);
}

void aimAidsOn(Character& player) {
  engine::SceneObject* launch = player.holdItem ? Character::FindDeep(player.holdItem.get(), "gunFire") : nullptr;
  if (!launch && player.holdItem)
    engine::log::once("no gunFire " + player.holdItem->name(),
                      "a \"" + player.holdItem->name() + "\" has no \"gunFire\" launch point");
  player.gunfire = launch;
  if (player.crosshair) player.crosshair->setEnabled(true);
  if (player.crosshair2) player.crosshair2->setEnabled(true);
}

}  // namespace pick_up
