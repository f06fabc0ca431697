// The permanent button legend: what B, X and the other buttons do right now, in the player's language.
#include <string>

#include "game/director/main.h"
#include "game/person/character.h"

namespace {

struct Legend {
  const char* standUp;
  const char* crouch;
  const char* swing;
  const char* shoot;
  const char* kick;
  const char* flyRest;   // Y, R and L while R flies
  const char* jumpRest;  // the same while R jumps
  bool kickAlways;       // the Spanish legend names the kick even before the content gate opens
};

constexpr Legend kSpanish{"(B)Levántate\n",
                          "(B)Agacharse\n",
                          "(X)Oscilación\n",
                          "(X)Disparar\n",
                          "(X)Patada\n",
                          "(Y)Mensaje\n(R)Vuelo\n(L)Info",
                          "(Y)Mensaje\n(R)Vuelo\n(L)Info",
                          true};
constexpr Legend kEnglish{"(B)StandUp\n",
                          "(B)Crouch\n",
                          "(X)Swing\n",
                          "(X)Shoot\n",
                          "(X)Kick\n",
                          "(Y)Message\n(R)Fly\n(L)Info",
                          "(Y)Message\n(R)Jump\n(L)Info",
                          false};
constexpr Legend kChinese{"(B)起立\n",
                          "(B)蹲下\n",
                          "(X)斩击\n",
                          "(X)射击\n",
                          "(X)踢击\n",
                          "(Y)呼喊\n(R)飞行\n(L)信息",
                          "(Y)呼喊\n(R)跳跃\n(L)信息",
                          false};

}  // namespace

void Character::buttonLegend() {
  if (!main) return;
  const Main& m = *main;
  // The split-screen viewer and the reduced layouts have no room for it.
  if (Main::vr == 1 || m.UImode > 0) {
    showActionStatic("");
    return;
  }
  const Legend& l = Main::Spanish ? kSpanish : (Main::English ? kEnglish : kChinese);
  std::string text = isCrouch ? l.standUp : l.crouch;
  if (isSwingWeapon()) text += l.swing;
  else if (isAimWeapon())
    text += l.shoot;
  else if (l.kickAlways || m.caniOS())
    text += l.kick;
  text += m.env1.flyMode == 0 ? l.flyRest : l.jumpRest;
  showActionStatic(text);
}
