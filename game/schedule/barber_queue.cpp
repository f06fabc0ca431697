/*
 * Runs the wait for a service that has one place, whichever service is passed in. The customer
 * walks to the waiting point, then polls a register on the director until it reads -1 and writes
 * its own number there. Nothing here frees the register again: at the salon the hairdresser's
 * routine sets it back to -1.
 */
#include "game/schedule/barber_queue.h"

#include <string>

#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

namespace service_queue {

bool holdsTicket(const Character& customer, const Service& service) {
  return school_day::holdsEither(customer, service.ticket, service.undoTicket);
}

int* spotOf(const Character& customer, const Service& service) {
  Main* director = customer.main.get();
  return director ? &(director->*service.spot) : nullptr;
}

engine::Ref<engine::SceneObject> point(const Character& person, int index) {
  auto at = school_day::wayPoint(person, static_cast<size_t>(index));
  if (!at)
    engine::log::once("service point " + std::to_string(index),
                      "way point " + std::to_string(index) + " is missing: the salon and the clothes shop stand still");
  return at;
}

// The service is taken by value, so the routine keeps its own copy across the waits; claimed is a
// reference and must outlive the routine.
engine::Routine queue(Character& customer, Service service, bool& claimed) {
  claimed = false;
  const auto waiting = point(customer, service.waitingPoint);
  if (!waiting || !spotOf(customer, service)) co_return;
  co_await customer.startRoutine(customer.gotoPos(waiting->transform().position()));
  if (!holdsTicket(customer, service)) {
    school_day::handOver(customer, Character::st::freetime);
    co_return;
  }
  customer.personalSpace();
  while (true) {
    // The ticket can leave the hand during a wait, so each poll checks it again before the spot is
    // taken.
    if (!holdsTicket(customer, service)) {
      school_day::handOver(customer, Character::st::freetime);
      co_return;
    }
    int* spot = spotOf(customer, service);
    if (!spot) co_return;
    // No wait lies between this test and the write below, so two queued customers cannot both
    // claim the spot.
    if (*spot == -1) {
      *spot = customer.no;
      customer.say("It's my turn", "轮到我了");
      claimed = true;
      co_return;
    }
    co_await engine::waitSeconds(service.poll);
  }
}

}  // namespace service_queue
