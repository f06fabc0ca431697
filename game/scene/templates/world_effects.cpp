// What the director's world effects make: blood pools and the blood paint, window shards, the blast
// of a dynamite stick, the rain, snow and lightning around the player with the shaders snow puts on
// the scenery, the fireworks' rockets and the stone fence's wall piece.
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/shader.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/blood.h"
#include "game/world/fire_works.h"
#include "game/world/lightning.h"

namespace scene {

namespace {

using engine::render::Primitive;

// The pool sets its own flat scale on its first frame; the disc and the trigger are made for that
// scale: 1 m across, the trigger reaching half a metre up so that a sweeping broom's head meets it.
engine::Ref<SceneObject> bloodPool(engine::Scene& scene) {
  auto root = scene.create("Blood");
  shape(scene, "pool", root.get(), Primitive::Cylinder, Vec3(0), Vec3(1), paint("BloodPool", Vec4(0.45f, 0, 0, 1)));
  auto* trigger = root->addComponent<engine::BoxCollider>();
  trigger->setSize(Vec3(1, 500, 1));
  trigger->setCentre(Vec3(0, 250, 0));
  trigger->setTrigger(true);
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  root->addComponent<Blood>();
  return root;
}

engine::Ref<SceneObject> glassShard(engine::Scene& scene) {
  auto root = scene.create("GlassBreak");
  shape(scene, "pane", root.get(), Primitive::Box, Vec3(0), Vec3(1), paint("GlassShard", Vec4(0.75f, 0.9f, 1, 0.5f)));
  root->addComponent<engine::BoxCollider>()->setSize(Vec3(1));
  root->addComponent<engine::RigidBody>()->setMass(0.2f);
  return root;
}

engine::Ref<SceneObject> blastEffect(engine::Scene& scene, const char* name, const Vec4& colour, float rate) {
  auto root = scene.create(name);
  Material* m = paint(name, colour);
  m->setUnlit(true);
  shape(scene, "ball", root.get(), Primitive::Sphere, Vec3(0), Vec3(0.5f), m);
  auto* puffs = root->addComponent<engine::render::ParticleEmitter>();
  puffs->setRate(rate);
  puffs->setLife(1.5f);
  return root;
}

struct Fall {
  const char* name;
  float height, rate, spread, speed, gravity, size;
  Vec4 colour;
  engine::render::ParticleShape shape;
};

// One falling layer, emitting downwards from above the player; the weather starts it.
void addFall(engine::Scene& scene, SceneObject* parent, const Fall& f) {
  auto o = scene.create(f.name, parent);
  o->transform().setLocalPosition(Vec3(0, f.height, 0));
  o->transform().setLocalRotation(engine::euler(180, 0, 0));
  auto* fall = o->addComponent<engine::render::ParticleEmitter>();
  fall->setRate(f.rate);
  fall->setLife(f.height / f.speed + 0.5f);
  fall->setSpeed(f.speed);
  fall->setSpread(f.spread);
  fall->setGravity(f.gravity);
  fall->setColour(f.colour);
  fall->setSize(f.size);
  fall->setShape(f.shape);
  fall->stop();
}

// Weather over the player: a near and a far layer.
engine::Ref<SceneObject> weather(engine::Scene& scene, const char* name, const Fall& inner, const Fall& outer) {
  auto root = scene.create(name);
  addFall(scene, root.get(), inner);
  addFall(scene, root.get(), outer);
  return root;
}

const Vec4 kRain(0.7f, 0.75f, 0.85f, 0.6f);
const Vec4 kSnow(1, 1, 1, 0.9f);
constexpr auto kStreak = engine::render::ParticleShape::Streak;
constexpr auto kFlake = engine::render::ParticleShape::Flake;

// Bolts now and then around the player that flash the sky and the scene.
engine::Ref<SceneObject> lightning(engine::Scene& scene) {
  auto root = scene.create("Lightning Parent Mobile");
  auto bolt = scene.create("Bolt", root.get());
  auto* line = bolt->addComponent<engine::render::LineRenderer>();
  line->setWidth(0.6f);
  line->setColours(Vec4(1, 1, 1, 1), Vec4(0.8f, 0.85f, 1, 0.9f));
  root->addComponent<Lightning>();
  return root;
}

// A rocket bursting 25 m over its launch spot: a trail going up and a ball of sparks in its colour.
engine::Ref<SceneObject> rocket(engine::Scene& scene, const char* name, const Vec4& colour, float speed) {
  auto root = scene.create(name);
  auto* trail = root->addComponent<engine::render::ParticleEmitter>();
  trail->setRate(0);
  trail->setLife(1);
  trail->setSpeed(25);
  trail->setSpread(2);
  trail->setColour(Vec4(1, 0.9f, 0.6f, 1));
  trail->setSize(0.2f);
  auto star = scene.create("Burst", root.get());
  star->transform().setLocalPosition(Vec3(0, 25, 0));
  auto* sparks = star->addComponent<engine::render::ParticleEmitter>();
  sparks->setRate(0);
  sparks->setLife(1.6f);
  sparks->setSpeed(speed);
  sparks->setSpread(180);
  sparks->setGravity(1.5f);
  sparks->setColour(colour);
  sparks->setSize(0.35f);
  root->addComponent<FireWorksBurst>()->sparks = 120;
  return root;
}

engine::Ref<SceneObject> stoneWall(engine::Scene& scene) {
  auto root = scene.create("StoneFence_Wall_LOD2");
  box(scene, "wall", root.get(), Vec3(0, 0.75f, 0), Vec3(0.4f, 1.5f, 3),
      paint("StoneFence", Vec4(0.55f, 0.54f, 0.5f, 1)), Solid::Blocker);
  return root;
}

}  // namespace

void registerWorldEffectTemplates() {
  engine::Templates::add("Rain Storm Parent Mobile", [](engine::Scene& s) {
    return weather(s, "Rain Storm Parent Mobile", {"RainInner", 6, 200, 20, 8, 9.8f, 0.02f, kRain, kStreak},
                   {"RainOuter", 10, 300, 60, 8, 9.8f, 0.02f, kRain, kStreak});
  });
  engine::Templates::add("Snow Blizzard Parent Mobile", [](engine::Scene& s) {
    return weather(s, "Snow Blizzard Parent Mobile", {"SnowInner", 6, 150, 30, 1.5f, 0.3f, 0.08f, kSnow, kFlake},
                   {"SnowOuter", 10, 250, 70, 1.5f, 0.3f, 0.08f, kSnow, kFlake});
  });
  engine::Templates::add("Lightning Parent Mobile", lightning);
  // Snow covers the scenery by each material's "_Snow"; the plain shader gives it back.
  engine::render::Shaders::create("Mobile/Diffuse");
  engine::render::Shaders::create("Custom/Snow2")->setCover("_Snow", Vec4(0.96f, 0.97f, 1, 1));
  const struct {
    const char* name;
    Vec4 colour;
    float speed;
  } rockets[] = {{"Eff_FireWorks_00_oneShot", Vec4(1, 0.3f, 0.3f, 1), 9},
                 {"Eff_FireWorks_01_oneShot", Vec4(0.4f, 1, 0.4f, 1), 8},
                 {"Eff_FireWorks_02_oneShot", Vec4(0.5f, 0.6f, 1, 1), 10},
                 {"Eff_FireWorks_26_oneShot", Vec4(1, 0.85f, 0.3f, 1), 12},
                 {"Eff_FireWorks_27_oneShot", Vec4(1, 0.5f, 1, 1), 7}};
  for (const auto& r : rockets)
    engine::Templates::add(std::string("FireWorks/") + r.name,
                           [r](engine::Scene& s) { return rocket(s, r.name, r.colour, r.speed); });
  engine::Templates::add("StoneFence_Wall_LOD2", stoneWall);
  paint("BloodDecal", Vec4(0.5f, 0, 0, 0.9f));
  engine::Templates::add("Blood", bloodPool);
  engine::Templates::add("GlassBreak", glassShard);
  engine::Templates::add("Smoke",
                         [](engine::Scene& s) { return blastEffect(s, "Smoke", Vec4(0.4f, 0.4f, 0.4f, 0.6f), 30); });
  engine::Templates::add("Explosion",
                         [](engine::Scene& s) { return blastEffect(s, "Explosion", Vec4(1, 0.55f, 0.1f, 0.8f), 60); });
}

}  // namespace scene
