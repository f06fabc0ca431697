#pragma once
// What the cafe's customers and waitresses share: the dish lists of each kind, the dish templates and
// the visit's fields on the customer.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;
class Main;
class chair;

namespace cafe {

// A dish's Chinese name in one of the lists the cafe's people speak from (each says the burgers its
// own way); a dish the list does not name is said as it is called.
struct DishName {
  std::string_view dish, chinese;
};
std::string_view chineseName(std::string_view dish, std::span<const DishName> names);

// The dish objects of the kind's counter (the maid cafe's or the fast-food counter's); none without a
// director.
const std::vector<engine::Ref<engine::SceneObject>>& dishes(const Main* director, int kind);
// The template a waitress makes the kind's dish from: "foods/" + name or "fastFood/" + name.
std::string dishTemplate(int kind, const std::string& name);
bool isDishName(const Main* director, const std::string& name);  // of either cafe
chair* chairOf(const engine::Ref<engine::SceneObject>& seat);
void resetVisit(Character& customer);  // no step, no order, no waitress
// A cafe pause: game seconds shortened by the game speed, plus one real second.
float pause(float gameSeconds);
// The customer's step of the visit; 0 for an empty slot, so that one who vanished counts as gone.
int visitStep(int customerNo);

}  // namespace cafe
