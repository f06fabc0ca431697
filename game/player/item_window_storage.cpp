// Swapping and storing from the item window: hats and cat ears go on the head, anything else on the
// torso; what comes into the hand is held ready, a gun aimed, the umbrella put away for a weapon.
#include <string>

#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/items/umbrella.h"
#include "game/person/character.h"
#include "game/player/item_window.h"
#include "game/world/syringe.h"

namespace {

bool worn(const Main& m, const std::string& name) { return m.isHat(name) || Main::isNekoMimi(name); }

void putOnStored(Character& p) {
  if (!p.holdItem2) return;
  if (worn(*p.main, p.holdItem2->name())) p.AcceEquip(p.holdItem2.get());
  else
    p.itemEquipTorso(p.holdItem2.get());
}

}  // namespace

namespace item_window {

void exchange(Character& p) {
  if (p.isAimWeapon()) p.AimWeaponOff();
  const std::string stored = p.holdItem2->name();
  if (stored == "Anbumask" || stored == "Anbumask2") p.clearMurderNo(p.no);
  std::swap(p.holdItem, p.holdItem2);
  std::swap(p.isItemHave, p.isItemHave2);
  putOnStored(p);
  p.itemEquipRightHand(p.holdItem.get());
  if (p.holdItem->name() == "syringe") p.syr = p.holdItem->getComponent<Syringe>();
  if (p.isAimWeapon()) {
    removeUmbrella(p);
    p.AimWeaponOn();
  }
  if (p.isSwingWeapon()) removeUmbrella(p);
}

void store(Character& p) {
  if (p.isAimWeapon()) p.AimWeaponOff();
  p.holdItem2 = p.holdItem;
  p.isItemHave2 = p.isItemHave;
  p.isItemHave = -1;
  p.holdItem = {};
  putOnStored(p);
}

}  // namespace item_window
