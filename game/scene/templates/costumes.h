#pragma once
// The body meshes people are dressed in, by the names of the body renderer's mesh variants, and the
// director's costume materials.
#include <string>
#include <vector>

class Main;

namespace scene {

std::vector<std::string> girlBodyMeshes(int model);  // model 0 or 1
std::vector<std::string> maleBodyMeshes();
inline constexpr const char* kBadGirlMesh = "badGirlMesh";
inline constexpr const char* kBadGirlMesh2 = "badGirlMesh2";
inline constexpr const char* kLowDetailMesh = "LODMESH";
inline constexpr const char* kLowDetailLongMesh = "LODMESH_L";

// Fills the director's costume, maid, frozen and petrified materials and its body mesh tables.
void fillCostumeLooks(Main& m);

}  // namespace scene
