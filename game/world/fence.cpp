// The stone fences round the school grounds: rows of 3 m wall pieces laid one every two frames, or
// all at once.
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"

namespace {

constexpr const char* kWallPiece = "StoneFence_Wall_LOD2";
constexpr float kPieceLength = 3;

// A row of pieces: the counter runs from `first` to `last`; a piece stands at the row's start plus
// the counter times 3 m along x or z, turned `yaw` about the vertical.
struct FenceRow {
  int first, last;
  engine::Vec3 start;
  bool alongX;
  float yaw;
  engine::Vec3 at(int m) const {
    engine::Vec3 p = start;
    (alongX ? p.x : p.z) += kPieceLength * static_cast<float>(m);
    return p;
  }
};

// 174 pieces; the west side leaves a 6 m gap between z = -59 and z = -53.
constexpr FenceRow kSchoolFence[] = {{0, 50, {50, 0, -152}, false, 0},
                                     {0, 30, {-42, 0, -153.26f}, true, -90},
                                     {0, 30, {-42, 0, 33}, true, -90},
                                     {0, 31, {-44, 0, -152}, false, 0},
                                     {-1, 27, {-44, 0, -50}, false, 0}};
constexpr FenceRow kInstantFence[] = {{0, 30, {-42, 0, -124}, true, -90},
                                      {0, 30, {-42, 0, 33}, true, -90},
                                      {0, 51, {-44, 0, -122}, false, 0},
                                      {0, 51, {50, 0, -122}, false, 0}};

engine::Ref<engine::SceneObject> newPiece(engine::SceneObject* parent, const engine::Quat& rotation) {
  auto piece = engine::Templates::create(kWallPiece, engine::Vec3(0), rotation, parent);
  if (piece) removeCloneSuffix(piece.get());
  return piece;
}

}  // namespace

engine::Routine Main::MakeFence() {
  co_await engine::nextFrame();
  engine::SceneObject* parent = engine::find("/SCHOOL_ALL/Fence2").get();
  if (!engine::Templates::has(kWallPiece) || !parent) {
    engine::log::warn("MakeFence: no wall piece template or no /SCHOOL_ALL/Fence2 to lay it under");
    co_return;
  }
  for (const FenceRow& row : kSchoolFence) {
    for (int m = row.first; m <= row.last; ++m) {
      auto piece = newPiece(parent, engine::kIdentity);
      co_await engine::nextFrame();
      if (!piece) continue;
      piece->transform().setLocalPosition(row.at(m));
      piece->transform().setLocalRotation(engine::euler(0, row.yaw, 0));
      co_await engine::nextFrame();
    }
  }
}

void Main::setFence() {
  engine::SceneObject* parent = engine::find("/Fence2").get();
  const bool piece = engine::Templates::has(kWallPiece);
  engine::log::debug(std::string("setFence: parent ") + (parent ? parent->name() : "none") + ", wall piece " +
                    (piece ? kWallPiece : "none"));
  if (!parent || !piece) return;
  for (const FenceRow& row : kInstantFence)
    for (int k = row.first; k <= row.last; ++k)
      if (auto p = newPiece(parent, engine::euler(0, row.yaw, 0))) p->transform().setLocalPosition(row.at(k));
}
