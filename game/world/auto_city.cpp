/*
 * Marks streets and land in a grid, gives each street cell a piece kind from its four neighbours,
 * then walks the grid and creates a street piece or a block of houses per cell. onStart runs these
 * stages in order, handing the result on through map and map2, and fills the template lists before
 * the walk needs them. Cells still at none, the border included, become blocks. In a block larger
 * buildings are tried first and houses take slots they leave. Only the blocks are random.
 */
#include "game/world/auto_city.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace {

using st = AutoCity::st;

constexpr int kBlockRows = 3;   // rows k = -3 to 3 of a block
constexpr int kBlockSlots = 8;  // slots s = 0 to 7 of a row
constexpr float kSlotX = 12.5f, kRowZ = 10, kBuildingRowZ = 10.5f;

// Gives 0 to 9999, so a test for more than 2999 passes 70 times in 100.
int draw() { return engine::Random::range(0, 10000); }

// Facings of the buildings at the front line (A) and of the two at the second line (B, C).
float facingA(int h) { return h == 1 ? 180.f : draw() > 2999 ? 0.f : -90.f; }
float facingB(int h) { return h == 1 ? 0.f : draw() > 2999 ? 180.f : -90.f; }
float facingC(int h) { return h == 1 ? 0.f : draw() > 2999 ? 180.f : 90.f; }

// A house's facing in a slot that is no corner.
float houseFacing(int k, int s) {
  if (s == 0) return -90;
  if (s == 7) return 90;
  if (k == -kBlockRows) return 180;
  if (k == kBlockRows) return 0;
  // Survives only in rows -1 and 2, as the lines below overwrite rows -2, 0 and 1. Slots 1 and 3
  // turn opposite ways across slot 2, as do 4 and 6 across slot 5: row 2, slot 3 gives -90.
  float y = s == 1 || s == 4 ? 90.f : s == 3 || s == 6 ? -90.f : 0.f;
  if (k == 1) y = 0;
  if (k == 0) y = 180;
  if (k == -2) y = 0;
  return y;
}

}  // namespace

// Order matters: putHouse gives entry 0 to corners and draws the other houses from entry 2 on, so
// a new ordinary house belongs at the end.
const std::vector<std::string>& AutoCity::houseTemplates() {
  static const std::vector<std::string> paths = {
      "House/cornerterrace1c", "House/cornerterrace1cm", "House/terraced1a",  "House/terraced1am", "House/terraced1c",
      "House/terraced1cm",     "House/terraced3c",       "House/terraced3cm", "House/terraced4a",  "House/terraced4am"};
  return paths;
}

const std::vector<std::string>& AutoCity::tallHouseTemplates() {
  static const std::vector<std::string> paths = {
      "House3/terracedcorner3story1", "House3/modernterrace3story1cm", "House3/modernterrace3story1",
      "House3/modernterrace3story1c", "House3/modernterrace3story1m",  "House3/modernterrace3story2",
      "House3/modernterrace3story2m", "House3/modernterrace3story3",   "House3/modernterrace3story3m",
      "House3/modernterrace3story4b", "House3/modernterrace3story4c"};
  return paths;
}

const std::vector<std::string>& AutoCity::buildingTemplates() {
  static const std::vector<std::string> paths = {"building/build_1", "building/build_2", "building/build_3"};
  return paths;
}

void AutoCity::onStart() {
  pa = engine::find("/AutoCity/Road");
  if (!pa) engine::log::warn("AutoCity: no \"/AutoCity/Road\"; the quarter is built at the scene's root");
  road30 = streets.road30;
  road60 = streets.road60;
  road90 = streets.road90;
  crossT = streets.crossT;
  crossX = streets.crossX;
  house = houseTemplates();
  house3 = tallHouseTemplates();
  building = buildingTemplates();

  for (auto& row : map2) row.fill(st::none);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const bool border = r == 0 || r == rows - 1 || c == 0 || c == columns - 1;
      // Streets fill the odd rows and columns, leaving land where both indices are even: (2, 2) is
      // land, (2, 3) street. The zero border makes the outermost streets close as corners and
      // T-junctions.
      map[r][c] = !border && (r % 2 == 1 || c % 2 == 1) ? 1 : 0;
    }
  classify();
  mapRender();
}

// The patterns exclude each other, so the order of the tests does not matter. One that is not
// listed, such as a dead end, would stay none and be rendered as a block.
void AutoCity::classify() {
  for (int r = 1; r < rows - 1; ++r)
    for (int c = 1; c < columns - 1; ++c) {
      if (map[r][c] != 1) continue;
      const int L = map[r][c - 1], R = map[r][c + 1], U = map[r - 1][c], D = map[r + 1][c];
      auto is = [&](int l, int rr, int u, int d) { return L == l && R == rr && U == u && D == d; };
      st& kind = map2[r][c];
      if (is(1, 1, 1, 1)) kind = st::crossX;
      if (is(0, 0, 1, 1)) kind = st::road60V;
      if (is(1, 1, 0, 0)) kind = st::road90H;
      // Corners take a crossroads piece.
      if (is(0, 1, 0, 1) || is(1, 0, 0, 1) || is(0, 1, 1, 0) || is(1, 0, 1, 0)) kind = st::crossX;
      // The T kinds stand for the yaw mapRender gives them, not for the closed side: closed left
      // is crossTU (180), up crossTD (-90), right crossTL (0), down crossTR (90).
      if (is(0, 1, 1, 1)) kind = st::crossTU;
      if (is(1, 1, 0, 1)) kind = st::crossTD;
      if (is(1, 0, 1, 1)) kind = st::crossTL;
      if (is(1, 1, 1, 0)) kind = st::crossTR;
    }
}

void AutoCity::mapRender() {
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const float x = static_cast<float>(topx) + cellX * static_cast<float>(j);
      const float z = static_cast<float>(topy) - cellZ * static_cast<float>(i);
      switch (map2[i][j]) {
        case st::none: putHouse(x, z); break;
        case st::road90V: put(road90, x, z, {-90, 0, 0}); break;
        case st::road90H: put(road90, x, z, {-90, 90, 0}); break;
        case st::road60V: put(road60, x, z, {-90, 0, 0}); break;
        case st::road60H: break;  // never laid
        case st::road30H: put(road30, x, z, {-90, 90, 0}); break;
        case st::road30V: put(road30, x, z, {-90, 0, 0}); break;
        case st::crossTL: put(crossT, x, z, {-90, 0, 0}); break;
        case st::crossTR: put(crossT, x, z, {-90, 90, 0}); break;
        case st::crossTU: put(crossT, x, z, {-90, 180, 0}); break;
        case st::crossTD: put(crossT, x, z, {-90, -90, 0}); break;
        case st::crossX: put(crossX, x, z, {-90, 0, 0}); break;
      }
    }
}

void AutoCity::put(const std::string& piece, float x, float z, engine::Vec3 rotation) {
  engine::Templates::create(piece, engine::Vec3(x, 0, z), engine::euler(rotation), pa.get());
}

void AutoCity::putBuilding(int h, float x, float z, float facing) {
  engine::Templates::create(building[h], engine::Vec3(x, 0, z), engine::euler(0, facing, 0), pa.get());
}

void AutoCity::putHouse(float x, float z) {
  using engine::Random;
  const int a = Random::range(0, 2);
  int c = -1;  // the kind of the last building that counts
  bool noHouseAt31 = false;
  // Exact float comparison works because mapRender computes x and z by the same formula from small
  // whole numbers; both places must change together.
  const bool firstColumn = x == static_cast<float>(topx);
  const bool lastColumn = x == static_cast<float>(topx) + cellX * (columns - 1);
  const bool firstRow = z == static_cast<float>(topy);
  const bool lastRow = z == static_cast<float>(topy) - cellZ * (rows - 1);
  for (int k = -kBlockRows; k <= kBlockRows; ++k)
    for (int s = 0; s < kBlockSlots; ++s) {
      // Border blocks keep only the slots facing the town.
      if ((firstColumn && s < 6) || (lastColumn && s >= 2) || (firstRow && k >= -1) || (lastRow && k <= 2)) continue;
      const int d1 = draw(), d2 = draw();
      // Kind 1 comes up 10 times in 100, kind 2 63 times and kind 0 27 times, since d1 matters
      // only when d2 is above 999.
      const int h = d2 <= 999 ? 1 : d1 > 2999 ? 2 : 0;
      const float rowZ = z + kBuildingRowZ * static_cast<float>(k);
      bool built = false;
      auto tryBuilding = [&](bool allowed, int threshold, float bx, float (*facing)(int), bool counts) {
        if (!allowed || draw() > threshold) return;
        putBuilding(h, bx, rowZ, facing(h));
        if (counts) c = h;
        built = true;
      };
      // A counted building of kind 1 bars the optional sites after it until another counted one
      // replaces it: with kind 1 at slot 0 of row 3, slot 2 gets no building, nor does slot 6
      // unless slot 4 gets another kind.
      if (k == 3 && s == 4) tryBuilding(true, 6999, x + 14, facingA, true);
      else if (k == 3 && s == 6)
        tryBuilding(c != 1, 6999, x + 40, facingA, true);
      else if (k == 3 && s == 2)
        tryBuilding(c != 1, 4999, x - 17, facingA, false);
      else if (k == 3 && s == 0) {
        tryBuilding(true, 6999, x - 38, facingA, true);
        noHouseAt31 = built;
      } else if (k == -2 && s == 0)
        tryBuilding(true, 6999, x - 38, facingB, true);
      else if (k == -2 && s == 2)
        tryBuilding(c != 1, 4999, x - 17, facingC, false);
      if (built) continue;

      // Keeps open strips through the block: slots 2 and 5 when a is 0, rows -1 and 2 when it is
      // 1. Buildings were tried before this test, so one can still stand at slot 2 of row 3.
      if ((a == 0 && (s == 2 || s == 5)) || (a == 1 && (k == -1 || k == 2)) || (k == 3 && s == 1 && noHouseAt31))
        continue;
      const bool tall = draw() > 6999;
      const std::vector<std::string>& list = tall ? house3 : house;
      const bool corner = (k == -kBlockRows || k == kBlockRows) && (s == 0 || s == kBlockSlots - 1);
      int entry = 0;
      float facing = 0;
      if (corner) {
        facing = s == 0 ? (tall ? 0.f : -90.f) : k == -kBlockRows ? 180.f : 0.f;
      } else {
        entry = Random::range(2, static_cast<int>(list.size()));
        facing = houseFacing(k, s);
      }
      const float ox = Random::range(-2.0f, 2.0f), oz = Random::range(-2.0f, 2.0f);
      engine::Vec3 at(x + 6 + kSlotX * static_cast<float>(s - 4), 0, z + kRowZ * static_cast<float>(k));
      // Corner houses have entry 0 and stay put. The others shift by up to 2 m parallel to the
      // open strips, along z when a is 0 and along x when it is 1, so never towards a strip.
      if (entry > 1) (a == 0 ? at.z : at.x) += a == 0 ? oz : ox;
      engine::Templates::create(list[entry], at, engine::euler(0, facing, 0), pa.get());
    }
}
