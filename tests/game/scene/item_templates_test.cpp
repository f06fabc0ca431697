/*
 * Makes items from their templates by path and checks the name, collider, rigid body and behaviour
 * components that each copy carries. Every test goes through the fixture's make(), which strips
 * the clone suffix so that names can be compared with the catalogue's. One test also places copies
 * in the world and casts a line through them, to tell what blocks sight from what does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/attack.h"
#include "game/danger/ball2.h"
#include "game/danger/magic.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/director/object_names.h"
#include "game/items/item_catalogue.h"
#include "game/world/buy.h"
#include "game/world/chair.h"
#include "game/world/fire_works.h"
#include "game/world/medicine.h"
#include "game/world/suna.h"
#include "game/world/syringe.h"
#include "tests/support/world_test.h"

namespace {

class ItemTemplates : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }

  // The copy of the template, named as the game names it.
  engine::Ref<engine::SceneObject> make(const std::string& path) {
    // An unknown path gives a null reference, which make() passes on. Tests that run through long
    // lists assert on it first, while the short component checks dereference it directly.
    auto ob = engine::Templates::create(path);
    if (ob) removeCloneSuffix(ob.get());
    return ob;
  }
};

TEST_F(ItemTemplates, EveryCatalogueNameIsMadeByItsNameWithACollider) {
  for (const auto* list :
       {&item_catalogue::foods(), &item_catalogue::weapons(), &item_catalogue::items(), &item_catalogue::triggers()})
    for (const std::string& name : *list) {
      SCOPED_TRACE(name);
      auto ob = make(name);
      ASSERT_TRUE(ob);
      // Holds only because make() has removed the suffix; a raw copy would be called name(Clone).
      EXPECT_EQ(ob->name(), name);
      EXPECT_NE(ob->getComponent<engine::Collider>(), nullptr);
    }
}

TEST_F(ItemTemplates, FamiliesByTheirFolders) {
  const Main& director = *main;
  // The folder is part of the path but not of the object's name, so both are kept: foods2/cake has
  // to give an object called cake.
  std::vector<std::pair<std::string, std::string>> paths;  // path, object name
  // These come from a person's own list, which need not match the catalogue's foods added next.
  for (const std::string& food : person(0).foods) paths.emplace_back("foods/" + food, food);
  for (const std::string& food : item_catalogue::foods()) paths.emplace_back("foods/" + food, food);
  for (const char* food :
       {"cake", "Hambuger", "waffle", "ham", "apple", "banana", "icecream", "grape", "mushroom", "yogurt"})
    paths.emplace_back(std::string("foods2/") + food, food);
  for (const char* part : {"tray", "drink", "fish", "bun2", "bun", "cheese", "tomatoe", "salad", "pickle",
                           "chopped_steak", "french_fries", "onion"})
    paths.emplace_back(std::string("fastFood/") + part, part);
  for (const std::string& hat : director.hats) paths.emplace_back("hats/" + hat, hat);
  paths.emplace_back("hats/witchCap", "witchCap");
  for (const char* worn : {"Soldier_helmet", "nurseHat", "ribbon 5", "healthMask", "healthMask2"}) {
    // Each of these has to be found both in its folder and by its bare name, and gives the same
    // object name either way.
    paths.emplace_back(std::string("Velmora/") + worn, worn);
    paths.emplace_back(worn, worn);
  }
  for (const char* name : {"Neko01", "Neko02", "Neko03", "Helmet", "Umbrella", "Umbrella2"})
    paths.emplace_back(name, name);
  // The one pair here whose path and object name differ by more than a folder: the template is
  // lower case, the object is not.
  paths.emplace_back("hairband", "Hairband");
  for (const auto& [path, name] : paths) {
    SCOPED_TRACE(path);
    auto ob = make(path);
    ASSERT_TRUE(ob);
    EXPECT_EQ(ob->name(), name);
    EXPECT_NE(ob->getComponent<engine::Collider>(), nullptr);
  }
}

TEST_F(ItemTemplates, ItemsCarryThePartsTheyWorkWith) {
  EXPECT_TRUE(make("item")->getComponent<buy>());
  EXPECT_TRUE(make("medicine")->getComponent<Medicine>());
  // The same name under foods/ is a path of its own and has to carry the component too.
  EXPECT_TRUE(make("foods/medicine")->getComponent<Medicine>());
  EXPECT_TRUE(make("Chair")->getComponent<chair>());
  EXPECT_TRUE(make("TimeBomb")->getComponent<TimeBomb>());
  EXPECT_TRUE(make("BigTimeBomb")->getComponent<TimeBomb>());
  EXPECT_TRUE(make("Mine")->getComponent<Mime>());
  EXPECT_TRUE(make("BigMine")->getComponent<Mime>());
  EXPECT_TRUE(make("FireWorks")->getComponent<FireWorks>());
  EXPECT_TRUE(make("syringe")->getComponent<Syringe>());
  auto pile = make("gravel");
  EXPECT_TRUE(pile->getComponent<suna>());
  // The pile is a trigger without a rigid body, so it neither blocks anybody nor falls.
  EXPECT_TRUE(pile->getComponent<engine::Collider>()->isTrigger());
  EXPECT_FALSE(pile->getComponent<engine::RigidBody>());
  // Carried things fall when let go, and so does a burger part stacked on the tray until it settles;
  // furniture stands still.
  EXPECT_FALSE(make("Cola")->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_FALSE(make("hats/CapHat")->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_TRUE(make("Bench")->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_FALSE(make("fastFood/bun")->getComponent<engine::RigidBody>()->isKinematic());
}

TEST_F(ItemTemplates, WornThingsStayOutOfSightLinesAndRoofTests) {
  // Each row pairs a template with whether it should stop a line cast against the default layer.
  // Worn things must let it through, or a hat or umbrella would count as a wall or a roof over its
  // wearer.
  struct Row {
    const char* path;
    bool blocks;
  };
  const Row table[] = {{"hats/CapHat", false},
                       {"Velmora/Soldier_helmet", false},
                       {"Velmora/healthMask", false},
                       {"Neko02", false},
                       {"hairband", false},
                       {"Umbrella", false},
                       {"Umbrella2", false},
                       {"Sword", true},
                       {"Cola", true},
                       {"Bench", true}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.path);
    auto ob = make(row.path);
    ASSERT_TRUE(ob);
    const engine::Vec3 at(300, 40, 300);
    ob->transform().setPosition(at);
    // The line runs straight down through the object, from height 42 to 38, and tests the default
    // layer alone. A collider on another layer is therefore passed over, even though the object
    // has one.
    const bool hit = engine::Physics::lineCast(at + engine::Vec3(0, 2, 0), at - engine::Vec3(0, 2, 0),
                                               1 << engine::Layers::kDefault);
    EXPECT_EQ(hit, row.blocks);
    // The next row puts its object at the same point, where one left behind could be hit in its
    // place.
    engine::destroy(ob.get());
  }
}

}  // namespace

TEST_F(ItemTemplates, StrikingAndThrownThingsCarryTheirBehaviours) {
  // Lower-case chair is a path of its own beside Chair, which is checked for the chair component
  // above.
  for (const char* name : {"Bat", "Sword", "TeddyBear", "chair", "Rock"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(make(name)->getComponent<attack>());
  }
  // Asks for the capsule itself, so a rock with another shape of collider would not do.
  EXPECT_TRUE(make("Rock")->getComponent<engine::CapsuleCollider>()->isTrigger());
  for (const char* name : {"sball", "vball", "bball", "tball", "arrow", "ThrowingKnife", "bow"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(make(name)->getComponent<ball2>());
  }
  // The arrow needs a body as well as its ball2 component.
  EXPECT_TRUE(make("arrow")->getComponent<engine::RigidBody>());
  EXPECT_TRUE(make("Wand")->getComponent<magic>());
  auto spell = make("Effect23");
  ASSERT_TRUE(spell);
  EXPECT_TRUE(spell->getComponent<magic>());
  // The spell's collider has to be a trigger, so it overlaps what it meets instead of pushing
  // against it.
  EXPECT_TRUE(spell->getComponent<engine::Collider>()->isTrigger());
}
