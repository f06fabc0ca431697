// The player's confession to the person it talks to: everybody who sees it reacts, a watching lover
// may leave, and the partner answers by what each thinks of the other.
#include <string>

#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/romance.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"

namespace {

constexpr float kSeenWithin = 13;               // metres
constexpr float kAskerLikesAtLeast = 50;        // the asker's opinion of the partner
constexpr float kChancePerOpinion = 25;         // per 10000 draws, per point of the partner's opinion
constexpr float kBeforeYes = 2, kAfterYes = 2;  // seconds of play, whatever the game speed
constexpr float kBeforeNo = 4, kAfterNo = 5;
constexpr int kMoodYes = 30;

// Class teachers, the clerk, the principal and the nurse never say yes; the lecturer may.
bool neverAccepts(int type) { return type >= kind::classTeacher && type <= kind::nurse; }

// Everybody who sees the confessor turns to it; its lover takes offence, the others come to look.
void onlookers(Character& a, const Character& p) {
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    Character* c = Main::personAt(i);
    if (!c || i == a.no || i == p.no || !romance::canNotice(*c) || Character::isTeacher(c->type)) continue;
    if (!c->lookable(a.no, kSeenWithin)) continue;
    c->LookAtNow(a.no);
    if (c->lover == a.no) romance::jealous(*c, a, mission::askOutBeforeLover);
    else
      romance::comeToLook(*c, a, "哇");
  }
}

bool accepts(Character& a, Character& p) {
  if (neverAccepts(p.type)) return false;
  const int draw = engine::Random::range(0, 10000);
  return p.getReputation(a.no) >= kAskerLikesAtLeast && a.getReputation(p.no) * kChancePerOpinion > draw;
}

}  // namespace

engine::Routine Character::LoveYou(int no2) {
  const engine::Ref<Character> p = Main::personAt(no2);
  if (!p || no2 == no) co_return;
  romance::hold(*this, *p, true);
  p->showTalkText("");
  p->LookAtNow(no);
  romance::playerMission(*this, mission::askOut);
  LookAtNow(no2);
  say("I love you", "我爱你");
  onlookers(*this, *p);
  p->LookAtNow(no);

  if (accepts(*this, *p)) {
    co_await engine::waitSeconds(kBeforeYes);
    if (p) {
      p->LookAtNow(no);
      lover = no2;
      p->lover = no;
      romance::playerMission(*this, mission::makeLover);
      p->say("Of Course!", "当然");
      romance::trigger(*p, "Greet2");
      kissTimer = p->kissTimer = 0;
    }
    co_await engine::waitSeconds(kAfterYes);
    if (p) {
      // The talk ends before the new activity is written, or ending it would put the old one back.
      stopTaklingEachOther();
      p->startFollowing(no);
      GetEmotionTogether(no2, kMoodYes);
      const std::string me = getName(no), partner = getName(no2);
      showMessage(Main::pickText(me + " and " + partner + " have become lovers", me + "和" + partner + "变成了恋人"));
    }
  } else {
    co_await engine::waitSeconds(kBeforeNo);
    romance::turnedDown(*this, p.get(), no2, "对不起");
    co_await engine::waitSeconds(kAfterNo);
  }
  stopTaklingEachOther();
  freeze = false;
  if (p) p->freeze = false;
}
