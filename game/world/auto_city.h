#pragma once
// AutoCity: builds a whole town quarter under "/AutoCity/Road" on its first frame, from templates: a
// fixed grid of streets (straight pieces, T-junctions, crossroads) and, on the land between them,
// blocks of terraced houses and larger buildings placed by random rules. It does nothing afterwards.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class AutoCity : public engine::Behaviour {
 public:
  // The piece kind of a map cell.
  enum class st {
    none = 0,
    road90V = 1,
    road90H = 2,
    road60V = 3,
    road60H = 4,
    road30H = 5,
    road30V = 6,
    crossTL = 7,
    crossTR = 8,
    crossTU = 9,
    crossTD = 10,
    crossX = 11,
  };
  static constexpr int rows = 11, columns = 9;
  static constexpr float cellX = 60, cellZ = 45;  // metres between cells: columns along x, rows down z

  int topx = -230, topy = 250;  // world x and z of the map's first cell
  std::string road30, road60, road90, crossT, crossX;
  engine::Ref<engine::SceneObject> pa;               // "/AutoCity/Road": everything built goes under it
  std::array<std::array<int, columns>, rows> map{};  // 1 street, 0 building land
  std::array<std::array<st, 11>, rows> map2{};       // only the first `columns` are used
  std::vector<std::string> house, house3, building;  // entry 0 of each house list is the corner house

  // The template paths the block is laid from, which the scene's templates answer to.
  static const std::vector<std::string>& houseTemplates();      // low terraces; entry 0 the corner house
  static const std::vector<std::string>& tallHouseTemplates();  // three-storey terraces; the same
  static const std::vector<std::string>& buildingTemplates();
  struct Streets {
    const char *road30, *road60, *road90, *crossT, *crossX;
  };
  static constexpr Streets streets{"Road/Street1Lane30m", "Road/Street1Lane60m", "Road/Street1Lane90m", "Road/CrossT",
                                   "Road/CrossX"};

  void onStart() override;
  void classify();
  void mapRender();
  void putHouse(float x, float z);
  void put(const std::string& piece, float x, float z, engine::Vec3 rotation);

 private:
  void putBuilding(int h, float x, float z, float facing);
};
