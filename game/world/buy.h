#pragma once
// buy: goods on display at a shop spot, an object named "item".
#include <string>

#include "engine/scene/behaviour.h"

class buy : public engine::Behaviour {
 public:
  std::string itemName;  // the goods sold
  int price = 0;         // money; 100 is $1
  int no = 0;            // the goods' item code, the medicine kind or the ticket number
};
