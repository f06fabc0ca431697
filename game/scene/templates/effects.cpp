// Short-lived effect objects made by the game at run time.
#include "engine/physics/colliders.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/danger/magic.h"
#include "game/danger/spray_fire.h"
#include "game/scene/authoring.h"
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
  // The fire on a burning body: orange flames going up from the torso.
  engine::Templates::add("Eff_Fire_Fix", [](engine::Scene& scene) {
    auto root = scene.create("Eff_Fire_Fix");
    auto* flames = root->addComponent<engine::render::ParticleEmitter>();
    flames->setRate(60);
    flames->setLife(0.6f);
    flames->setSpeed(1.2f);
    flames->setSpread(25);
    flames->setSize(0.08f);
    flames->setColour(engine::Vec4(1, 0.45f, 0.1f, 0.9f));
    return root;
  });
  // A fire the spray can lights on the ground: flames a little taller than a burning body's.
  engine::Templates::add("fire", [](engine::Scene& scene) {
    auto root = scene.create("fire");
    auto* flames = root->addComponent<engine::render::ParticleEmitter>();
    flames->setRate(90);
    flames->setLife(0.9f);
    flames->setSpeed(1.6f);
    flames->setSpread(20);
    flames->setSize(0.15f);
    flames->setColour(engine::Vec4(1, 0.4f, 0.05f, 0.9f));
    root->addComponent<SprayFire>();
    return root;
  });
  // The wand's spell: a glowing ball that drifts along its facing and touches people by its trigger.
  engine::Templates::add("Effect23", [](engine::Scene& scene) {
    auto root = scene.create("Effect23");
    Material* glow = paint("Effect23", Vec4(0.7f, 0.4f, 1, 0.8f));
    glow->setUnlit(true);
    shape(scene, "glow", root.get(), engine::render::Primitive::Sphere, Vec3(0), Vec3(0.3f), glow);
    auto* reach = root->addComponent<engine::SphereCollider>();
    reach->setRadius(0.3f);
    reach->setTrigger(true);
    root->addComponent<magic>();
    return root;
  });
  // The glow round the player while the wand casts: green sparks rising about the body.
  engine::Templates::add("VenomSpell", [](engine::Scene& scene) {
    auto root = scene.create("VenomSpell");
    auto* sparks = root->addComponent<engine::render::ParticleEmitter>();
    sparks->setRate(40);
    sparks->setLife(0.8f);
    sparks->setSpeed(0.8f);
    sparks->setSpread(40);
    sparks->setSize(0.05f);
    sparks->setColour(Vec4(0.4f, 1, 0.3f, 0.8f));
    return root;
  });
  // A burst of blood where a blow lands; the damage code removes it after a few seconds.
  engine::Templates::add("Eff_Blood_1", [](engine::Scene& scene) {
    auto root = scene.create("Eff_Blood_1");
    auto* spray = root->addComponent<engine::render::ParticleEmitter>();
    spray->setRate(0);
    spray->setColour(Vec4(0.6f, 0, 0, 1));
    spray->setSpeed(2);
    spray->setSpread(60);
    spray->setGravity(9.8f);
    spray->setLife(0.8f);
    spray->emit(40);
    return root;
  });
}

}  // namespace scene
