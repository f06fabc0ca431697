// Item templates: everything the catalogue names, the foods the shops and the cafe make, the hats and
// the other head accessories, the burger parts, the trigger zones and the umbrellas. Each is a simple
// shape of its family with a collider: things people carry fall when let go, furniture stands still,
// zones are triggers. Templates the scene already makes more particularly ("Chair", the sea creatures)
// are kept.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "game/danger/attack.h"
#include "game/danger/ball2.h"
#include "game/danger/magic.h"
#include "game/danger/mime.h"
#include "game/danger/swing_weapons.h"
#include "game/danger/time_bomb.h"
#include "game/director/tables.h"
#include "game/items/item_catalogue.h"
#include "game/person/text_tables.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/buy.h"
#include "game/world/cart.h"
#include "game/world/fast_food.h"
#include "game/world/fire_works.h"
#include "game/world/medicine.h"
#include "game/world/suna.h"
#include "game/world/syringe.h"
#include "game/world/ticket.h"
#include "game/world/tray.h"

namespace scene {

namespace {

using engine::render::Primitive;

enum class Body {
  Loose,  // carried, thrown and dropped: a light dynamic body
  Fixed,  // furniture, parts laid on a tray, an open umbrella: kinematic
  Zone,   // a place to act in: a static trigger
};

struct Look {
  Primitive kind;
  Vec3 size;  // metres
  Vec4 colour;
  Body body = Body::Loose;
  float mass = 0.5f;
  int layer = engine::Layers::kDefault;
};

constexpr float kFlightReach = 0.3f;  // metres
constexpr float kRockReach = 0.3f;    // wider than the rock, so a fast throw is known before it bounces

// What is worn on the head or held overhead stays out of casts: a sight line between heads, a ground
// probe or a roof test never meets the person's own hat or umbrella.
constexpr int kWornLayer = engine::Layers::kIgnoreRaycast;

const Look kFood{Primitive::Sphere, Vec3(0.12f), {0.95f, 0.6f, 0.25f, 1}, Body::Loose, 0.3f};
const Look kTool{Primitive::Box, {0.06f, 0.06f, 0.8f}, {0.6f, 0.6f, 0.65f, 1}, Body::Loose, 1.5f};
const Look kGun{Primitive::Box, {0.08f, 0.18f, 0.6f}, {0.15f, 0.15f, 0.17f, 1}, Body::Loose, 3};
const Look kSmallThing{Primitive::Box, Vec3(0.15f), {0.8f, 0.3f, 0.2f, 1}, Body::Loose, 0.5f};
const Look kBall{Primitive::Sphere, Vec3(0.22f), {0.95f, 0.95f, 0.9f, 1}, Body::Loose, 0.4f};
const Look kTennisBall{Primitive::Sphere, Vec3(0.07f), {0.8f, 0.95f, 0.2f, 1}, Body::Loose, 0.06f};
const Look kStuffed{Primitive::Sphere, Vec3(0.35f), {0.85f, 0.7f, 0.55f, 1}, Body::Loose, 0.5f};
const Look kHat{Primitive::Cylinder, {0.24f, 0.12f, 0.24f}, {0.3f, 0.35f, 0.6f, 1}, Body::Loose, 0.2f, kWornLayer};
const Look kHelmet{Primitive::Sphere, {0.26f, 0.2f, 0.28f}, {0.3f, 0.4f, 0.25f, 1}, Body::Loose, 1, kWornLayer};
const Look kFaceWear{Primitive::Box, {0.18f, 0.1f, 0.04f}, {0.95f, 0.95f, 0.95f, 1}, Body::Loose, 0.1f, kWornLayer};
const Look kEars{Primitive::Box, {0.18f, 0.08f, 0.03f}, {0.95f, 0.8f, 0.85f, 1}, Body::Loose, 0.1f, kWornLayer};
const Look kCart{Primitive::Box, {0.6f, 0.9f, 0.9f}, {0.7f, 0.7f, 0.75f, 1}, Body::Loose, 8};
const Look kSeat{Primitive::Box, {0.5f, 0.45f, 0.5f}, {0.6f, 0.45f, 0.3f, 1}, Body::Fixed};
const Look kBench{Primitive::Box, {1.6f, 0.45f, 0.5f}, {0.75f, 0.3f, 0.25f, 1}, Body::Fixed};
const Look kFurniture{Primitive::Box, {1, 1.2f, 1}, {0.65f, 0.6f, 0.55f, 1}, Body::Fixed};
const Look kBag{Primitive::Box, {0.3f, 0.35f, 0.1f}, {0.2f, 0.2f, 0.3f, 1}, Body::Loose, 1};
const Look kTicket{Primitive::Box, {0.15f, 0.01f, 0.07f}, {0.95f, 0.9f, 0.5f, 1}, Body::Loose, 0.05f};
const Look kMoney{Primitive::Box, {0.12f, 0.05f, 0.06f}, {0.95f, 0.8f, 0.2f, 1}, Body::Loose, 0.5f};
const Look kBurgerPart{Primitive::Cylinder, {0.12f, 0.03f, 0.12f}, {0.85f, 0.55f, 0.3f, 1}, Body::Fixed};
const Look kStackedPart{kBurgerPart.kind, kBurgerPart.size, kBurgerPart.colour, Body::Loose, 0.1f};
const Look kTray{Primitive::Box, {0.45f, 0.03f, 0.35f}, {0.8f, 0.25f, 0.2f, 1}, Body::Loose, 0.5f};
const Look kZone{Primitive::Box, {3, 2, 3}, {0.5f, 0.45f, 0.35f, 1}, Body::Zone};
const Look kUmbrella{Primitive::Cylinder, {1, 0.06f, 1}, {0.25f, 0.45f, 0.85f, 1}, Body::Fixed, 0, kWornLayer};

// Looks other than the family's own, by name.
const std::unordered_map<std::string_view, Look>& particularLooks() {
  static const std::unordered_map<std::string_view, Look> looks = [] {
    std::unordered_map<std::string_view, Look> m;
    for (auto n : {"M4_Rifle", "Pistol", "RocketLauncher", "UZI", "Ak-47", "Shotgun", "Revolver", "flamegun", "Mk98",
                   "Spraycan"})
      m.emplace(n, kGun);
    for (auto n : {"Rock", "lowball", "Lighter", "TimeBomb", "BigTimeBomb", "syringe", "shield", "notepc", "WaterCan",
                   "tyawan", "feed", "Claymore", "toiletPaper", "Cards", "Earphone", "Dynamite", "trashcan", "teapot"})
      m.emplace(n, kSmallThing);
    for (auto n : {"sball", "bball", "vball", "snowball", "swimRing1", "swimRing2", "beachBall"}) m.emplace(n, kBall);
    for (auto n : {"TeddyBear", "Cat", "Bear", "Bunny"}) m.emplace(n, kStuffed);
    m.emplace("chair", Look{Primitive::Box, {0.45f, 0.8f, 0.45f}, {0.6f, 0.45f, 0.3f, 1}, Body::Loose, 4});
    for (auto n : {"MagicHat", "ArmyHat", "CapHat", "CowboyHat", "EarFlapsHat", "WinterHat", "PoliceCap", "XmasHat",
                   "Hat", "Hat2", "Hat3", "Tsuyu_hat", "crown", "hairpin", "SunHat", "Rin_hat", "witchCap", "nurseHat"})
      m.emplace(n, kHat);
    for (auto n : {"Helmet", "Soldier_helmet", "Headphone", "Headphone2", "Headphone3", "Headphone4", "Headphone5",
                   "Headphone6"})
      m.emplace(n, kHelmet);
    for (auto n :
         {"Anbumask", "Anbumask2", "healthMask", "healthMask2", "healthMask3", "scarf", "HairBand2", "Hairband",
          "bigRibbon", "ribbon", "ribbon 1", "ribbon 2", "ribbon 3", "ribbon 4", "ribbon 5", "ribbon 6"})
      m.emplace(n, kFaceWear);
    for (auto n : {"Neko01", "Neko02", "Neko03", "FoxEar", "tail"}) m.emplace(n, kEars);
    m.emplace("cart", kCart);
    for (auto n : {"chair01", "chair01_2", "pianoChair", "typingChair", "BarberChair", "swing", "swing2", "wait3"})
      m.emplace(n, kSeat);
    for (auto n : {"bench01_red", "loungeChair", "arbor_bench", "Bench"}) m.emplace(n, kBench);
    for (auto n : {"bag", "bag2", "bag3"}) m.emplace(n, kBag);
    for (auto n : {"HairTicket", "HairUndoTicket", "ClothTicket", "ClothUndoTicket"}) m.emplace(n, kTicket);
    for (auto n : {"Coin", "Dollar_bag", "Gold_bar"}) m.emplace(n, kMoney);
    m.emplace("FireWorks", kSmallThing);
    // On the zone layer, where the people's zone sensors meet them.
    for (auto n : {"Mine", "BigMine"})
      m.emplace(n, Look{kSmallThing.kind, kSmallThing.size, kSmallThing.colour, kSmallThing.body, kSmallThing.mass,
                        kZoneLayer});
    m.emplace("Ski", Look{Primitive::Box, {0.3f, 0.03f, 1.6f}, {0.9f, 0.2f, 0.2f, 1}, Body::Loose, 3});
    m.emplace("tray", kTray);
    return m;
  }();
  return looks;
}

engine::Ref<SceneObject> build(engine::Scene& scene, const std::string& name, const Look& look) {
  auto root = scene.create(name);
  const bool tall = look.kind == Primitive::Cylinder || look.kind == Primitive::Capsule;
  // The unit cylinder and capsule are 2 m tall.
  const Vec3 drawn = tall ? Vec3(look.size.x, look.size.y / 2, look.size.z) : look.size;
  shape(scene, "body", root.get(), look.kind, Vec3(0), drawn, paint("item/" + name, look.colour));
  if (look.kind == Primitive::Sphere && look.size.x == look.size.y && look.size.y == look.size.z) {
    root->addComponent<engine::SphereCollider>()->setRadius(look.size.x / 2);
  } else {
    root->addComponent<engine::BoxCollider>()->setSize(look.size);
  }
  if (look.body == Body::Zone) {
    root->getComponent<engine::Collider>()->setTrigger(true);
  } else {
    auto* body = root->addComponent<engine::RigidBody>();
    if (look.mass > 0) body->setMass(look.mass);  // a fixed item is carried, never weighed
    body->setKinematic(look.body == Body::Fixed);
  }
  setLayerDeep(*root, look.layer);
  return root;
}

bool isThrownToFly(const std::string& n) {
  return n == "sball" || n == "vball" || n == "bball" || n == "beachBall" || n == "tball" || n == "arrow" ||
         n == "ThrowingKnife";
}

// A flying ball, arrow or knife meets people by a trigger a little wider than its own collider, so it
// knows them before it bounces off.
void addFlightReach(engine::Scene& scene, SceneObject& ob) {
  auto* reach = marker(scene, "reach", &ob, Vec3(0))->addComponent<engine::SphereCollider>();
  reach->setRadius(kFlightReach);
  reach->setTrigger(true);
}

// The shopping cart: a basket trigger above its body that loads what falls in, the centre of the
// basket, and the handle's two grips (placed on the hands when it is taken).
void addCartParts(engine::Scene& scene, SceneObject& cart) {
  SceneObject* basket = marker(scene, "basket", &cart, Vec3(0, 0.55f, 0));
  auto* volume = basket->addComponent<engine::BoxCollider>();
  volume->setSize(Vec3(0.5f, 0.4f, 0.8f));
  volume->setTrigger(true);
  marker(scene, "RightGrip", &cart, Vec3(0.179f, 1.1f, -0.531f));
  marker(scene, "LeftGrip", &cart, Vec3(-0.183f, 1.1f, -0.537f));
  cart.addComponent<Cart>()->center = marker(scene, "center", &cart, Vec3(0, 0.5f, 0));
}

// What the player throws, serves or casts from the hand leaves it from its "gunFire" point.
bool launchedFromHand(const std::string& n) {
  return n == "sball" || n == "bball" || n == "vball" || n == "Racket" || n == "Wand" || n == "ThrowingKnife" ||
         n == "bow";
}

// A ridden board draws its track in the snow from its tail; the rider turns it on.
void addSkiTrail(engine::Scene& scene, SceneObject& board, float length) {
  auto* trail =
      marker(scene, "SkiTrail", &board, Vec3(0, 0, -length / 2))->addComponent<engine::render::TrailRenderer>();
  trail->setWidth(0.3f);
  trail->setTime(1.5f);
  trail->setEnabled(false);
}

// The parts some items work with.
void addParts(engine::Scene& scene, SceneObject& ob, const Look& look) {
  const std::string& n = ob.name();
  if (launchedFromHand(n)) marker(scene, "gunFire", &ob, Vec3(0, 0, look.size.z / 2));
  if (n == "Ski") addSkiTrail(scene, ob, look.size.z);
  if (isSwingWeaponName(n)) ob.addComponent<attack>();
  if (isThrownToFly(n)) addFlightReach(scene, ob);
  if (n == "Rock") {
    // A thrown rock strikes by a trigger of its own around its solid shape.
    auto* strike = ob.addComponent<engine::CapsuleCollider>();
    strike->setRadius(kRockReach);
    strike->setHeight(kRockReach * 2);
    strike->setTrigger(true);
    ob.addComponent<attack>();
  } else if (isThrownToFly(n) || n == "bow")
    ob.addComponent<ball2>();
  else if (n == "Wand")
    ob.addComponent<magic>();
  else if (n == "item")
    ob.addComponent<buy>();
  else if (n == "medicine")
    ob.addComponent<Medicine>();
  else if (n == "gravel")
    ob.addComponent<suna>();
  else if (n == "TimeBomb" || n == "BigTimeBomb")
    ob.addComponent<TimeBomb>();
  else if (n == "Mine" || n == "BigMine")
    ob.addComponent<Mime>();
  else if (n == "FireWorks")
    ob.addComponent<FireWorks>();
  else if (n == "syringe")
    ob.addComponent<Syringe>();
  else if (n == "ClothTicket")
    ob.addComponent<Ticket>();
  else if (n == "tray")
    ob.addComponent<tray>();
  else if (n == "cart")
    addCartParts(scene, ob);
  else if (n == "feed")
    addGoatFeedSensor(scene, ob);
  else
    equipGun(ob);
}

void addItem(const std::string& path, const std::string& name, const Look& family) {
  if (engine::Templates::has(path)) return;
  const auto& looks = particularLooks();
  const auto it = looks.find(name);
  const Look look = it == looks.end() ? family : it->second;
  engine::Templates::add(path, [name, look](engine::Scene& scene) {
    auto root = build(scene, name, look);
    addParts(scene, *root, look);
    return root;
  });
}

// A burger part the player stacks on the tray: it falls onto the tray and settles there.
void addStackedPart(const std::string& name) {
  engine::Templates::add("fastFood/" + name, [name](engine::Scene& scene) {
    auto root = build(scene, name, kStackedPart);
    root->addComponent<fastFood>();
    return root;
  });
}

void addFamily(const std::vector<std::string>& names, const Look& family, std::string_view folder = "") {
  for (const std::string& n : names) addItem(std::string(folder) + n, n, family);
}

}  // namespace

void registerItemTemplates() {
  // Catalogue names by themselves: shop goods and dropped things are made by their bare names.
  addFamily(item_catalogue::foods(), kFood);
  addFamily(item_catalogue::weapons(), kTool);
  // The burger parts of the object list ("fish" and "onion" by themselves are foods).
  const std::vector<std::string> burgerParts = {"drink", "fish",   "bun2",          "bun",          "cheese", "tomatoe",
                                                "salad", "pickle", "chopped_steak", "french_fries", "onion"};
  for (const std::string& n : burgerParts) addStackedPart(n);
  addFamily(burgerParts, kBurgerPart);
  addFamily(item_catalogue::items(), kFurniture);
  addFamily(item_catalogue::triggers(), kZone);

  addFamily(item_catalogue::foods(), kFood, "foods/");
  addFamily(person_tables::foods(), kFood, "foods/");
  addFamily({"cake", "Hambuger", "waffle", "ham", "apple", "banana", "icecream", "grape", "mushroom", "yogurt"}, kFood,
            "foods2/");
  addItem("fastFood/tray", "tray", kTray);
  // The fast-food counter's dishes, as its waitress serves them.
  addFamily({"burger", "cheese_burger", "double_burger", "double_cheese_burger", "fish_burger"}, kFood, "fastFood/");

  std::vector<std::string> hats = director_tables::hats();
  hats.push_back("witchCap");
  addFamily(hats, kHat, "hats/");
  // Accessories people are dressed in by their looks, and the Naoko staff's hair band.
  const std::vector<std::string> worn = {"nurseHat",  "healthMask",     "healthMask2", "healthMask3", "ribbon 5",
                                         "bigRibbon", "Soldier_helmet", "Headphone",   "FoxEar",      "Neko03"};
  addFamily(worn, kFaceWear);
  addFamily(worn, kFaceWear, "Velmora/");
  // The player's look items: the ribbons and the other headphones.
  addFamily({"ribbon", "ribbon 1", "ribbon 2", "ribbon 3", "ribbon 4", "ribbon 6"}, kFaceWear);
  addFamily({"Headphone2", "Headphone3", "Headphone4", "Headphone5", "Headphone6"}, kHelmet);
  addItem("hairband", "Hairband", kFaceWear);

  addItem("vball", "vball", kBall);
  addItem("tball", "tball", kTennisBall);  // a served tennis ball

  addItem("Umbrella", "Umbrella", kUmbrella);
  addItem("Umbrella2", "Umbrella2",
          Look{kUmbrella.kind, kUmbrella.size, {0.95f, 0.5f, 0.7f, 1}, Body::Fixed, 0, kWornLayer});
}

}  // namespace scene
