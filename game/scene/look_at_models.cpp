// The figures that stand in the town for looks only: animated bodies with no person, each turning its
// head with LookAt.
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/look_at.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/bodies.h"

namespace scene {

namespace {

struct Figure {
  const char* name;
  const char* model;  // a body family of the standard rig, whose head bone is "Head"
  Vec3 at;
  float facing;  // degrees about the vertical
};

// The cafe's greeter by its door and a shop-window figure by the fast-food counter.
constexpr Figure kFigures[] = {
    {"CafeGreeter", "f02_h_noRag", Vec3(-103, 0, -37), 90},
    {"ShopWindowFigure", "m01_h_noRag", Vec3(-166, 0, -38), 180},
};

}  // namespace

void buildLookAtModels(engine::Scene& scene) {
  SceneObject* holder = marker(scene, "LookAtModels", nullptr, Vec3(0));
  for (const Figure& f : kFigures) {
    const BodySpec* spec = findBodySpec(f.model);
    if (!spec) continue;
    SceneObject* figure = marker(scene, f.name, holder, f.at, f.facing);
    buildBody(scene, *figure, *spec);
    setLayerDeep(*figure, kPersonLayer);
    // Only for looks: the nav mesh does not know them, so nobody must bump into them.
    for (engine::Collider* c : figure->getComponentsInChildren<engine::Collider>()) c->setTrigger(true);
    figure->addComponent<LookAt>()->head = engine::findDeepByName(figure, "Head");
  }
}

}  // namespace scene
