// A hug between two people: a quiet scene that nobody reacts to.
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/romance.h"

namespace {

constexpr float kBehind = 0.3f, kAside = 0.23f;  // metres, along the partner's own axes
constexpr float kHugLength = 3, kAfterHug = 2;   // seconds at game speed 1
constexpr int kGainFrom = 10, kGainTo = 30;      // upper bound excluded
constexpr int kMoodShare = 2, kOpinionShare = 4;

}  // namespace

engine::Routine Character::hug(int no2) {
  const engine::Ref<Character> p = Main::personAt(no2);
  if (!anim || !p || no2 == no) co_return;
  romance::beginPairScene(*this, *p);
  LookAtNow(no2);
  p->LookAtNow(no);
  engine::Transform& placed = p->transform();
  placed.setPosition(transform().position() - kBehind * placed.forward() + kAside * placed.right());
  romance::playTogether(*this, *p, "Hug");
  co_await engine::waitSeconds(kHugLength / Main::speed4);

  if (p) {
    showTalkText("");
    p->showTalkText("");
    romance::gain(*this, *p, engine::Random::range(kGainFrom, kGainTo), kMoodShare, kOpinionShare);
    romance::gain(*p, *this, engine::Random::range(kGainFrom, kGainTo), kMoodShare, kOpinionShare);
  }
  co_await engine::waitSeconds(kAfterHug / Main::speed4);
  romance::endPairScene(*this, p.get());
}
