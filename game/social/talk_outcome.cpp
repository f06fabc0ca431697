// What a talk opened by a computer-driven person leads to: a kiss between lovers, a confession, a
// rumour passed on, or a compliment, an insult or silence chosen by the opener's opinion.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kTalkLength = 20;
constexpr float kFirstWaitPlayer = 1, kFirstWait = 6;
constexpr float kAfterWait = 3;
constexpr float kConfessedTalk = 2;  // seconds the talk goes on after a confession
constexpr float kSilentTalk = 4;     // and after nothing was said
constexpr float kConfessScore = 70;  // half the opinion: 140 and more
constexpr int kSilence = 1000;       // draws up to this say nothing

// Whole draws from..to, both included.
int draw(int from, int to) { return engine::Random::range(from, to + 1); }

float waitFor(float seconds) { return seconds / Main::speed4; }

bool inTalk(const Character& c) { return c.isCommunicate && c.talkingNo != -1; }

// The chat's threshold: draws above it compliment, draws up to it insult (or, up to 1000, say nothing).
int chatThreshold(float opinion) {
  if (opinion > 80) return 2000;
  if (opinion > 30) return 4000;
  if (opinion > 10) return 4500;
  if (opinion < -80) return 9000;
  if (opinion < -30) return 7000;
  if (opinion < -10) return 6000;
  return 5000;
}

const std::string& lineOf(const std::vector<std::string>& english, const std::vector<std::string>& female,
                          const std::vector<std::string>& male, int sex) {
  static const std::string none;
  const std::vector<std::string>& table = Main::English ? english : sex == 1 ? male : female;
  return table.empty() ? none : table[engine::Random::range(0, static_cast<int>(table.size()))];
}

// One kind of rumour: the fields that carry it and how it is told.
struct Rumour {
  int Character::*subject;
  int Character::*power;
  float opinionFactor;
  const char* toldEnglish;
  const char* toldChinese;
  const char* newsEnglish;
  const char* newsChinese;
};
constexpr Rumour kGood{&Character::goodRumorNo,      &Character::goodRumorPower, 0.5f, "\n is kind.", "好温柔啊",
                       "'s good rumor get around(#", "传出了好的传闻(#"};
constexpr Rumour kBad{&Character::badRumorNo, &Character::badRumorPower,   -0.4f,           "\n is terrible.",
                      "真是太过分了。",       "'s bad rumor get around(#", "传来了坏消息(#"};

// The carrier a tells its rumour of that kind to the listener p; false when it is not told.
bool passOn(Character& a, Character& p, const Rumour& r) {
  const int subject = a.*r.subject;
  const int power = a.*r.power;
  const int heard = p.*r.subject;
  if (subject == p.no || subject == -1 || power < 1 || (heard != -1 && heard != subject)) return false;
  const std::string name = a.getName(subject);
  a.showTalkText(name + (Main::English ? r.toldEnglish : r.toldChinese));
  if (Character* player = Main::personAt(people::player))
    player->showMessage(name + (Main::English ? r.newsEnglish : r.newsChinese) + std::to_string(a.no + 1) + "->#" +
                        std::to_string(p.no + 1) + ")");
  p.setReputation(p.no, subject, static_cast<float>(power * static_cast<double>(r.opinionFactor)));
  p.*r.subject = subject;
  p.*r.power += static_cast<int>(power * 0.5);
  a.*r.power = static_cast<int>(power * 0.7);
  if (a.*r.power <= 10) {
    a.*r.subject = -1;
    a.*r.power = 0;
  }
  a.timer2 = static_cast<float>(draw(5, 19));
  p.timer2 = static_cast<float>(draw(5, 19));
  return true;
}

void trigger(Character& c, const char* name) {
  if (c.anim) c.anim->setTrigger(name);
}

// a tells b it loves it; b accepts when it thinks as highly of a. Former lovers are not told.
void confess(Character& a, Character& b) {
  a.say("I love you", "我爱你");
  const bool returned = static_cast<int>(b.reputation.size()) > a.no && b.reputation[a.no] * 0.5f >= kConfessScore;
  if (returned) {
    b.say("Of Course!", "当然");
    trigger(b, "Greet2");
    a.lover = b.no;
    b.lover = a.no;
  } else {
    b.say("I\u2019m sorry", "对不起");
    trigger(b, "Greet");
    b.sendEval0(a.no, static_cast<float>(draw(5, 14)));
  }
}

}  // namespace

engine::Routine Character::stateTalk(int no2) {
  if (!inTalk(*this) || no2 < 0 || no2 >= static_cast<int>(reputation.size())) co_return;
  talkTimer = kTalkLength;
  co_await engine::waitSeconds(waitFor(no2 == people::player ? kFirstWaitPlayer : kFirstWait));

  Character* p = Main::personAt(talkingNo);
  Character* b = Main::personAt(no2);
  if (!inTalk(*this) || !p || !b) {
    stopTalking();
    co_return;
  }

  if (type == kind::student && p->type == kind::student) {
    if (draw(0, 9999) <= 4999 && no != people::player) {
      if (lover == no2 && b->lover == no) {
        startRoutine(kiss(no2));
        co_return;
      }
      if (no2 != people::player && lover != no2 && b->lover != no && reputation[no2] * 0.5f >= kConfessScore) {
        confess(*this, *b);
        talkTimer = kConfessedTalk;
        co_await engine::waitSeconds(waitFor(kAfterWait));
        co_return;
      }
    }
    if (passOn(*this, *p, kGood) || passOn(*this, *p, kBad)) co_return;
  }

  int r = draw(0, 9999);
  if (isTeacher(type) && no2 == people::player) r = 10000;
  if (kind::isDelinquent(type) && !kind::isDelinquent(b->type)) r = kSilence + 1;
  if (type == kind::principal) r = 10000;
  if (r > chatThreshold(reputation[no2])) {
    showTalkText(lineOf(good2E, good2, b_good2, sex));
    emotion -= 3;
    b->sendEval(no, no2, static_cast<float>(draw(5, 14)));
  } else if (r > kSilence) {
    showTalkText(lineOf(bad2E, bad2, b_bad2, sex));
    emotion += 20;
    b->sendEval(no, no2, static_cast<float>(-draw(5, 14)));
  } else {
    talkTimer = kSilentTalk;
  }
  co_await engine::waitSeconds(waitFor(kAfterWait));
}
