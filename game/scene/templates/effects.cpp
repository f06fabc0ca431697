// Short-lived effect objects made by the game at run time.
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/scene/templates/templates.h"
#include "game/world/point.h"

namespace scene {

void registerEffectTemplates() {
  // The floating text over a person: its text and colour are given right after it is made.
  engine::Templates::add("point", [](engine::Scene& scene) {
    auto root = scene.create("point");
    root->addComponent<engine::render::WorldText>()->setSize(0.18f);
    root->addComponent<point>();
    return root;
  });
}

}  // namespace scene
