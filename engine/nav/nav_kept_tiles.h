#pragma once
// The tiles of recent nav mesh builds, kept so that a build from the same input and settings takes
// copies of them instead of building again (engine-internal). A tile depends on nothing but the input
// and the settings (the thread count aside), so a copy is byte for byte the tile a new build makes.
#include <vector>

#include "engine/nav/nav_input.h"
#include "engine/nav/nav_tiles.h"

namespace engine::nav {

// Off until turned on; turning it off forgets every kept build.
void setKeepingTiles(bool on);

// When tiles were kept for exactly this input and these settings: the grid and fresh copies of the
// tiles (each allocated by Detour, for a mesh to take). False otherwise, or when keeping is off.
bool reuseKeptTiles(const NavInput& input, const NavBuildSettings& settings, TileGrid& grid,
                    std::vector<TileData>& tiles);
// Keeps copies of tiles just built, before a mesh takes them: Detour writes into the data it is given.
void keepTiles(const NavInput& input, const NavBuildSettings& settings, const TileGrid& grid,
               const std::vector<TileData>& tiles);

}  // namespace engine::nav
