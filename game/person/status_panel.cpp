// The player's status line: health, hunger, money and evaluation, or what the held weapon has left,
// then altitude and speed while airborne or riding, then the batting counts.
#include <string>

#include "engine/core/format.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/vehicles.h"

namespace {

std::string metres(float v) { return engine::text::custom(v, "0.0"); }

}  // namespace

// Rebuilds the whole line on each call: a main part chosen by kind, language and held item, then
// the suffix, then the batting counts.
void Character::playerStatusUpdate() {
  using engine::text::format;
  if (no != playerNo || !StatusText2) return;
  // Any language other than Spanish and English; it selects the patterns and the currency.
  const bool chinese = !Main::Spanish && !Main::English;
  std::string panel;
  if (kind::isZombie(type)) {
    const std::string pattern =
        Main::pickText("Emotion{2:f1} HP{1:f0}/{3:f0} Hungry{0:f0} ", "情绪{2:f1} HP{1:f0}/{3:f0} 饥饿值{0:f0} ");
    // Placeholders go by argument index, not by place in the text: {2}, emotion, is printed first.
    // Changing the argument order means renumbering each pattern.
    panel = format(pattern, hungry, hp, emotion, hpMax);
  } else {
    std::string suffix;
    if (isJump || (isBus && busName == "FerrisWheel"))
      suffix = Main::pickText(" Altitude", " 高度") + metres(transform().position().y) + "m";
    if (isMobile) {
      // Assigned, not appended, so the helicopter's altitude replaces the body's and only one is
      // shown.
      if (mobileNo == vehicle::helicopter && MobileCC)
        suffix = Main::pickText(" Alt.", " 高度") + metres(MobileCC->transform().position().y) + "m";
      // A speed of 3.5 is shown as 35.0km/h.
      suffix += " 速度" + metres(speed * 10) + "km/h";
    }
    // Velocity is scaled by 3 in all: a length of 5 is shown as 15.0km/h.
    if (isSki && skiRb) suffix += " 速度" + metres(glm::length(skiRb->velocity()) * 10 * 0.3f) + "km/h";

    // Empty hands give an empty name, which matches none of the named weapons below.
    const std::string held = holdItem ? holdItem->name() : "";
    // Money is stored in hundredths of a dollar: 1234 is shown as $12.3. The Chinese patterns
    // print the stored number undivided.
    const float dollars = static_cast<float>(money) / 100;
    const float eval = AVGEval;
    // One counter serves both throwing knives and arrows.
    const int left = main ? main->zanKnife : 0;
    if (!chinese) {
      // Named weapons are tested before isAimWeapon, so each shows its own count or magic points
      // rather than a magazine.
      if (held == "ThrowingKnife") panel = format("刀{1} HP{3:f1} ${2:f1} 评价{0:f1}", eval, left, dollars, hp);
      else if (held == "Wand")
        panel = format("MP{1:f1} HP{3:f1} ${2:f1} 评价{0:f1}", eval, mp, dollars, hp);
      else if (held == "bow")
        panel = format("箭矢{1} HP{3:f1} ${2:f1} 评价{0:f1}", eval, left, dollars, hp);
      else if (isAimWeapon())
        panel = format(Main::Spanish ? "枪支{1}/{2} HP{4:f1} ${3:f1} " : "枪支{1}/{2} HP{4:f1} ${3:f1} 评价{0:f1}",
                       eval, reload, magazine, dollars, hp);
      else
        panel = format("HP{2:f1} 饥饿值{3:f1} ${1:f1} 评价{0:f1}", eval, dollars, hp, hungry);
    } else {
      if (held == "ThrowingKnife") panel = format("残余刀{1} HP{3:f1} {2}元 评价{0:f1}", eval, left, money, hp);
      else if (held == "Wand")
        panel = format("MP{1:f1} HP{3:f1} {2}元 评价{0:f1}", eval, mp, money, hp);
      else if (held == "bow")
        panel = format("残余箭{1} HP{3:f1} {2}元 评价{0:f1}", eval, left, money, hp);
      else if (isAimWeapon())
        panel = format("剩余弹药{1}/{2}  HP{4:f1} {3}元  评价{0:f1}", eval, reload, magazine, money, hp);
      else
        panel = format("HP{2:f1}  饥饿值{3:f1} {1}元  评价{0:f1}", eval, money, hp, hungry);
    }
    panel += suffix;
    // Two balls, one strike, no outs and three home runs read " B2S1O0 HR3".
    if (main && main->inBatterBox && main->pitcherNo >= 0)
      panel += " B" + std::to_string(main->unfairBall) + "S" + std::to_string(main->strikeBall) + "O" +
               std::to_string(main->outCount) + " HR" + std::to_string(main->homeRun);
  }
  // The empty text is still written below, so an old line does not stay on screen.
  if (Main::vr == 1 || (main && main->UImode >= 1)) panel.clear();
  StatusText2->setText(panel);
}
