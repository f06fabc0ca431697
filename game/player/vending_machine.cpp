// The drink vending machines: a drink for 120 at the player's A.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/items/item_name.h"
#include "game/person/character.h"

namespace {

constexpr int kPrice = 120;
constexpr float kReach = 1;          // the buyer stands at the machine
constexpr float kDrinkAbove = 0.5f;  // where the drink comes out
const engine::Vec4 kPaid(1, 0, 0, 1);

}  // namespace

bool Character::autoBender(engine::SceneObject* ob, const std::string& name) {
  if (!ob || engine::distance(transform().position(), ob->transform().position()) >= kReach) return false;
  if (money < kPrice) {
    showActionText1(name + Main::pickText(":Not enough money($1.2)", ":身上的钱不够(120元)"));
    return true;
  }
  showActionText1(Main::English ? "(A)Buy " + name : "(A)" + ItemName::Instance().GetName(name) + "购买");
  if (!main || !main->buttonA()) return true;
  playSound(main->se11);
  money -= kPrice;
  pointText(Main::pickText("-$1.2", "-120元"), kPaid);
  if (auto drink = engine::Templates::create(
          "foods/" + name, ob->transform().position() + engine::Vec3(0, kDrinkAbove, 0), engine::kIdentity))
    removeCloneSuffix(drink.get());
  return true;
}
