// Evaluations: a person judged by another turns to it, feels it, answers, shows it over the head and
// remembers it; and moods shared by two people.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/mood_colours.h"

namespace {

const std::string& anyLine(const std::vector<std::string>& lines) {
  static const std::string none;
  return lines.empty() ? none : lines[engine::Random::range(0, static_cast<int>(lines.size()))];
}

// The answer to praise or to an insult: English for English texts, else the Chinese table by the
// speaker's sex.
const std::string& answer(const Character& c, bool praised) {
  if (Main::English) return anyLine(praised ? c.goodE : c.badE);
  if (c.sex == 1) return anyLine(praised ? c.b_good : c.b_bad);
  return anyLine(praised ? c.good : c.bad);
}

// Mood, animation and mark of a judged person; the trigger is not fired again while it plays.
void feel(Character& c, int judge, float value, bool praised) {
  const char* clip = praised ? "Joy" : "Sad";
  c.isSitdown = false;
  c.emotion += value;
  if (c.anim && !c.isAnime(clip)) c.anim->setTrigger(clip);
  c.startRoutine(c.EmotionMarkMoving(praised ? "Smile" : "Namida", judge));
}

}  // namespace

void Character::sendEval(int no2, float value) { sendEval(no2, no, value); }

void Character::sendEval(int no2, int no0, float value) {
  Character* judged = Main::personAt(no0);
  if (!judged) return;
  judged->LookAtNow(no2);
  if (value != 0) {
    feel(*judged, no2, value, value > 0);
    judged->showTalkText(answer(*judged, value > 0));
  }
  setReputation(no0, no2, value);
  setReputation(no2, no0, value);
}

void Character::sendEval0(int no2, float value) {
  LookAtNow(no2);
  // Praise while the joy still plays is taken in silence; an insult always hurts.
  if ((value > 0 && !isAnime("Joy")) || value < 0) feel(*this, no2, value, value > 0);
  setReputation(no, no2, value);
}

void Character::GetEmotionTogether(int no2, int pts) {
  const std::string text = "+" + std::to_string(pts) + "情绪";
  emotion += static_cast<float>(pts);
  pointText(text, mood_colours::kGain);
  if (Character* other = Main::personAt(no2)) {
    other->emotion += static_cast<float>(pts);
    other->pointText(text, mood_colours::kGain);
  }
}

void Character::LookAtMe(int no2) {
  Character* other = Main::personAt(no2);
  // Whoever sits, zombies too, keeps the seat's facing.
  if (!other || (other->anim && other->anim->getBool("SitDown"))) return;
  other->LookAtNow(no);
}
