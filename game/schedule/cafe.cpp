/*
 * Answers what customers and waitresses both need to know about dishes, chairs and a customer's
 * visit, reading it from the director and the customer's own fields. It keeps no state beyond one
 * empty list.
 */
#include "game/schedule/cafe.h"

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/cafe_kinds.h"
#include "game/world/chair.h"

namespace cafe {

const std::vector<engine::Ref<engine::SceneObject>>& dishes(const Main* director, int kind) {
  // The shared empty list lets callers loop or test empty() without checking the director first.
  static const std::vector<engine::Ref<engine::SceneObject>> none;
  if (!director) return none;
  return kind == fastFood ? director->CafeFood2 : director->CafeFood;
}

std::string dishTemplate(int kind, const std::string& name) {
  return (kind == fastFood ? "fastFood/" : "foods/") + name;
}

bool isDishName(const Main* director, const std::string& name) {
  for (const int kind : {maid, fastFood})
    for (const auto& dish : dishes(director, kind))
      if (dish && dish->name() == name) return true;
  return false;
}

chair* chairOf(const engine::Ref<engine::SceneObject>& seat) { return seat ? seat->getComponent<chair>() : nullptr; }

// cafeType keeps its old value; a waitress serves by it only together with an order and step 2,
// both cleared here.
void resetVisit(Character& customer) {
  customer.cafeState = 0;
  customer.cafeOrder.clear();
  customer.cafeTargeted = -1;
}

// Only the first part shrinks with speed: if speedDivided(2) gives 0.5, the pause is 1.5 seconds.
float pause(float gameSeconds) { return school_day::speedDivided(gameSeconds) + 1; }

int visitStep(int customerNo) {
  const Character* customer = Main::personAt(customerNo);
  return customer ? customer->cafeState : 0;
}

// The result points into dish or names, so it must be used or copied before either goes away.
std::string_view chineseName(std::string_view dish, std::span<const DishName> names) {
  for (const DishName& n : names)
    if (n.dish == dish) return n.chinese;
  return dish;
}

}  // namespace cafe
