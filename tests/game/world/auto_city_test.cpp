// The procedural town block: the same streets at the same places on every run, and blocks of houses
// and buildings laid by their rules, which differ from run to run.
#include "game/world/auto_city.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::Vec3;
using st = AutoCity::st;

// Holds copies of name, place and rotation, so a list stays usable after the world it was read
// from has been replaced.
struct Piece {
  std::string name;
  Vec3 at;
  engine::Quat rotation;
};

std::vector<Piece> piecesUnder(const engine::SceneObject& holder) {
  std::vector<Piece> pieces;
  for (const auto* child : holder.children())
    pieces.push_back({child->name(), child->transform().position(), child->transform().rotation()});
  return pieces;
}

// Both name tests ask for a prefix. They are case-sensitive, so the corner houses, whose names
// start with a small "corner", don't count as streets.
bool isStreet(const std::string& name) { return name.rfind("Street1Lane", 0) == 0 || name.rfind("Cross", 0) == 0; }
bool isBuilding(const std::string& name) { return name.rfind("build_", 0) == 0; }

// Builds the town from a chosen seed and can then fill single blocks on demand. build() has to
// come first, and its callers wrap it so that a failed build ends the test. The city pointer
// belongs to the current world and is fetched anew by each build.
class TownBlock : public ::testing::Test {
 protected:
  void build(unsigned seed) {
    world = std::make_unique<test::DemoWorld>("autocity");
    // The seed is set between making the world and its first step, so that the houses laid in that
    // step follow from it.
    engine::Random::seed(seed);
    world->step();
    city = world->part<AutoCity>("/AutoCity");
    ASSERT_TRUE(city);
    ASSERT_TRUE(city->pa);
  }
  std::vector<Piece> streets() const {
    std::vector<Piece> s;
    for (const auto& p : piecesUnder(*city->pa))
      if (isStreet(p.name)) s.push_back(p);
    return s;
  }
  // One block filled again under a holder of its own.
  std::vector<Piece> block(float x, float z) {
    // Pointing the city at an empty holder separates the new block from the town. It stays that
    // way afterwards, so streets() must be read before the first block. Nothing is seeded again,
    // so repeated calls go on drawing and give different blocks.
    auto holder = world->scene.create("Block");
    city->pa = holder;
    city->putHouse(x, z);
    return piecesUnder(*holder);
  }
  float column(int j) const { return static_cast<float>(city->topx) + AutoCity::cellX * static_cast<float>(j); }
  // Rows run against z: a higher row number lies further south, at a smaller z.
  float row(int i) const { return static_cast<float>(city->topy) - AutoCity::cellZ * static_cast<float>(i); }

  std::unique_ptr<test::DemoWorld> world;
  AutoCity* city = nullptr;
};

TEST_F(TownBlock, TheFirstRowOfStreetsLiesAtItsPlacesTurnedFlat) {
  ASSERT_NO_FATAL_FAILURE(build(7));
  const struct {
    const char* name;
    float yaw;
  } row1[] = {{"CrossX(Clone)", 0},          {"Street1Lane90m(Clone)", 90}, {"CrossT(Clone)", -90},
              {"Street1Lane90m(Clone)", 90}, {"CrossT(Clone)", -90},        {"Street1Lane90m(Clone)", 90},
              {"CrossX(Clone)", 0}};
  const auto pieces = streets();
  for (int j = 1; j <= 7; ++j) {
    SCOPED_TRACE(j);
    const Vec3 at(column(j), 0, row(1));
    int found = 0;
    for (const auto& p : pieces) {
      if (engine::distance(p.at, at) > 1e-3f) continue;
      ++found;
      EXPECT_EQ(p.name, row1[j - 1].name);
      // Rotations are compared by the angle between them, since the same turn can be written in
      // more than one way. The -90 about x lays the piece flat, and the yaw then points it along
      // its street.
      EXPECT_LT(engine::angle(p.rotation, engine::euler(-90, row1[j - 1].yaw, 0)), 0.1f);
    }
    // Exactly one piece per crossing point: 0 means a gap, 2 a piece laid twice.
    EXPECT_EQ(found, 1);
  }
}

TEST_F(TownBlock, EveryCellGetsItsPieceKindAndOnlyStreetCellsAPiece) {
  ASSERT_NO_FATAL_FAILURE(build(7));
  const st X = st::crossX, H = st::road90H, V = st::road60V, U = st::crossTU, D = st::crossTD, L = st::crossTL,
           R = st::crossTR, o = st::none;
  const st first[] = {o, X, H, D, H, D, H, X, o};
  const st middle[] = {o, U, H, X, H, X, H, L, o};
  const st last[] = {o, X, H, R, H, R, H, X, o};
  const st between[] = {o, V, o, V, o, V, o, V, o};
  for (int i = 0; i < AutoCity::rows; ++i)
    for (int j = 0; j < AutoCity::columns; ++j) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      // Rows 0 and 10 are the empty border, and rows 1 and 9 the town's edges. Of those between,
      // odd rows are streets with crossings, and even rows hold only the roads that join them.
      const st want = i == 0 || i == 10 ? o
                      : i == 1          ? first[j]
                      : i == 9          ? last[j]
                      : i % 2 == 1      ? middle[j]
                                        : between[j];
      EXPECT_EQ(city->map2[i][j], want);
    }
  // Five street rows of seven pieces and four joining rows of four: 35 + 16 = 51.
  EXPECT_EQ(streets().size(), 5u * 7u + 4u * 4u);
}

TEST_F(TownBlock, TheStreetsAreTheSameOnEveryRunAndTheHousesAreNot) {
  ASSERT_NO_FATAL_FAILURE(build(7));
  // Both lists are copied out before the second build, which replaces the world they come from.
  const auto firstStreets = streets();
  const auto firstAll = piecesUnder(*city->pa);
  ASSERT_NO_FATAL_FAILURE(build(8));
  const auto secondStreets = streets();
  ASSERT_EQ(firstStreets.size(), secondStreets.size());
  for (size_t i = 0; i < firstStreets.size(); ++i) {
    EXPECT_EQ(firstStreets[i].name, secondStreets[i].name);
    EXPECT_EQ(firstStreets[i].at, secondStreets[i].at);
    EXPECT_EQ(firstStreets[i].rotation, secondStreets[i].rotation);
  }
  const auto secondAll = piecesUnder(*city->pa);
  bool differs = firstAll.size() != secondAll.size();
  // Runs only while the sizes are equal and nothing has differed yet, so the index is valid in
  // both lists.
  for (size_t i = 0; !differs && i < firstAll.size(); ++i)
    differs = firstAll[i].name != secondAll[i].name || firstAll[i].at != secondAll[i].at;
  EXPECT_TRUE(differs);
}

TEST_F(TownBlock, TheTopLeftBlockKeepsOnlySlotsSixAndSevenOfItsTwoSouthRows) {
  ASSERT_NO_FATAL_FAILURE(build(7));
  const float x = column(0), z = row(0);
  int houses = 0;
  for (int run = 0; run < 10; ++run)
    for (const auto& p : block(x, z)) {
      SCOPED_TRACE(p.name);
      ++houses;
      EXPECT_FALSE(isBuilding(p.name)) << "its building slots are cut";
      // Undoes the placing: a house of slot s stands at x + 6 + 12.5 * (s - 4), so one at x + 31
      // gives 25 / 12.5 + 4 = 6. Rounding takes up the shift that a house may have along one axis.
      const int s = static_cast<int>(std::lround((p.at.x - x - 6) / 12.5f + 4));
      const int k = static_cast<int>(std::lround((p.at.z - z) / 10));
      EXPECT_TRUE(s == 6 || s == 7) << s;
      EXPECT_TRUE(k == -3 || k == -2) << k;
    }
  // Without this, ten empty blocks would pass every check in the loop.
  EXPECT_GT(houses, 0);
}

TEST_F(TownBlock, ALayoutKeepsItsLanesFreeAndCornerHousesStandOnlyAtCorners) {
  ASSERT_NO_FATAL_FAILURE(build(7));
  const float x = column(2), z = row(2);  // a block inside the town
  const std::string cornerLow = "cornerterrace1c(Clone)", cornerTall = "terracedcorner3story1(Clone)";
  int layouts[2] = {0, 0};
  for (int run = 0; run < 30; ++run) {
    SCOPED_TRACE(run);
    const auto pieces = block(x, z);
    bool onColumns = true, onRows = true;
    for (const auto& p : pieces) {
      // Buildings stand off the house grid and would spoil both flags: one at x + 14 gives slot
      // 4.64, and one at z + 31.5 gives row 3.15.
      if (isBuilding(p.name)) continue;
      const float s = (p.at.x - x - 6) / 12.5f + 4, k = (p.at.z - z) / 10;
      // A flag stays true only if every house lies exactly on a grid line of that direction. One
      // shifted house clears it for good, and this is how the layout is recognised.
      onColumns &= std::abs(s - std::round(s)) < 1e-4f;
      onRows &= std::abs(k - std::round(k)) < 1e-4f;
    }
    // Exactly one flag may hold. A block without houses would leave both true and fail here too.
    ASSERT_NE(onColumns, onRows) << "houses move along z in layout 0 and along x in layout 1";
    const int a = onColumns ? 0 : 1;
    ++layouts[a];
    bool kindOneAtFront = false, buildingAtSix = false;
    for (const auto& p : pieces) {
      SCOPED_TRACE(p.name);
      EXPECT_NE(p.name, "cornerterrace1cm(Clone)") << "entry 1 is never chosen";
      EXPECT_NE(p.name, "modernterrace3story1cm(Clone)");
      if (isBuilding(p.name)) {
        const bool front = std::abs(p.at.z - (z + 31.5f)) < 1e-3f;
        kindOneAtFront |= front && p.name == "build_2(Clone)" && std::abs(p.at.x - (x + 14)) < 1e-3f;
        buildingAtSix |= front && std::abs(p.at.x - (x + 40)) < 1e-3f;
        continue;
      }
      const int s = static_cast<int>(std::lround((p.at.x - x - 6) / 12.5f + 4));
      const int k = static_cast<int>(std::lround((p.at.z - z) / 10));
      // Layout 0 keeps two columns free and layout 1 two rows, so the same slot can be a lane in
      // one and a building plot in the other.
      const bool inLane = a == 0 ? s == 2 || s == 5 : k == -1 || k == 2;
      EXPECT_FALSE(inLane) << k << "," << s;
      if (p.name == cornerLow || p.name == cornerTall) {
        // Corner houses are allowed only where an outermost row, -3 or 3, meets an outermost
        // column, 0 or 7.
        EXPECT_TRUE((k == -3 || k == 3) && (s == 0 || s == 7)) << k << "," << s;
      }
    }
    EXPECT_FALSE(kindOneAtFront && buildingAtSix) << "a kind-1 building at (3, 4) keeps (3, 6) free of one";
  }
  // Both layouts must turn up among the thirty blocks, or the lane rule of one of them would go
  // unchecked.
  EXPECT_GT(layouts[0], 0);
  EXPECT_GT(layouts[1], 0);
}

}  // namespace
