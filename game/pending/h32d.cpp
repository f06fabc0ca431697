// Stand-ins until the bullets are built: a "PoliceBullet" that only starts its life.
#include "engine/scene/scene.h"
#include "game/danger/police_bullet.h"

void PoliceBullet::onStart() {
  firstFlag = true;
  timer = 12;
}

namespace {

[[maybe_unused]] const bool registered = [] {
  engine::Templates::add("PoliceBullet", [](engine::Scene& scene) {
    auto root = scene.create("PoliceBullet");
    root->addComponent<PoliceBullet>();
    return root;
  });
  return true;
}();

}  // namespace
