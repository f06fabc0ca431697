// The kiss between two people: a public scene. Staff who see it go after the kisser, the kisser's lover
// takes offence and everybody else comes over to look.
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/romance.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"

namespace {

constexpr float kSeenWithin = 15;                                          // metres
constexpr float kTwoBoys = 0.46f, kTwoGirls = 0.36f, kGirlAndBoy = 0.40f;  // metres between the two
constexpr float kRaisePerScale = 2;                                        // metres per unit of body scale
constexpr float kKissLength = 3.5f, kAfterKiss = 1.5f;                     // seconds at game speed 1
constexpr int kGainFrom = 10, kGainTo = 30;                                // upper bound excluded
constexpr int kMoodShare = 1, kOpinionShare = 2;
constexpr int kKissReason = 1;  // the reason a capture names

// The school staff and the two committee students put a stop to a kiss; the armed police do not.
bool stopsAKiss(const Character& c) {
  return kind::isStaff(c.type) || c.clubNo == activity::councilPresident || c.clubNo == activity::safetyCommittee;
}

void goAfter(Character& c, const Character& kisser) {
  romance::leaveTalkFirst(c);
  c.say("What are you up to?", "你在干什么！？");
  c.state = Character::st::gotoCapture;
  c.murderNo = kisser.no;
  c.goal = Main::objectAt(kisser.no);
  c.goalNo = kisser.no;
  c.newGoal();
  c.captureReason = kKissReason;
}

void onlookers(Character& a, const Character& p) {
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    Character* c = Main::personAt(i);
    if (!c || i == a.no || i == p.no || !romance::canNotice(*c) || !c->lookable(a.no, kSeenWithin)) continue;
    if (stopsAKiss(*c)) {
      goAfter(*c, a);
      continue;
    }
    c->LookAtNow(a.no);
    if (c->lover == a.no) romance::jealous(*c, a, mission::kissBeforeLover);
    else
      romance::comeToLook(*c, a, "哦");
  }
}

float spacing(const Character& a, const Character& p) {
  if (a.sex != p.sex) return kGirlAndBoy;
  return a.sex == 1 ? kTwoBoys : kTwoGirls;
}

// The smaller one is moved in front of the other and raised to its height.
void standClose(Character& a, Character& p) {
  const float d = p.height - a.height;
  const float s = spacing(a, p);
  engine::Transform& moved = d < 0 ? p.transform() : a.transform();
  const engine::Transform& still = d < 0 ? a.transform() : p.transform();
  const float raise = kRaisePerScale * (d < 0 ? -d : d);
  moved.setPosition(still.position() - s * moved.forward() + raise * engine::vec3::up);
}

}  // namespace

engine::Routine Character::kiss(int no2) {
  const engine::Ref<Character> p = Main::personAt(no2);
  if (!anim || !p || no2 == no) co_return;
  romance::beginPairScene(*this, *p);
  LookAtNow(no2);
  p->LookAtNow(no);
  onlookers(*this, *p);
  LookAtNow(no2);
  p->LookAtNow(no);
  standClose(*this, *p);
  romance::playTogether(*this, *p, "Kiss");
  romance::playerMission(*this, mission::kissSomeone);
  co_await engine::waitSeconds(kKissLength / Main::speed4);

  if (p) {
    showTalkText("");
    p->showTalkText("");
    romance::gain(*this, *p, engine::Random::range(kGainFrom, kGainTo), kMoodShare, kOpinionShare);
    romance::gain(*p, *this, engine::Random::range(kGainFrom, kGainTo), kMoodShare, kOpinionShare);
  }
  co_await engine::waitSeconds(kAfterKiss / Main::speed4);
  romance::endPairScene(*this, p.get());
}
