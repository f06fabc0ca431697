// Two places of the player's action step. Seated at one of the two school computers with at least
// 1000 money, the player pays to give a random student a bad or a good rumour about another random
// student; and beside the incinerator it opens or closes the doors and lights the fire.
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/incinerator.h"

namespace {

using school_day::directorPoint;
using school_day::ObjectRef;
using school_day::wayPoint;

constexpr size_t kBadRumourSeat = 15, kGoodRumourSeat = 16;  // Main2::wayPoints
constexpr size_t kIncineratorSpot = 22;                      // Main::points
constexpr float kSeatReach = 0.6f, kIncineratorReach = 1;
constexpr int kRumourPrice = 1000;
constexpr int kMostDraws = 300;
constexpr int kWeakest = 30, kStrongest = 69;

bool within(const Character& p, const ObjectRef& place, float reach) {
  return place && engine::distance(place->transform().position(), p.transform().position()) < reach;
}

struct Rumour {
  bool bad;
  int Character::*about;  // the person the carrier's rumour of this kind is about, -1 none
  int Character::*power;
};
constexpr Rumour kBad{true, &Character::badRumorNo, &Character::badRumorPower};
constexpr Rumour kGood{false, &Character::goodRumorNo, &Character::goodRumorPower};

bool isLivingStudent(const Character* c) { return c && c->type == kind::student && !c->isDead; }

// A random person number that passes the test within the draws, else -1.
template <class Test>
int draw(Test&& passes) {
  const int people = static_cast<int>(Main::ch.size());
  for (int i = 0; i < kMostDraws && people > 0; ++i) {
    const int n = engine::Random::range(0, people);
    if (passes(n)) return n;
  }
  return -1;
}

void spread(Character& p, const Rumour& r) {
  const int carrier = draw([&r](int n) {
    const Character* c = Main::personAt(n);
    return n != people::player && isLivingStudent(c) && c->*r.about == -1;
  });
  if (carrier < 0) return;
  const int subject = draw([carrier](int n) { return n != carrier && isLivingStudent(Main::personAt(n)); });
  if (subject < 0) return;
  p.money -= kRumourPrice;
  Character& c = *Main::personAt(carrier);
  c.*r.about = subject;
  c.*r.power = engine::Random::range(kWeakest, kStrongest + 1);
  const std::string carrierLabel = "#" + std::to_string(carrier + 1) + p.getName(carrier);
  const std::string subjectLabel = "#" + std::to_string(subject + 1) + p.getName(subject);
  if (Main::English)
    p.showMessage(carrierLabel + " received " + subjectLabel + (r.bad ? "'s bad rumor" : "'s good rumor"));
  else
    p.showMessage(subjectLabel + (r.bad ? "的坏消息被散布给了" : "的好消息被散布给了") + carrierLabel);
}

bool rumourSeat(Character& p) {
  if (!p.isSitdown || p.money < kRumourPrice) return false;
  const Rumour* r = within(p, wayPoint(p, kBadRumourSeat), kSeatReach)    ? &kBad
                    : within(p, wayPoint(p, kGoodRumourSeat), kSeatReach) ? &kGood
                                                                          : nullptr;
  if (!r) return false;
  Main& m = *p.main;
  animBool(p.anim, "typing", true);
  if (r->bad) p.showActionText1(Main::pickText("(A)post Bad Rumor($10)", "(A)散布坏消息（1000元）"));
  else
    p.showActionText1(Main::pickText("(A)post Good Rumor($10)", "(A)散布好消息（1000元）"));
  if (!m.buttonA()) return true;
  p.playSound(r->bad ? m.se33 : m.se22);
  spread(p, *r);
  return true;
}

bool incineratorSpot(Character& p) {
  Main& m = *p.main;
  if (!m.incinerator || !within(p, directorPoint(p, kIncineratorSpot), kIncineratorReach)) return false;
  incinerator& furnace = *m.incinerator;
  if (furnace.state != incinerator::closed && furnace.state != incinerator::opened) return false;
  const bool closed = furnace.state == incinerator::closed;
  if (closed) p.showActionText1(Main::pickText("(A)Open Incinerator\n(X)Burn", "(A)打开焚烧炉\n(X)点火"));
  else
    p.showActionText1(Main::pickText("(A)Close Incinerator\n(X)Burn", "(A)关闭焚烧炉\n(X)点火"));
  if (m.buttonA()) {
    p.playSound(m.se22);
    furnace.sw = closed ? incinerator::open : incinerator::close;
  } else if (m.buttonX()) {
    p.playSound(m.se33);
    furnace.sw = incinerator::burn;
  }
  return true;
}

}  // namespace

bool Character::rumourLine() { return main && (rumourSeat(*this) || incineratorSpot(*this)); }
