/*
 * Translates costume numbers into what a girl's body needs: a mesh index, a material index and
 * whether the face takes slot 0. For a costume the mesh is found first, then passed to the slot
 * function of the same model, which adds the other two. Ticket and shop lookups yield costume
 * numbers. No state is kept; only the shop draw is random.
 */
#include "game/items/costume_tables.h"

#include <algorithm>

#include "engine/core/random.h"

namespace looks {

namespace {

bool in(int n, int lo, int hi) { return n >= lo && n <= hi; }

int model0Mesh(int c) {
  if (in(c, 0, 7)) return c;
  // Costume 25 lies inside the 13 to 29 range but needs the long-skirt mesh.
  if (in(c, 8, 10) || in(c, 13, 29) || c == 42) return c == 25 ? kLongSkirtMesh : 1;
  if (c == 11) return 8;
  if (c == 12) return 7;
  if (c == 30 || in(c, 36, 38) || c == 45 || c == 46) return 11;
  if (c == 31) return 12;
  if (in(c, 32, 35)) return 13;
  return 0;  // 39 to 41, 43, 44, 47, 48
}

int model1Mesh(int c) {
  if (in(c, 0, 7)) return c;
  // -1 means no mesh; dressGirl then changes nothing.
  if (c == 8) return -1;
  if (in(c, 9, 10) || in(c, 13, 29) || c == 39 || c == 50) return c == 25 ? kLongSkirtMesh : 1;
  if (c == 11) return 8;
  if (c == 12 || in(c, 42, 45)) return 7;
  if (c == 30 || in(c, 33, 35) || c == 46 || c == 47) return 11;
  if (c == 31) return 12;
  if (c == 32) return 13;
  return 0;  // 36 to 38, 40, 41, 48, 49
}

// Material numbers run ahead of costume numbers from 33 on: 33 gives 34, 45 gives 50 and 48 gives
// 53.
GirlCostume model0Slots(int c, int mesh) {
  if (c == 7 || c == 12 || c == 32) return {mesh, c, true};
  if (in(c, 33, 35)) return {mesh, c + 1, true};
  if (in(c, 36, 44)) return {mesh, c + 1, false};
  if (c == 45) return {mesh, 50, false};
  if (c == 46) return {mesh, 51, false};
  if (c >= 47) return {mesh, c + 5, false};
  return {mesh, c, false};
}

GirlCostume model1Slots(int c, int mesh) {
  switch (c) {
    case 0:
    case 4:
    case 5: return {mesh, c, false};
    case 2: return {mesh, 27, false};
    case 6:
    case 12: return {mesh, 28, false};
    case 7: return {mesh, 29, false};
    case 11: return {mesh, 1, true};
    case 32: return {mesh, 33, true};
    // The general rule below would also give material 43 (39 + 4); this case, like 46 and 47,
    // exists to put the face first.
    case 39: return {mesh, 43, true};
    case 46: return {mesh, 50, true};
    case 47: return {mesh, 51, true};
    case 50: return {mesh, 8, true};
    default: break;
  }
  if (in(c, 33, 35)) return {mesh, c + 4, true};
  if (c >= 36) return {mesh, c + 4, false};
  return {mesh, c, true};  // 1, 3, 9, 10, 13 to 31
}

}  // namespace

GirlCostume girlCostume(int model, int cosNo) {
  if (model == 1) return model1Slots(cosNo, model1Mesh(cosNo));
  // Model 0 ends at 48, so costume 60 is dressed as 48.
  const int c = std::min(cosNo, 48);
  return model0Slots(c, model0Mesh(c));
}

bool girlMeshFaceFirst(int model, int mesh) {
  if (model == 1) return mesh == 1 || mesh == 3 || mesh == 8 || in(mesh, 10, 13);
  return mesh == 7 || mesh == 13;
}

// Tickets count from 1: ticket 9 is costume 8 on model 0 and 50 on model 1, both using material 8.
// Other tickets or models give 0.
int ticketCostume(int ticketNo, int model) {
  static constexpr int kModel0[] = {39, 40, 43, 44, 47, 48, 10, 42, 8};
  static constexpr int kModel1[] = {36, 37, 40, 41, 48, 49, 10, 39, 50};
  if (!in(ticketNo, 1, 9)) return 0;
  if (model == 0) return kModel0[ticketNo - 1];
  if (model == 1) return kModel1[ticketNo - 1];
  return 0;
}

int drawnShopCostume(int sex) {
  constexpr int kMaleCostumes = 11, kFemaleCostumes = 48;
  constexpr int kNotSoldFirst = 13, kNotSoldLast = 29;
  if (sex == 1) return engine::Random::range(0, kMaleCostumes);
  int costume = 0;
  // A draw from 13 to 29 is discarded and repeated, so those costumes never come out.
  do {
    costume = engine::Random::range(0, kFemaleCostumes);
  } while (costume >= kNotSoldFirst && costume <= kNotSoldLast);
  return costume;
}

}  // namespace looks
