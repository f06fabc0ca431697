// The clothes shop: the clerk keeps her post; a customer with a clothes ticket queues at the waiting
// spot, dresses anew by itself at the fitting spot and hears the clerk's compliment.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/items/costume_tables.h"
#include "game/person/character.h"
#include "game/schedule/barber_queue.h"
#include "game/schedule/school_day.h"
#include "game/vocab/people.h"
#include "game/world/ticket.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr int kWaitingSpot = 26, kPost = 27, kFittingSpot = 28;
constexpr float kWalkSpeed = 3;
constexpr float kPostYaw = 180;
constexpr float kQueuePoll = 1;                          // real seconds

// The pointer to Main::clothes names the slot that holds the number of the customer being served,
// -1 when nobody is. The dispatcher's cleanup frees that slot too, but only once its holder
// carries neither of these two tickets.
const service_queue::Service kShop{kWaitingSpot, &Main::clothes, "ClothTicket", "ClothUndoTicket", kQueuePoll};


// A numbered ticket names its costume; any other ticket draws one.
int newCostume(const Character& customer) {
  // Number 0 counts as no number, so such a ticket gets a drawn costume, as does an empty hand.
  const Ticket* ticket = customer.holdItem ? customer.holdItem->getComponent<Ticket>() : nullptr;
  if (ticket && ticket->no != 0) return Main::getTicket2CosNo(ticket->no, customer.model);
  return looks::drawnShopCostume(customer.sex);
}

// The clerk's number goes into clothes2 only after the walk and the turn, so customers find her
// through it once she has reached her post. The routine then ends and she stays standing there.
engine::Routine clerkToPost(Character& self) {
  const auto post = service_queue::point(self, kPost);
  if (!post || !self.main) co_return;
  co_await self.startRoutine(self.gotoPos(post->transform().position()));
  self.transform().setRotation(engine::euler(0, kPostYaw, 0));
  self.main->clothes2 = self.no;
}

// Without a clerk to be found under clothes2 the customer simply goes without the compliment; the
// rest of the visit does not depend on it.
void compliment(Character& customer) {
  Character* clerk = Main::personAt(customer.main->clothes2);
  if (!clerk) return;
  clerk->LookAtNow(customer.no);
  if (clerk->anim) clerk->anim->setTrigger("Greet");
  clerk->say("Looks good\non you", "很适合你");
}

// The queue routine reports through `claimed`, which lives in this coroutine's frame and so
// outlasts the awaited call. If it stays false, the visit ends with the ticket unused.
engine::Routine customerVisit(Character& self) {
  bool claimed = false;
  co_await self.startRoutine(service_queue::queue(self, kShop, claimed));
  if (!claimed) co_return;
  const auto fitting = service_queue::point(self, kFittingSpot);
  if (!fitting) co_return;
  co_await self.startRoutine(self.gotoPos(fitting->transform().position()));

  Main* shop = self.main.get();
  if (!shop) co_return;
  // Must come before itemDelete: the ticket in the hand decides the costume.
  self.cosNo = newCostume(self);
  self.itemDelete();
  // Hair, eyes and glasses are passed on as they are; only cosNo is new.
  shop->setupHair(self.no, self.hairNo, self.rev, self.hairColor, self.eyeColor, self.megane, self.cosNo);
  self.say("good", "感觉不错");
  compliment(self);
  // Frees the shop for the next customer before this one is handed to free time.
  shop->clothes = -1;
  handOver(self, st::freetime);
}
}  // namespace

engine::Routine Character::stateClothes() {
  say("I'll go to\n the clotes store", "去服装店");
  speed = kWalkSpeed;
  if (no == people::clothesShopNaoko) co_await startRoutine(clerkToPost(*this));
  else
    co_await startRoutine(customerVisit(*this));
}
