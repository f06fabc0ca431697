#include "engine/nav/nav_kept_tiles.h"

#include <DetourAlloc.h>

#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <type_traits>

namespace engine::nav {
namespace {

// A scene's own world and a few test scenes at most; each kept build holds its input and tiles.
constexpr size_t kKeptBuilds = 4;

struct KeptTile {
  int x = 0;
  int z = 0;
  std::vector<unsigned char> data;  // empty for a tile with no polygon
  int polygons = 0;
  std::string error;
};

struct KeptBuild {
  std::vector<unsigned char> key;
  TileGrid grid;
  std::vector<KeptTile> tiles;
};

std::mutex keptMutex;
bool keeping = false;
std::deque<KeptBuild> kept;

template <class T>
void appendBytes(std::vector<unsigned char>& key, const std::vector<T>& values) {
  static_assert(std::is_trivially_copyable_v<T>);
  const size_t count = values.size();
  const auto* size = reinterpret_cast<const unsigned char*>(&count);
  key.insert(key.end(), size, size + sizeof count);
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  key.insert(key.end(), bytes, bytes + count * sizeof(T));
}

// Every bit of the input and of the settings a tile is made from, so that two builds share a key only
// when a new build could not tell them apart (a vertex moved by the least float step is another key).
std::vector<unsigned char> keyOf(const NavInput& input, const NavBuildSettings& settings) {
  std::vector<unsigned char> key;
  appendBytes(key, input.vertices);
  appendBytes(key, input.indices);
  appendBytes(key, input.areas);
  appendBytes(key, std::vector<size_t>{input.solidVolumes.size()});
  for (const NavInput::Volume& volume : input.solidVolumes) appendBytes(key, volume.points);
  // Field by field: a setting added later must be added here too, or builds that differ in it would
  // share tiles.
  static_assert(sizeof(NavBuildSettings) == 7 * sizeof(float) + sizeof(int), "every setting is in the key");
  appendBytes(
      key, std::vector<float>{settings.agentRadius, settings.agentHeight, settings.maxClimb, settings.maxSlopeDegrees,
                              settings.cellSize, settings.cellHeight, settings.tileSize});
  return key;
}

}  // namespace

void setKeepingTiles(bool on) {
  const std::lock_guard lock(keptMutex);
  keeping = on;
  if (!on) kept.clear();
}

bool reuseKeptTiles(const NavInput& input, const NavBuildSettings& settings, TileGrid& grid,
                    std::vector<TileData>& tiles) {
  const std::lock_guard lock(keptMutex);
  if (!keeping) return false;
  const std::vector<unsigned char> key = keyOf(input, settings);
  for (const KeptBuild& build : kept) {
    if (build.key != key) continue;
    grid = build.grid;
    tiles.clear();
    for (const KeptTile& k : build.tiles) {
      TileData& tile = tiles.emplace_back();
      tile.x = k.x;
      tile.z = k.z;
      tile.polygons = k.polygons;
      tile.error = k.error;
      if (k.data.empty()) continue;
      tile.data = static_cast<unsigned char*>(dtAlloc(k.data.size(), DT_ALLOC_PERM));
      std::memcpy(tile.data, k.data.data(), k.data.size());
      tile.size = static_cast<int>(k.data.size());
    }
    return true;
  }
  return false;
}

void keepTiles(const NavInput& input, const NavBuildSettings& settings, const TileGrid& grid,
               const std::vector<TileData>& tiles) {
  const std::lock_guard lock(keptMutex);
  if (!keeping) return;
  KeptBuild build{keyOf(input, settings), grid, {}};
  for (const TileData& tile : tiles) {
    KeptTile& k = build.tiles.emplace_back();
    k.x = tile.x;
    k.z = tile.z;
    k.polygons = tile.polygons;
    k.error = tile.error;
    if (tile.data) k.data.assign(tile.data, tile.data + tile.size);
  }
  if (kept.size() == kKeptBuilds) kept.pop_front();
  kept.push_back(std::move(build));
}

}  // namespace engine::nav
