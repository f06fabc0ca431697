// Who may start a talk with whom: a person offers one to the nearest person it sees, who accepts when
// free to talk.
#include <initializer_list>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/talk_reach.h"
#include "game/vocab/kinds.h"

namespace {

using st = Character::st;

// How far in front of the partner the opener tries to stand, the farthest spot near the mesh first.
constexpr float kFrontSpots[] = {0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
constexpr int kFoodAskChance = 999;   // of 10000
constexpr float kLoveScore = 80;      // a quarter of the opinion: a student at 320 says it loves the player
constexpr size_t kAskableFoods = 21;  // the askable entries end at 20
// The entries of `foods` a person may ask the player for.
bool askableFood(int a) { return (a >= 2 && a <= 10) || (a >= 16 && a <= 20); }

// States a talk must not interrupt.
bool busyState(int state) {
  for (int s : {st::escape, st::escape2, st::gotoAccident, st::gotoCapture, st::gotoClassRoom, st::finStudy,
                st::finStudyAll, st::gotoShop, st::waitShop, st::actToilet, st::talking, st::allSchoolMeetings,
                st::physicalMeasure, st::mensToilet, st::ski})
    if (state == s) return true;
  return false;
}

bool onScreen(const engine::Ref<engine::ui::Image>& image) { return image && image->enabled(); }

// Stands the opener in front of its partner, on the nav mesh.
void stepInFront(Character& a, const Character& b) {
  if (a.agent && !a.agent->enabled()) {
    a.agent->setEnabled(true);
    a.agent->updatePosition = a.agent->updateRotation = true;
  }
  if (!a.isAnime("SitDown")) {
    const engine::Vec3 at = b.transform().position();
    const engine::Vec3 forward = b.transform().forward();
    engine::NavHit hit;
    for (float d : kFrontSpots) {
      if (engine::NavMesh::samplePosition(at + forward * d, d, engine::kNavAllAreas, hit)) {
        a.transform().setPosition(hit.position);
        break;
      }
    }
  }
  if (a.agent) a.agent->setEnabled(false);
}

}  // namespace

bool Character::Talkable(int no2) {
  const Character* a = Main::personAt(no2);
  if (!a || !main) return false;
  if (onScreen(main->SmartPhoneFrame) || main->isSniper) return false;
  if (isDead || isCommunicate || isKuji || freeze || sleep || !kind::isHuman(type) || !isNoRagDoll || isIced ||
      isRocked)
    return false;
  if (a->isBus != isBus) return false;
  if (!kind::isHuman(a->type) || a->isDead || a->isCommunicate || a->isMobile || a->freeze) return false;
  if (talk_reach::heightsApart(*a, *this)) return false;
  if (state == -1 || state == st::catchball || no2 == lastCommunicateNo || no == a->lastCommunicateNo || timer2 > 0)
    return false;
  if (type == kind::hairdresser || a->type == kind::hairdresser || no2 == main->barber) return false;
  if (busyState(state) || isAnime("Sleep")) return false;
  return talk_reach::atTalkingDistance(getDistance(no2));
}

void Character::talkNearest() {
  if (isKuji || isCommunicate || timer2 > 0 || Main::isZombie || type == kind::vuruzu || type == kind::naoko) return;
  int n = lookableNearestNo;
  if (n == -1) return;
  if (!Main::personAt(n)) {
    n = lookableNearestNo = GetNearest0(0);
    if (n == -1) return;
  }
  Character* b = Main::personAt(n);
  if (!b) return;
  if (b->isIced) {
    say("Are you frozen?!", "冻住了！");
    return;
  }
  if (b->isRocked) {
    say("Are you petrified!?", "石化了！");
    return;
  }
  const bool toPlayer = n == people::player;
  if (toPlayer && !(main && main->env1.autoTalk)) return;
  if (!b->Talkable(no)) return;

  if (!toPlayer || Main::Auto) {
    if (anim)
      for (const char* flag : {"Sleep", "SitDown", "SitDown2", "SitDown3"}) anim->setBool(flag, false);
    LookAtMe(n);
    LookAtNow(n);
    stepInFront(*this, *b);
    startTalk(n, Main::pickText("Can we talk?", "我来说吧"));
  } else {
    if (type == kind::clerk) return;  // a clerk never addresses the player
    b->isConfess = false;
    std::string line;
    if (!isWantAny && wantAny == -1 && foods.size() >= kAskableFoods &&
        engine::Random::range(0, 10000) <= kFoodAskChance) {
      int a = 0;
      do a = engine::Random::range(0, static_cast<int>(foods.size()));
      while (!askableFood(a));
      isWantAny = true;
      wantAny = a;
      line = Main::English ? "I want " + foods[a] : foods[a] + "想要";
    } else if (b->lover != no && lover != n && reputation.size() > static_cast<size_t>(n) &&
               reputation[n] * 0.25f >= kLoveScore && type == kind::student) {
      line = Main::pickText("I love you", "我爱你");
      b->isConfess = true;
    } else {
      line = Main::pickText("Can we talk?", "我来说吧");
    }
    startTalk2(n, line);
  }
  b->startTalk2(no, "");
}
