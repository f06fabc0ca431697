// Templates the play start-up makes: the two school bags, the Ferris wheel's arms with their gondolas,
// the traffic cars and the sea creatures. Shapes are simple; the names are what the game reads.
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/car.h"
#include "game/world/fish.h"

namespace scene {

namespace {

using engine::render::Primitive;

engine::Ref<SceneObject> schoolBag(engine::Scene& scene, const char* name, const Vec4& colour) {
  auto root = scene.create(name);
  shape(scene, "body", root.get(), Primitive::Box, Vec3(0), Vec3(0.3f, 0.35f, 0.1f), paint(name, colour));
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  return root;
}

// One arm of the wheel: a spoke out to the rim, and the gondola hanging at its end.
constexpr float kWheelRadius = 8;
engine::Ref<SceneObject> wheelArm(engine::Scene& scene) {
  Material* steel = paint("WheelSteel", Vec4(0.85f, 0.85f, 0.9f, 1));
  auto root = scene.create("flame");
  shape(scene, "spoke", root.get(), Primitive::Box, Vec3(0, kWheelRadius / 2, 0), Vec3(0.15f, kWheelRadius, 0.15f),
        steel);
  SceneObject* gondola = marker(scene, "FerrisWheel", root.get(), Vec3(0, kWheelRadius, 0));
  shape(scene, "cabin", gondola, Primitive::Box, Vec3(0, -1.2f, 0), Vec3(1.6f, 1.8f, 1.6f),
        paint("GondolaPaint", Vec4(0.9f, 0.4f, 0.5f, 1)));
  return root;
}

engine::Ref<SceneObject> car(engine::Scene& scene, const char* name, const Vec4& colour) {
  auto root = scene.create(name);
  shape(scene, "body", root.get(), Primitive::Box, Vec3(0, 0.75f, 0), Vec3(1.8f, 1.5f, 4.2f), paint(name, colour));
  auto* trigger = root->addComponent<engine::BoxCollider>();
  trigger->setSize(Vec3(1.8f, 1.5f, 4.2f));
  trigger->setCentre(Vec3(0, 0.75f, 0));
  trigger->setTrigger(true);
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  root->addComponent<Car>();
  return root;
}

struct SeaCreature {
  const char* path;
  const char* name;
  Vec3 size;
  Vec4 colour;
};
const SeaCreature kSeaCreatures[] = {
    {"foods/Tuna", "Tuna", {0.4f, 0.4f, 1.4f}, {0.3f, 0.35f, 0.5f, 1}},
    {"foods/Shark", "Shark", {0.6f, 0.6f, 2.5f}, {0.5f, 0.55f, 0.6f, 1}},
    {"foods/Orca", "Orca", {1, 1, 3.5f}, {0.1f, 0.1f, 0.12f, 1}},
    {"foods/Dolphin", "Dolphin", {0.5f, 0.5f, 2}, {0.55f, 0.6f, 0.7f, 1}},
    {"foods/Turtle", "Turtle", {0.8f, 0.25f, 0.9f}, {0.3f, 0.45f, 0.25f, 1}},
};

}  // namespace

std::vector<std::string> directorItemTemplates() {
  std::vector<std::string> items(42);
  items[0] = "hairband";
  items[1] = "items/SchoolBag";
  items[2] = "items/SchoolBag2";
  items[5] = "acustic_guitar";  // the music club's instruments
  items[6] = "trumpet";
  items[10] = "Neko03";
  items[12] = "Soldier_helmet";
  // 13 to 38: what a house's first visit may turn up.
  const char* const homeFinds[] = {
      "Cola",     "water_bottle", "Cake",           "Donuts",  "Milk",   "Waffle",  "Onigiri",     "Cheese",    "apple",
      "banana",   "candy",        "choco",          "Beer",    "Broom",  "Lighter", "toiletPaper", "TeddyBear", "Cards",
      "Earphone", "Spraycan",     "acustic_guitar", "trumpet", "tyawan", "notepc",  "Racket",      "scarf"};
  int entry = 13;
  for (const char* find : homeFinds) items[entry++] = find;
  items[39] = "Coin";
  items[40] = "Dollar_bag";
  items[41] = "Gold_bar";
  return items;
}

void registerPopulationTemplates() {
  engine::Templates::add("items/SchoolBag",
                         [](engine::Scene& s) { return schoolBag(s, "SchoolBag", Vec4(0.15f, 0.15f, 0.2f, 1)); });
  engine::Templates::add("items/SchoolBag2",
                         [](engine::Scene& s) { return schoolBag(s, "SchoolBag2", Vec4(0.45f, 0.25f, 0.1f, 1)); });
  engine::Templates::add("flame", wheelArm);
  engine::Templates::add("Car", [](engine::Scene& s) { return car(s, "Car", Vec4(0.2f, 0.3f, 0.8f, 1)); });
  engine::Templates::add("Car2", [](engine::Scene& s) { return car(s, "Car2", Vec4(0.9f, 0.9f, 0.85f, 1)); });
  for (const SeaCreature& c : kSeaCreatures)
    engine::Templates::add(c.path, [c](engine::Scene& s) {
      auto root = s.create(c.name);
      shape(s, "body", root.get(), Primitive::Sphere, Vec3(0), c.size, paint(c.name, c.colour));
      // Solid, so that the player can ride one and pick one up; held still until one is dropped.
      root->addComponent<engine::BoxCollider>()->setSize(c.size);
      root->addComponent<engine::RigidBody>()->setKinematic(true);
      root->addComponent<fish>();
      return root;
    });
}

}  // namespace scene
