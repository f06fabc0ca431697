#pragma once
// What the hair salon and the clothes shop share: a customer's ticket, its service's spot register on
// the director and the queue at the service's waiting spot.
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;
class Main;

namespace service_queue {

struct Service {
  int waitingPoint;    // Main2::wayPoints index where customers queue
  int Main::*spot;     // the register of the one customer being served; -1 free
  const char* ticket;  // the two ticket names the service takes
  const char* undoTicket;
  float poll;  // real seconds between two looks at a held spot
};

bool holdsTicket(const Character& customer, const Service& service);
// The spot's register on the customer's director; none without a director.
int* spotOf(const Character& customer, const Service& service);
// The service's way point; logs once and gives none when the scene lacks it.
engine::Ref<engine::SceneObject> point(const Character& person, int index);

// Walks to the waiting spot and waits there until the spot is free, then claims it. `claimed` stays
// false when the customer gave up: no ticket (handed over to free time) or no waiting spot (stays).
engine::Routine queue(Character& customer, Service service, bool& claimed);

}  // namespace service_queue
