// The wetting accident's effect: a yellow trickle from the hips and the puddle it leaves, both gone
// once the person has had time to walk away.
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {
constexpr float kLasts = 30;  // seconds
const Vec4 kUrine(1, 0.9f, 0.3f, 0.7f);

engine::Ref<SceneObject> urine(engine::Scene& scene) {
  auto root = scene.create("Urine");
  auto down = scene.create("trickle", root.get());
  down->transform().setLocalRotation(engine::euler(180, 0, 0));  // emitters emit along their up
  auto* trickle = down->addComponent<engine::render::ParticleEmitter>();
  trickle->setRate(30);
  trickle->setColour(kUrine);
  trickle->setSpeed(0.3f);
  trickle->setSpread(15);
  trickle->setGravity(9.8f);
  trickle->setLife(0.5f);
  trickle->setSize(0.03f);
  // The puddle lies on the floor under the hips.
  shape(scene, "puddle", root.get(), engine::render::Primitive::Cylinder, Vec3(0, -0.9f, 0), Vec3(0.8f, 0.005f, 0.8f),
        paint("Urine", kUrine));
  scene.destroy(root.get(), kLasts);
  return root;
}
}  // namespace

void registerUrineTemplate() { engine::Templates::add("Urine", urine); }

}  // namespace scene
