// The town's animals: the pets about the park, the town cat at the player's home, and the farm goat
// in its fenced pasture with feed by the gate; and the animal models and goat feed as templates.
// Shapes are simple; the names, the animator parameters and the clips are what the game reads.
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/director/object_names.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/animal.h"
#include "game/world/cat.h"
#include "game/world/esa.h"
#include "game/world/goat.h"

namespace scene {

namespace {

using engine::AnimatorController;
using engine::Condition;
using engine::ConditionMode;
using engine::ParameterType;
using engine::render::Primitive;

// A controller that walks and runs by two booleans, and does one more thing (eat, mew, bite) on a
// trigger or while a boolean is set.
std::shared_ptr<const AnimatorController> gaits(const char* name, const char* walk, const char* run, const char* action,
                                                ParameterType actionType) {
  auto c = std::make_shared<AnimatorController>(name);
  c->addParameter(walk, ParameterType::Bool);
  c->addParameter(run, ParameterType::Bool);
  c->addParameter(action, actionType);
  c->addState(0, "idle");
  c->addState(0, "walk");
  c->addState(0, "run");
  c->addState(0, action, {.loop = actionType != ParameterType::Trigger});
  c->addTransition(0, "idle", "walk", {{walk, ConditionMode::If}});
  c->addTransition(0, "idle", "run", {{run, ConditionMode::If}});
  c->addTransition(0, "walk", "run", {{run, ConditionMode::If}});
  c->addTransition(0, "run", "walk", {{walk, ConditionMode::If}});
  c->addTransition(0, "walk", "idle", {{walk, ConditionMode::IfNot}});
  c->addTransition(0, "run", "idle", {{run, ConditionMode::IfNot}});
  c->addAnyStateTransition(0, action, {{action, ConditionMode::If}}, {.canTransitionToSelf = false});
  if (actionType == ParameterType::Trigger) c->addTransition(0, action, "idle", {}, {.hasExitTime = true});
  else
    c->addTransition(0, action, "idle", {{action, ConditionMode::IfNot}});
  return c;
}

// A model played by clip names alone.
std::shared_ptr<const AnimatorController> clips(const char* name, std::initializer_list<const char*> names) {
  auto c = std::make_shared<AnimatorController>(name);
  for (const char* clip : names) c->addState(0, clip);
  return c;
}

struct Model {
  Vec3 body;  // size, metres
  Vec4 colour;
};

// A four-legged animal's body and head, standing on its object's origin and facing +z.
void fourLegged(engine::Scene& scene, SceneObject* root, const Model& m, const char* bodyName = "body") {
  Material* coat = paint(std::string("animal/") + root->name(), m.colour);
  shape(scene, bodyName, root, Primitive::Box, Vec3(0, m.body.y, 0), m.body, coat);
  shape(scene, "head", root, Primitive::Sphere, Vec3(0, m.body.y * 1.4f, m.body.z * 0.6f), Vec3(m.body.x * 0.9f), coat);
}

const Model kCat{{0.2f, 0.18f, 0.4f}, {0.9f, 0.6f, 0.3f, 1}};
const Model kGoat{{0.35f, 0.4f, 0.8f}, {0.92f, 0.9f, 0.85f, 1}};
const Model kDog{{0.3f, 0.28f, 0.6f}, {0.55f, 0.4f, 0.25f, 1}};

engine::Ref<SceneObject> model(engine::Scene& scene, const char* name, const Model& m,
                               std::shared_ptr<const AnimatorController> controller) {
  auto root = scene.create(name);
  fourLegged(scene, root.get(), m);
  root->addComponent<engine::Animator>()->setController(std::move(controller));
  return root;
}

// What walks by itself among people: a trigger the player's pick-up sensor meets, moved by the game.
void touchable(SceneObject& animal, float radius) {
  auto* reach = animal.addComponent<engine::SphereCollider>();
  reach->setRadius(radius);
  reach->setCentre(Vec3(0, radius, 0));
  reach->setTrigger(true);
  animal.addComponent<engine::RigidBody>()->setKinematic(true);
}

struct Pet {
  Vec3 at;
  int kind;
};
// Scene roots named "animal", about the park north of the main road.
const Pet kPets[] = {
    {{-48, 0, -19}, animal::catKind},
    {{-44, 0, -16}, animal::goatKind},
    {{-42, 0, -20}, animal::dogKind},
};

void buildPets(engine::Scene& scene) {
  for (const Pet& p : kPets) {
    SceneObject* pet = marker(scene, "animal", nullptr, p.at);
    touchable(*pet, 0.4f);
    pet->addComponent<engine::NavAgent>()->setEnabled(false);
    pet->addComponent<engine::AudioSource>();
    pet->addComponent<animal>()->type = p.kind;
  }
}

const Vec3 kTownCat{-40, 0, -68};  // by the player's home way point

void buildTownCat(engine::Scene& scene) {
  SceneObject* c = scene.create("cat", kTownCat).get();
  fourLegged(scene, c, kCat, "cu_cat_mesh");
  touchable(*c, 0.25f);
  c->addComponent<engine::Animator>()->setController(gaits("cat", "Walk", "Run", "Cry", ParameterType::Trigger));
  c->addComponent<engine::NavAgent>()->setEnabled(false);
  c->addComponent<engine::AudioSource>();
  c->addComponent<cat>();
}

// The pasture east of the avenue's houses, fenced all round but for a gate in the south side.
constexpr float kPastureX0 = -40, kPastureX1 = -18, kPastureZ0 = -125, kPastureZ1 = -100;
constexpr float kGateX = -29, kFenceHeight = 1.2f;
constexpr float kSensorReach = 4;  // metres around the goat it notices feed within
const Vec3 kGoatSpot{-29, 0, -112};
const Vec3 kFeedSpots[] = {{-27, 0.1f, -128}, {-31, 0.1f, -128}};  // outside the gate

void buildPasture(engine::Scene& scene) {
  SceneObject* farm = scene.create("Farm").get();
  walls(scene, "fence", farm, kPastureX0, kPastureZ0, kPastureX1, kPastureZ1, 0, kFenceHeight,
        {.south = {{kGateX, 2.4f}}}, paint("FenceWood", Vec4(0.55f, 0.4f, 0.25f, 1)));

  SceneObject* g = scene.create("goat", kGoatSpot).get();
  fourLegged(scene, g, kGoat);
  auto* body = g->addComponent<engine::BoxCollider>();
  body->setSize(kGoat.body + Vec3(0, kGoat.body.y, 0));
  body->setCentre(Vec3(0, kGoat.body.y, 0));
  g->addComponent<engine::RigidBody>()->setKinematic(true);
  g->addComponent<engine::Animator>()->setController(
      clips("goat", {"Idle_1.001", "Arm_goat|walk", "eat", "hit", "die"}));
  g->addComponent<Goat>();
  SceneObject* sensor = marker(scene, "esaSensor", g, Vec3(0));
  auto* reach = sensor->addComponent<engine::SphereCollider>();
  reach->setRadius(kSensorReach);
  reach->setTrigger(true);
  sensor->addComponent<esa>();

  for (const Vec3& at : kFeedSpots) removeCloneSuffix(engine::Templates::create("feed", at).get());
}

}  // namespace

void registerAnimalTemplates() {
  engine::Templates::add("animal/cat", [](engine::Scene& s) {
    return model(s, "cat", kCat, gaits("animal/cat", "Walk", "Run", "Eat", ParameterType::Trigger));
  });
  engine::Templates::add("animal/goat", [](engine::Scene& s) {
    return model(s, "goat", kGoat, clips("animal/goat", {"Idle_1.001", "walk", "run", "eat"}));
  });
  engine::Templates::add("animal/dog", [](engine::Scene& s) {
    return model(s, "dog", kDog, gaits("animal/dog", "IsWalking", "IsRunning", "Bite", ParameterType::Bool));
  });
}

void addGoatFeedSensor(engine::Scene& scene, SceneObject& feed) {
  auto* sensed = marker(scene, "esa", &feed, Vec3(0))->addComponent<engine::SphereCollider>();
  sensed->setRadius(0.1f);
  sensed->setTrigger(true);
}

void buildAnimals(engine::Scene& scene) {
  buildPets(scene);
  buildTownCat(scene);
  buildPasture(scene);
}

}  // namespace scene
