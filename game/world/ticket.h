#pragma once
// Ticket: a clothes ticket item; the clothes it stands for are `Main::getTicket2CosNo` of its number.
#include "engine/scene/behaviour.h"

class Ticket : public engine::Behaviour {
 public:
  int no = 0;  // ticket 1 to 9, set from the shop spot it was bought at
};
