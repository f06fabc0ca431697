/*
 * Turns a style number into fixed local positions, Euler angles and scales by plain lookup, with
 * no state beyond one constant table. Main::setupHair asks for these after clamping the numbers
 * and uses them on objects it creates under the head. A girl's hair is first placed by the
 * standard lookup, then on models 2 and 3 moved again by the own-rig one, which overrides both
 * position and rotation.
 */
#include "game/items/hair_tables.h"

#include <array>
#include <initializer_list>

namespace looks {

namespace {

using engine::Vec3;

bool among(int n, std::initializer_list<int> set) {
  for (int v : set)
    if (v == n) return true;
  return false;
}
bool in(int n, int lo, int hi) { return n >= lo && n <= hi; }

// Hairs 2 to 6, 14, 29, 31, 32 and 33 are one family of side-parted styles.
bool sideParted(int n) { return in(n, 2, 6) || among(n, {14, 29, 31, 32, 33}); }

}  // namespace

// Groups that share a place are tested before the switch, so styles such as 14 and 29 never reach
// it.
Placement femaleHairPlacement(int n) {
  if (among(n, {1, 18})) return {Vec3(0, -1.44f, 0.0189f)};
  if (sideParted(n)) return {Vec3(0, -1.19f, -0.22f), Vec3(0, -90, 0)};
  if (in(n, 7, 13)) return {Vec3(0, -1.44f, 0.02f)};
  switch (n) {
    case 15: return {Vec3(0, -0.4684f, 0.035f), Vec3(-90, 0, 0)};
    case 16: return {Vec3(0, -0.505f, 0.0308f), Vec3(-90, 0, 0)};
    case 17:
    case 21: return {Vec3(0, -1.42f, 0.023f)};
    case 19: return {Vec3(0, -0.416f, 0.0302f)};
    case 20: return {Vec3(0, -0.4666f, 0.032f)};
    case 22:
    case 27: return {Vec3(0, -1.35f, 0.047f)};
    case 23: return {Vec3(0, -1.5f, 0.047f)};
    case 24:
    case 25: return {Vec3(0, -1.5734f, 0.0467f)};
    case 26: return {Vec3(0, -1.35f, 0.057f)};
    case 28: return {Vec3(0, -1.35f, 0.035f)};
    case 30: return {Vec3(0, -1.439f, 0.0353f)};
    case 34: return {Vec3(0, -1.06f, 0.06f)};
    case 35: return {Vec3(0, -1.36f, 0.054f)};
    case 36:
    case 37:
    case 39:
    case 40:
    case 42: return {Vec3(0, -1.35f, 0.054f)};
    case 38: return {Vec3(0, -1.34f, 0.032f)};
    case 41: return {Vec3(0, -1.495f, 0.032f)};
    case 43: return {Vec3(0, -1.35f, 0.053f)};
    case 44: return {Vec3(0, -1.35f, 0.04f)};
    case 45: return {Vec3(1.46f, -0.417f, 0), Vec3(0, 180, -90)};
    case 46: return {Vec3(0, -1.24f, 0)};
    case 47:
    case 48: return {Vec3(0, -1.197f, 0.017f)};
    // Styles 1 to 48 all have a place above; only a number outside them lands here, at the bone's
    // origin and unturned.
    default: return {};
  }
}

// The table is built on the first call and lives on, so the returned reference stays valid.
const MaleHair& maleHair(int n) {
  // Raising kMaleHairMax needs a new row here, or the added entry has a null path.
  static const std::array<MaleHair, kMaleHairMax + 1> table{{
      {"hairs/m01_hair", Vec3(0, -1.535f, 0.02f)},
      {"hairs/m02_hair", Vec3(0, -1.618f, 0.0394f)},
      {"hairs/Hair0018", Vec3(0, -1.446f, 0.0267f)},
      {"hairs/m03_hair", Vec3(0, -1.618f, 0.0394f)},
      {"hairs/m04_hair", Vec3(0, -1.805f, 0.043f)},
  }};
  // Out-of-range numbers take the nearest end: -1 gives row 0, 9 gives row 4.
  return table[n < 0 ? 0 : n > kMaleHairMax ? kMaleHairMax : n];
}

// Heights mostly run along x here: style 7 stands at y -1.44, z 0.02 on the standard bodies and at
// x 1.436, y 0.019 on these. A row without a scale leaves the object's scale untouched.
OwnRigPlacement ownRigHairPlacement(int n) {
  const Vec3 back(-90, 180, -90), side(-90, 0, 90);
  if (sideParted(n)) return {{Vec3(1.183f, -0.241f, 0), Vec3(0, 0, 90)}};
  if (in(n, 7, 13)) return {{Vec3(1.436f, 0.019f, 0), back}, Vec3(1, 1, 0.8f)};
  switch (n) {
    case 16: return {{Vec3(0.502f, 0.024f, 0), Vec3(0, -90, 180)}};
    case 18: return {{Vec3(1.436f, 0.016f, 0), back}};
    case 19: return {{Vec3(0.402f, 0.014f, 0), back}};
    case 20: return {{Vec3(0.451f, 0.014f, 0), back}};
    case 21: return {{Vec3(1.418f, 0.03f, 0), back}};
    case 23: return {{Vec3(1.487f, 0.03f, 0), back}};
    case 24:
    case 25: return {{Vec3(1.49f, 0.035f, 0), back}, Vec3(1, 1.1f, 1)};
    case 30: return {{Vec3(1.43f, 0.026f, 0), back}};
    case 34: return {{Vec3(1.048f, 0.044f, 0), side}};
    case 35: return {{Vec3(1.35f, 0.03f, 0), side}, Vec3(0.9f, 1, 0.9f)};
    case 36:
    case 37: return {{Vec3(1.34f, 0.027f, 0), side}};
    case 38: return {{Vec3(1.3f, 0.023f, 0), side}, Vec3(0.92f, 0.93f, 0.95f)};
    case 43: return {{Vec3(1.342f, 0.032f, 0), back}, Vec3(1)};
    case 45: return {{Vec3(0.342f, -0.152f, -1.458f), Vec3(-250, 90, 90)}, Vec3(0.95f, 0.75f, 0.95f)};
    case 46: return {{Vec3(1.236f, 0, 0), side}};
    case 47:
    case 48: return {{Vec3(1.059f, 0.012f, 0), side}, Vec3(0.9f)};
    // Unlike the standard lookup, this fallback serves real styles, among them 1, 15, 17 and 22.
    default: return {{Vec3(1.34f, 0.018f, 0), back}};
  }
}

// Sex is tested before rig, so a man on model 2 or 3 still gets the men's placement.
GlassesPlacement glassesPlacement(int megane, bool male, bool ownRig) {
  if (megane == kGlassesMax) {
    if (male) return {{Vec3(-0.0004f, -0.0143f, 0.0181f)}, Vec3(1.15f)};
    if (ownRig) return {{Vec3(-0.005f, -0.0095f, -0.0004f), Vec3(-83.38f, 86.044f, 3.7f)}, Vec3(1)};
    return {{Vec3(-0.0019f, -0.0117f, 0.0092f)}, Vec3(1.1f, 1, 1.15f)};
  }
  // Every number but kGlassesMax shares these placements.
  if (male) return {{Vec3(0, -1.1852f, 0.0322f)}, Vec3(0.36f, 0.35f, 0.39f)};
  if (ownRig) return {{Vec3(1.167f, -0.125f, 0.001f), Vec3(-96.8f, -62.4f, 152.7f)}, Vec3(0.34f, 0.35f, 0.39f)};
  return {{Vec3(0, -1.19f, 0.0254f)}, Vec3(0.34f, 0.35f, 0.39f)};
}

}  // namespace looks
