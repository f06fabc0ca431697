// The player asks the person it talks to for its social-network account; the contacts it is given are
// kept in the settings record.
#include <string>

#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/romance.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"

namespace {

constexpr float kAskerLikesAtLeast = 20;           // the asker's opinion of the partner
constexpr float kChancePerOpinion = 200;           // per 10000 draws, per point of the partner's opinion
constexpr float kBeforeAnswer = 2, kAfterYes = 2;  // seconds of play, whatever the game speed
constexpr float kBeforeNo = 4, kAfterNo = 5;
constexpr int kMoodYes = 15;

// Students, the school staff and the delinquents have accounts to give.
bool hasAccount(int type) { return kind::isSchool(type) || kind::isDelinquent(type); }

// The player's contact entry for person n; none for a person the record has no entry for.
int* contactOf(Character& asker, int n) {
  if (!asker.main || n < 0 || n >= static_cast<int>(asker.main->env1.email.size())) return nullptr;
  return &asker.main->env1.email[n];
}

}  // namespace

engine::Routine Character::GetEmail(int no2) {
  const engine::Ref<Character> p = Main::personAt(no2);
  if (!p || no2 == no) co_return;
  stopTaklingEachOther();
  romance::hold(*this, *p, true);
  p->showTalkText("");
  p->LookAtNow(no);
  romance::playerMission(*this, mission::askOut);
  LookAtNow(no2);
  say("Can I have\nyour sns acount?", "交换一下SNS的ID吧");
  p->LookAtNow(no);

  const int* known = contactOf(*this, no2);
  if (known && *known == 1) {
    co_await engine::waitSeconds(kBeforeAnswer);
    if (p) {
      p->LookAtNow(no);
      p->say("I already told you\nDid you forget?", "我已经告诉过你了\n忘了吗?");
    }
  } else if (p->getReputation(no) >= kAskerLikesAtLeast && hasAccount(p->type) &&
             getReputation(no2) * kChancePerOpinion > engine::Random::range(0, 10000)) {
    co_await engine::waitSeconds(kBeforeAnswer);
    if (p) {
      p->LookAtNow(no);
      if (int* entry = contactOf(*this, no2)) *entry = 1;
      p->say("Of Course!", "当然");
      romance::trigger(*p, "Greet2");
    }
    co_await engine::waitSeconds(kAfterYes);
    if (p) {
      GetEmotionTogether(no2, kMoodYes);
      const std::string me = getName(no), partner = getName(no2);
      showMessage(Main::pickText(me + " and " + partner + " exchanged their SNS acounts.",
                                 me + "和" + partner + "交换了SNS账号"));
      if (main) main->envSave();
    }
  } else {
    co_await engine::waitSeconds(kBeforeNo);
    romance::turnedDown(*this, p.get(), no2, "抱歉");
    co_await engine::waitSeconds(kAfterNo);
  }
  freeze = false;
  if (p) p->freeze = false;
}
