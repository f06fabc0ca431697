// The hair salon: the hairdresser waits at her post and comes to the barber chair to cut for a hair
// ticket; a customer queues at the waiting spot, takes the chair and is sent off with its new hair.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/barber_queue.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr int kWaitingSpot = 23, kChair = 24, kPost = 25;
// Where the hairdresser stands to cut, off the chair.
const engine::Vec3 kBesideTheChair(-0.5f, 0, -0.2f);
constexpr float kWalkSpeed = 3;
// Real seconds.
constexpr float kPostLooks = 2, kCutting = 6, kRefusing = 3, kAfterCut = 3, kLeavingChair = 0.5f;
constexpr float kQueuePoll = 3;
constexpr int kMaleHairEnd = 4;                           // 0 to 3
constexpr int kFemaleHairFirst = 1, kFemaleHairEnd = 40;  // 1 to 39

const service_queue::Service kSalon{kWaitingSpot, &Main::barber, "HairTicket", "HairUndoTicket", kQueuePoll};

int newHair(const Character& customer) {
  if (customer.holdItem->name() == kSalon.undoTicket) return customer.hairUndoNo;
  return customer.sex == 1 ? engine::Random::range(0, kMaleHairEnd)
                           : engine::Random::range(kFemaleHairFirst, kFemaleHairEnd);
}

// The ticket in the hand is used up for the new hair; without one the hair stays as it is.
void cut(Main& salon, Character& hairdresser, Character& customer) {
  if (service_queue::holdsTicket(customer, kSalon)) {
    customer.hairNo = newHair(customer);
    customer.itemDelete();
  }
  salon.setupHair(customer.no, customer.hairNo, customer.rev, customer.hairColor, customer.eyeColor, customer.megane,
                  customer.cosNo);
  hairdresser.say("complete!", "完成了");
  if (hairdresser.anim) hairdresser.anim->setTrigger("Greet");
  if (customer.anim) {
    customer.anim->setBool("SitDown", false);
    customer.anim->setTrigger("Greet");
  }
  customer.isSitdown = false;
  customer.LookAtNow(salon.barber2);
  customer.say("Thanks", "谢谢");
}

engine::Routine hairdresserRounds(Character& self) {
  const auto post = service_queue::point(self, kPost), seat = service_queue::point(self, kChair);
  Main* salon = self.main.get();
  if (!post || !seat || !salon) co_return;
  while (true) {
    if (salon->barber == -1) {
      co_await self.startRoutine(self.gotoPos(post->transform().position()));
      self.transform().setRotation(post->transform().rotation());
      self.personalSpace();
      salon->barber2 = self.no;
      while (salon->barber == -1) co_await engine::waitSeconds(kPostLooks);
    }

    co_await self.startRoutine(self.gotoPos(seat->transform().position() + kBesideTheChair));
    if (salon->barber == -1) continue;
    self.personalSpace();
    self.LookAtNow(salon->barber);
    const Character* waiting = Main::personAt(salon->barber);
    if (!waiting || !service_queue::holdsTicket(*waiting, kSalon)) {
      self.say("Bought \na ticket first", "先买好票");
      co_await engine::waitSeconds(kRefusing);
      salon->barber = -1;
      continue;
    }
    self.say("I'll cut hair", "剪头发");
    co_await engine::waitSeconds(kCutting);

    if (salon->barber == -1) continue;
    if (Character* customer = Main::personAt(salon->barber)) cut(*salon, self, *customer);
    salon->barber = -1;
    co_await engine::waitSeconds(kAfterCut);
  }
}

engine::Routine customerVisit(Character& self) {
  bool claimed = false;
  co_await self.startRoutine(service_queue::queue(self, kSalon, claimed));
  if (!claimed) co_return;
  const auto seat = service_queue::point(self, kChair);
  if (!seat) co_return;
  co_await self.startRoutine(self.gotoPos(seat->transform().position()));
  self.transform().setRotation(seat->transform().rotation());
  self.say("Please", "拜托了");
  if (self.anim) self.anim->setBool("SitDown", true);
  self.isSitdown = true;

  // No hairdresser: the customer keeps the chair until something else switches it.
  while (self.main && self.main->barber != -1) co_await engine::nextFrame();
  co_await engine::waitSeconds(kLeavingChair);
  handOver(self, st::freetime);
}
}  // namespace

engine::Routine Character::stateBarber() {
  say("I'll go to\n the hair saloon", "去美容院");
  speed = kWalkSpeed;
  if (type == kind::hairdresser) co_await startRoutine(hairdresserRounds(*this));
  else
    co_await startRoutine(customerVisit(*this));
}
