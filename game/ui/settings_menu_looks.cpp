// The settings menu's look steps on the player in play: costume, hair colour, hair style, eye colour and
// glasses, each re-dressing the player. They wrap where the settings menu offers its own ranges, which
// differ from the top menu's.
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

// Girls' costumes 13 to 29 are the uniforms the school hands out; the menu steps over them.
constexpr int kLastGirlsMenuCostume = 12, kFirstGirlsLaterCostume = 30;
constexpr int kLastBoysCostume = 10, kBoysCostumeFromTheStart = 9;
constexpr int kLastGirlsHairColor = 12, kLastBoysHairColor = 4;
constexpr int kLastGirlsHairStyle = 16, kLastBoysHairStyle = 4, kBoysHairStyleFromTheStart = 2;
constexpr int kLastGirlsEyeColor = 12, kLastBoysEyeColor = 7;
constexpr int kLastGlasses = 5;

int wrapAbove(int value, int last) { return value > last ? 0 : value; }

}  // namespace

void Main::settingsCostume(int by) {
  Character& p = *cc;
  const bool girl = p.sex == 0;
  int& c = p.cosNo;
  c += by;
  if (by > 0) {
    if (girl && c == kLastGirlsMenuCostume + 1) c = kFirstGirlsLaterCostume;
    if (girl && p.model == 1 && c > cosNoMax1) c = 0;
    if (girl && p.model == 0 && c > cosNoMax) c = 0;
    if (!girl && c > kLastBoysCostume) c = 0;
  } else {
    if (girl && c == kFirstGirlsLaterCostume - 1) c = kLastGirlsMenuCostume;
    if (girl && p.model == 1 && c < 0) c = cosNoMax1;
    if (girl && p.model == 0 && c < 0) c = cosNoMax;
    if (!girl && c < 0) c = kBoysCostumeFromTheStart;
  }
  redressPlayer();
}

void Main::settingsHairColor() {
  Character& p = *cc;
  p.hairColor = wrapAbove(p.hairColor + 1, p.sex == 0 ? kLastGirlsHairColor : kLastBoysHairColor);
  redressPlayer();
}

void Main::settingsHairStyle(int by) {
  Character& p = *cc;
  const bool girl = p.sex == 0;
  int& h = p.hairNo;
  h += by;
  if (by < 0) {
    if (girl && h < 1) h = kLastGirlsHairStyle;
    if (!girl && h < 0) h = kBoysHairStyleFromTheStart;
  } else {
    if (girl && h > kLastGirlsHairStyle) h = 1;
    if (!girl && h > kLastBoysHairStyle) h = 0;
  }
  if (p.ribbonObj) p.AcceEquip(p.ribbonObj.get());
  redressPlayer();
}

void Main::settingsEyeColor() {
  Character& p = *cc;
  p.eyeColor = wrapAbove(p.eyeColor + 1, p.sex == 0 ? kLastGirlsEyeColor : kLastBoysEyeColor);
  redressPlayer();
}

void Main::settingsGlasses() {
  Character& p = *cc;
  p.megane = wrapAbove(p.megane + 1, kLastGlasses);
  redressPlayer();
}
