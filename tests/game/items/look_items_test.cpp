// The look items on the player: hairstyles and costumes re-dress it, accessories toggle and replace
// each other by name, and the advert's reward unlocks only the item the confirm window offered.
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

// The player is fixed to sex 0 and model 0, so that expected hair and costume numbers don't depend
// on how the world set it up. Tests choose items through setLockItems, as numbers, and look at the
// result by object name.
class LookItemsTest : public PersonWorld {
 protected:
  void makeWorld() override {
    PersonWorld::makeWorld();
    p = player();
    p->sex = 0;
    p->model = 0;
  }
  // Whether the player wears an object of exactly that name, once the frame's removals are done.
  bool wearing(const std::string& name) {
    // Taking something off removes the object only at the end of the frame, so without this step
    // an item just taken off would still be found. Each call therefore also advances the world.
    world->step();
    return engine::findDeepByName(&p->object(), name) != nullptr;
  }
  void wear(const std::string& path) { ASSERT_TRUE(p->wearNew(path)) << path; }
  // Presses the items in turn, each in a frame of its own.
  void press(std::initializer_list<int> items) {
    for (int b : items) {
      // A step after each choice lets its removals finish before the next choice looks at what is
      // worn.
      main->setLockItems(b);
      world->step();
    }
  }
  Character* p = nullptr;
};

TEST_F(LookItemsTest, EveryAccessoryTheItemsPutOnIsATemplate) {
  for (const char* path :
       {"Neko01",      "Neko02",         "Headphone",    "Headphone2",    "Headphone3", "Headphone4", "Headphone5",
        "Headphone6",  "hats/PoliceCap", "hats/XmasHat", "hats/witchCap", "scarf",      "ribbon",     "ribbon 1",
        "ribbon 2",    "ribbon 3",       "ribbon 4",     "ribbon 5",      "ribbon 6",   "healthMask", "healthMask2",
        "healthMask3", "nurseHat",       "bigRibbon",    "HairBand2",     "FoxEar"})
    EXPECT_TRUE(engine::Templates::has(path)) << path;
  struct Item {
    int index;
    const char* name;
  } items[] = {{0, "Hairband"}, {10, "Neko03"}, {12, "Soldier_helmet"}};
  // These three are reached by their index in gameItems, so the names guard against the list being
  // reordered. A new copy carries the "(Clone)" suffix.
  for (const Item& i : items) {
    auto made = engine::Templates::create(main->gameItems.at(i.index));
    ASSERT_TRUE(made) << i.index;
    EXPECT_EQ(made->name(), std::string(i.name) + "(Clone)");
    engine::destroy(made.get());
  }
}

// With a pair already on, choosing item 3 only takes it off and nekoMimi returns to 0; Neko02 does
// not go on in the same press. Item 38 then starts from bare ears and puts on Neko03.
TEST_F(LookItemsTest, CatEarsComeOffWhicheverPairIsChosenNext) {
  press({2});
  EXPECT_TRUE(wearing("Neko01"));
  EXPECT_EQ(p->nekoMimi, 1);
  press({3});
  EXPECT_FALSE(wearing("Neko01"));
  EXPECT_FALSE(wearing("Neko02"));
  EXPECT_EQ(p->nekoMimi, 0);
  press({38});
  EXPECT_TRUE(wearing("Neko03"));
  EXPECT_EQ(p->nekoMimi, 3);
}

TEST_F(LookItemsTest, TheHelmetReplacesEveryHatAndComesOffWhenChosenAgain) {
  // Two hats are worn at once, so removing just the first one found would fail here.
  wear("hats/PoliceCap");
  wear("hats/CowboyHat");
  press({23});
  EXPECT_FALSE(wearing("PoliceCap"));
  EXPECT_FALSE(wearing("CowboyHat"));
  EXPECT_TRUE(wearing("Soldier_helmet"));
  press({23});
  EXPECT_FALSE(wearing("Soldier_helmet"));
  // The police cap and the Christmas hat take the helmet off and come off when chosen again.
  wear(main->gameItems[12]);
  press({30});
  EXPECT_FALSE(wearing("Soldier_helmet"));
  EXPECT_TRUE(wearing("PoliceCap"));
  // The Christmas hat also replaces the police cap, so switching between hats takes one press and
  // not two.
  press({45});
  EXPECT_FALSE(wearing("PoliceCap"));
  EXPECT_TRUE(wearing("XmasHat"));
  press({45});
  EXPECT_FALSE(wearing("XmasHat"));
}

// Item 33 puts on "ribbon 2" and removes it if it is already worn. Item 31 puts "ribbon" on a bare
// head, but with "ribbon 3" worn it leaves no ribbon at all.
TEST_F(LookItemsTest, ChoosingTheWornRibbonTakesItOffAndAnotherReplacesIt) {
  struct Case {
    const char* worn;
    int item;
    const char* after;  // empty: no ribbon
  } cases[] = {{"ribbon 2", 33, ""},
               {"ribbon 5", 33, "ribbon 2"},
               {"ribbon 3", 31, ""},
               {"", 31, "ribbon"},
               {"ribbon", 37, "ribbon 6"}};
  const std::vector<std::string> ribbons = {"ribbon",   "ribbon 1", "ribbon 2", "ribbon 3",
                                            "ribbon 4", "ribbon 5", "ribbon 6"};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.worn) + " then " + std::to_string(k.item));
    if (*k.worn) wear(k.worn);
    world->step();
    press({k.item});
    // An empty expected name equals none of the list, so such a case requires every ribbon to be
    // gone.
    for (const std::string& r : ribbons) EXPECT_EQ(wearing(r), r == k.after) << r;
    if (*k.after) {
      ASSERT_TRUE(p->ribbonObj);
      EXPECT_EQ(p->ribbonObj->name(), k.after);
      // The same item chosen twice takes its ribbon off: in the second case 33 put on "ribbon 2",
      // so 33 clears it before "ribbon 3" is worn.
      main->setLockItems(k.item);  // off again for the next case
    }
    world->step();
  }
}

// The result depends on the pair. Item 46 with healthMask2 worn only clears the face and needs a
// second press to put on healthMask, while item 47 with healthMask worn swaps the two in one
// press.
TEST_F(LookItemsTest, AMaskReplacesTheOthersButChoosingTheWornOneOnlyTakesItOff) {
  wear("healthMask2");
  press({46});
  EXPECT_FALSE(wearing("healthMask"));
  EXPECT_FALSE(wearing("healthMask2"));
  press({46});
  EXPECT_TRUE(wearing("healthMask"));
  press({47});
  EXPECT_FALSE(wearing("healthMask"));
  EXPECT_TRUE(wearing("healthMask2"));
  press({48});
  EXPECT_TRUE(wearing("healthMask3"));
  EXPECT_FALSE(wearing("healthMask2"));
}

// Whichever model is chosen, the worn object is called "Headphone", so its name can't tell 16 from
// 18. The headphone field records the item number, and that is how a repeated choice is told from
// a change of model; 0 means none.
TEST_F(LookItemsTest, HeadphonesGoOnAsOneNameAndOffWhenChosenAgain) {
  press({16});
  EXPECT_TRUE(wearing("Headphone"));
  EXPECT_EQ(p->headphone, 16);
  press({18});
  EXPECT_TRUE(wearing("Headphone"));
  EXPECT_FALSE(wearing("Headphone3"));
  EXPECT_EQ(p->headphone, 18);
  press({18});
  EXPECT_FALSE(wearing("Headphone"));
  EXPECT_EQ(p->headphone, 0);
}

TEST_F(LookItemsTest, PlainAccessoriesToggle) {
  for (auto [item, name] : std::vector<std::pair<int, const char*>>{
           {24, "Hairband"}, {42, "scarf"}, {50, "nurseHat"}, {55, "HairBand2"}, {56, "FoxEar"}, {57, "witchCap"}}) {
    press({item});
    EXPECT_TRUE(wearing(name)) << item;
    press({item});
    EXPECT_FALSE(wearing(name)) << item;
  }
  press({51});
  EXPECT_TRUE(wearing("bigRibbon"));
  // The big ribbon shares ribbonObj with the ordinary ribbons, although it is chosen by an item
  // far from theirs.
  ASSERT_TRUE(p->ribbonObj);
  EXPECT_EQ(p->ribbonObj->name(), "bigRibbon");
}

// Item numbers are not hair or costume numbers: item 4 gives hair 17, and item 7 gives costume 16,
// which is also the index into costuneMaterials.
TEST_F(LookItemsTest, HairAndCostumeItemsRedressThePlayer) {
  press({4});
  EXPECT_EQ(p->hairNo, 17);
  EXPECT_EQ(nameOf(p->myHairObj), "Hair0021");  // the player's own variant
  press({66});
  EXPECT_EQ(p->hairNo, 44);
  press({7});
  EXPECT_EQ(p->cosNo, 16);
  EXPECT_EQ(p->skinRender->sharedMaterials()[0], main->costuneMaterials[16]);
  press({27});
  EXPECT_TRUE(p->isLongSkirt);
  EXPECT_EQ(p->cosNo, 25);
  press({52});
  EXPECT_EQ(p->cosNo, 41);
  // Costume 41 needs another body mesh as well as other clothes, so the renderer's variant is
  // checked too.
  EXPECT_EQ(p->skinRender->variant(), p->skinRender->variantIndex(main->badGirlMesh));
}

TEST_F(LookItemsTest, ItemsOutsideTheListDoNothing) {
  const int hair = p->hairNo, cosNo = p->cosNo;
  press({1, 71, 0});
  EXPECT_EQ(p->hairNo, hair);
  EXPECT_EQ(p->cosNo, cosNo);
  EXPECT_EQ(p->nekoMimi, 0);
}

TEST_F(LookItemsTest, TheAdvertsRewardUnlocksOnlyTheOfferedItemOnce) {
  // The game is paused beforehand so that the callback's unpausing can be seen.
  Main::pause = true;
  main->KakuninVAR = 24;
  main->SkinCallBack();  // nothing offered
  EXPECT_EQ(main->env1.lockItem[22], 0);
  EXPECT_TRUE(Main::pause);
  EXPECT_FALSE(wearing("Hairband"));

  main->pendingSkinRequest = true;
  main->SkinCallBack();
  // Lock entries start two below the item numbers: item 24 is entry 22.
  EXPECT_EQ(main->env1.lockItem[22], 1);
  EXPECT_FALSE(main->pendingSkinRequest);
  EXPECT_FALSE(Main::pause);
  ASSERT_TRUE(main->LockItems[22]);
  EXPECT_FALSE(main->LockItems[22]->enabled());
  EXPECT_TRUE(wearing("Hairband"));
  // Choosing a worn hairband would take it off, so finding it still there shows that the second
  // report did not choose the item again.
  main->SkinCallBack();  // a second report of the same advert
  EXPECT_TRUE(wearing("Hairband"));

  // With numbers outside the list the callback returns before changing anything: the pause and the
  // pending request both stay. Item 1 would otherwise give lock index 1 - 2 = -1.
  for (int outside : {1, 71, -5}) {
    main->pendingSkinRequest = true;
    main->KakuninVAR = outside;
    Main::pause = true;
    main->SkinCallBack();
    EXPECT_TRUE(Main::pause) << outside;
    EXPECT_TRUE(main->pendingSkinRequest);
  }
}

// Zero means "not one of these" in both lookups. The bare word "hat" is no hat, and fox ears do
// not count as cat ears.
TEST_F(LookItemsTest, HatAndCatEarNamesAreToldApart) {
  EXPECT_EQ(main->hatNo("ArmyHat"), 1);
  EXPECT_EQ(main->hatNo("Rin_hat"), 15);
  EXPECT_EQ(main->hatNo("hat"), 0);
  EXPECT_TRUE(main->isHat("crown"));
  EXPECT_FALSE(main->isHat("Neko01"));
  EXPECT_EQ(Main::nekoMimiNo("Neko03"), 3);
  EXPECT_EQ(Main::nekoMimiNo("Neko04"), 0);
  EXPECT_TRUE(Main::isNekoMimi("Neko02"));
  EXPECT_FALSE(Main::isNekoMimi("FoxEar"));
}

}  // namespace
}  // namespace test
