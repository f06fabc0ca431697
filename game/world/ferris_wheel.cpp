// The Ferris wheel: twelve arms on the axle, each with a gondola the director's frame step keeps level.
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {

constexpr int kGondolas = 12;
constexpr float kArmStep = 360.0f / kGondolas;
const engine::Vec3 kArmOffset(0.027f, 0.117f, -2.25f);  // from the axle's centre to the arms' hub

}  // namespace

void Main::buildFerrisWheel() {
  kanranAxisAngle = 0;
  kanranAxis = engine::find("/KanranSha/hasira/axis");
  kanranGondra.assign(kGondolas, {});
  if (!kanranAxis) {
    engine::log::warn("Ferris wheel: no axle /KanranSha/hasira/axis; no gondolas");
    return;
  }
  for (int i = 0; i < kGondolas; ++i) {
    auto arm = engine::Templates::create("flame", engine::Vec3(0), engine::kIdentity, kanranAxis.get());
    if (!arm) continue;
    arm->transform().setLocalPosition(kArmOffset);
    arm->transform().setLocalRotation(engine::euler(0, 0, kArmStep * i));
    kanranGondra[i] = FindDeep(arm.get(), "FerrisWheel");
    // Turned back by the arm's angle, so it hangs level.
    if (kanranGondra[i]) kanranGondra[i]->transform().setLocalRotation(engine::euler(0, 0, -kArmStep * i));
  }
}
