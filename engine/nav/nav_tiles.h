#pragma once
// Turns build input into Detour tile data, one square tile at a time (engine-internal).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_input.h"

namespace engine::nav {

// Detour tile data, allocated by Detour; a nav mesh that takes it frees it.
struct TileData {
  int x = 0;
  int z = 0;
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
  std::string error;  // the build step that failed; empty when the tile built (with or without polygons)
};

struct TileGrid {
  Vec3 origin{0};  // the grid's minimum corner; y unused
  float tileWidth = 0;
  int columns = 0;
  int rows = 0;
  int count() const { return columns * rows; }
};

class TileBuilder {
 public:
  // The input must already be valid (see validateInput).
  TileBuilder(const NavInput& input, const NavBuildSettings& settings);
  ~TileBuilder();
  TileBuilder(const TileBuilder&) = delete;

  const TileGrid& grid() const { return grid_; }
  // Every tile, in grid order (row by row), built on `threads` threads. Tiles without a walkable
  // polygon come back with no data.
  std::vector<TileData> buildAll(int threads) const;

 private:
  struct Hull;
  TileData buildTile(int x, int z) const;

  const NavInput& input_;
  NavBuildSettings settings_;
  TileGrid grid_;
  int tileCells_ = 0;
  int borderCells_ = 0;
  std::vector<std::vector<int>> tileTriangles_;  // triangle numbers overlapping each tile and its border
  std::vector<Hull> hulls_;
};

// Empty when the input can be built, else what is wrong with it.
std::string validateInput(const NavInput& input);

// Frees tile data no nav mesh took.
void freeTileData(TileData& tile);

}  // namespace engine::nav
