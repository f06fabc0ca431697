#pragma once
// Which body mesh and which material slots a costume number takes, by sex and body model, and the
// clothes tickets. A body mesh wears two materials: the costume and the face (a man's hair-and-face
// texture); some meshes wear the face in slot 0. The scene authors each mesh with that slot order,
// so the costume tables and the meshes agree.

namespace looks {

inline constexpr int kMaleCostumeMax = 11;
inline constexpr int kBadBoyCostume = 12;  // the bad boy's entry of the men's costume materials
inline constexpr int kGirlMeshes = 14;     // body meshes of each girls' model
inline constexpr int kMaleMeshes = 8;
inline constexpr int kLongSkirtMesh = 10;

// A girl's costume on body model 0 or 1 (other models take model 0's tables): the body mesh, -1 where
// the model has no such costume and stays as it is; the costume material's index and its slot.
struct GirlCostume {
  int mesh;
  int material;
  bool faceFirst;
};
GirlCostume girlCostume(int model, int cosNo);

// A man's costume 0..11: the mesh, and whether his hair-and-face material takes slot 0.
inline int maleMesh(int cosNo) { return cosNo >= 7 ? 7 : cosNo; }
inline bool maleFaceFirst(int cosNo) { return cosNo == 0 || cosNo == 5 || cosNo >= 7; }

// A costume drawn at the clothes shop for a ticket that names none: a man's 0..10, a woman's 0..47 but
// 13..29, which the shop does not sell.
int drawnShopCostume(int sex);

// The meshes that wear the face in slot 0.
bool girlMeshFaceFirst(int model, int mesh);
inline bool maleMeshFaceFirst(int mesh) { return mesh == 0 || mesh == 5 || mesh == 7; }

// The costume a clothes ticket 1..9 gives on body model 0 or 1; 0 for anything else.
int ticketCostume(int ticketNo, int model);

}  // namespace looks
