// The player asks a person for a talk: the person accepts, or says why not in its balloon. While they
// talk, the player is told how its romance with the partner stands.
#include <algorithm>
#include <string>

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/talk_reach.h"
#include "game/vocab/kinds.h"

namespace {

using st = Character::st;

constexpr float kForgivesTalkingAgain = 60;  // opinion of the asker from which a second talk at once is fine
constexpr float kTiredBelow = 30;            // a student's stamina
constexpr float kAskOutFrom = 50;            // the player's opinion of the partner
constexpr float kShownChancePerOpinion = 0.25f;

float opinion(const Character& c, int of) {
  return of >= 0 && of < static_cast<int>(c.reputation.size()) ? c.reputation[of] : 0;
}

bool onScreen(const engine::Ref<engine::ui::Image>& image) { return image && image->enabled(); }

// The refusals that show nothing: the player is busy with the phone or the scope, the asked person
// cannot take part, or the two do not share the same floor.
bool silentlyRefuses(const Character& asked, const Character& asker, const Main& director) {
  if (onScreen(director.SmartPhoneFrame) || director.isSniper) return true;
  if (asked.isDead || asked.isCommunicate || asked.isKuji) return true;
  if (asked.state == -1 || asked.freeze || asked.sleep) return true;
  if (!asked.isNoRagDoll || asked.isIced || asked.state == st::ski || asked.isRocked) return true;
  if (asked.isBus != asker.isBus) return true;
  if (director.barber == asker.no) return true;
  return kind::isZombie(asked.type);
}

// "(12sec)" or "(12秒)": the whole seconds left of the cool-down.
std::string secondsLeft(float timer, const char* unit) {
  return "(" + std::to_string(static_cast<int>(timer)) + unit + ")";
}

}  // namespace

bool Character::Talkable2(int no2) {
  const Character* asker = Main::personAt(no2);
  if (!asker || !main || silentlyRefuses(*this, *asker, *main)) return false;
  if (no2 == lastCommunicateNo && opinion(*this, no2) < kForgivesTalkingAgain && main->env1.greenTimer <= 0) {
    say("I'm sorry\nWe already talked\n" + secondsLeft(timer2, "sec"), "稍等一下\n" + secondsLeft(timer2, "秒"));
    return false;
  }
  if (timer2 > 0) {
    const char* english = Main::Spanish ? "sólo un momento\n" : "just a moment\n";
    const char* chinese = sex == 1 ? "稍等一下\n" : "等一下\n";
    say(english + secondsLeft(timer2, "sec"), chinese + secondsLeft(timer2, "秒"));
    return false;
  }
  if (talk_reach::heightsApart(*this, *asker)) {
    say("It's disturbing others", "在这里会碍事的");
    return false;
  }
  // Only the English and Spanish texts have a tired answer.
  if (Main::English && type == kind::student && power < kTiredBelow) {
    showTalkText("Sorry\nI'm tired");
    return false;
  }
  if (isAnime("Sleep")) {
    say("I'm sleepy ", "打瞌睡");
    return false;
  }
  return talk_reach::atTalkingDistance(getDistance(no2));
}

std::string Character::KissAskOutInterval(int no2) {
  const Character* partner = Main::personAt(no2);
  if (Main::isZombie || !partner || partner->type != kind::student || partner->isDead || partner->freeze ||
      partner->isExit)
    return "";
  const float timer = partner->kissTimer;
  const std::string seconds = engine::text::custom(timer, "0");
  if (partner->lover == no) {
    if (timer <= 0) return Main::pickText(" kiss possible", " 接吻");
    return Main::pickText(" kiss interval " + seconds + "sec", " 接吻" + seconds + "秒");
  }
  if (opinion(*this, no2) < kAskOutFrom) return "";
  if (timer > 0) return Main::pickText(" AskOut interval " + seconds + "sec", " 告别间隔" + seconds + "秒");
  // The confession's own draw goes by the whole opinion; the hint shows it as a percentage.
  const int chance = std::clamp(static_cast<int>(opinion(*partner, no) * kShownChancePerOpinion), 0, 100);
  const std::string percent = std::to_string(chance);
  return Main::pickText(" AskOut possible (success" + percent + "%)", " 告白几率" + percent + "%)");
}
