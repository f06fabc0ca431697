// The player's own hair colour in the "HairColor" window, and the outline setting over the look
// materials.
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/vocab/people.h"
#include "game/vocab/windows.h"
#include "tests/game/person/person_world.h"
#include "tests/support/shared_state.h"

namespace test {
namespace {

using engine::Vec4;
using engine::render::Material;

// Drives the colour window the way the game does: the player is dressed through setupHair, then
// buttons are pressed by number. The edited values sit in main, the stored ones in main->env1, and
// main->mat1 is the player's own material copy.
class HairColourTest : public PersonWorld {
 protected:
  void makeWorld() override {
    PersonWorld::makeWorld();
    player();
  }
  // Writes the look into the player's record and dresses from it, so record and hair agree. Colour
  // 2 is the default, which is why several tests compare against entry 2 of the material tables.
  Character& girl(int hairNo, int colour = 2) {
    Character& p = person(people::player);
    p.sex = 0;
    p.model = 0;
    p.hairNo = hairNo;
    p.hairColor = colour;
    main->setupHair(p.no, p.hairNo, p.rev, p.hairColor, p.eyeColor, p.megane, p.cosNo);
    return p;
  }
  void click(int b) { main->onButtonClick(window::hairColor, b); }
  void clicks(int b, int times) {
    for (int i = 0; i < times; ++i) click(b);
  }
  // Gives "missing" when the object is not found, so a closed window shows up as a failed
  // comparison and not as a null access.
  std::string caption(const char* name) {
    auto* o = world->find(std::string("/Canvas/HairColor/") + name);
    return o ? o->getComponent<engine::ui::Text>()->text() : "missing";
  }
  bool shown(const char* window) { return world->find(std::string("/Canvas/") + window) != nullptr; }
};

TEST_F(HairColourTest, ButtonsStepAndClampWithMarkedUpCaptions) {
  Character& p = girl(2);  // the player's style 2: the plain binding
  main->SetActive(main->canvas.get(), "HairColor", true);
  main->hairColorEditShow();
  // Taken by value before any click, so a later change to the shared material would show against
  // it.
  const Vec4 table = main->hairMaterials[2]->colour();
  EXPECT_FLOAT_EQ(main->colorRed, table.r);
  main->colorRed = 0.9f;
  // Each click moves a channel by 0.05. From 0.9, 25 clicks would reach 2.15, so the value must
  // stop at 1.
  clicks(2, 25);
  EXPECT_FLOAT_EQ(main->colorRed, 1);
  EXPECT_EQ(caption("Text"), "<color=red>红色</color>:  1.00");
  EXPECT_TRUE(world->find("/Canvas/HairColor/Text")->getComponent<engine::ui::Text>()->richText);
  main->colorGreen = 0.1f;
  // Three steps down from 0.1 would give -0.05; the caption must read 0.00, without a minus sign.
  clicks(3, 3);
  EXPECT_EQ(caption("Text2"), "<color=green>绿色</color>: 0.00");
  main->ScolorBlue = 0.5f;
  click(14);
  EXPECT_EQ(caption("Text7"), "<color=blue>蓝色</color>: 0.55");
  // The preview is on the player's own copy; the shared colour stays for everyone else.
  EXPECT_FLOAT_EQ(p.myHair->material()->colour().r, 1);
  EXPECT_EQ(p.myHair->material(), main->mat1);
  EXPECT_EQ(main->hairMaterials[2]->colour(), table);
  // The S channels go to the material's second colour property, leaving the main colour alone.
  EXPECT_FLOAT_EQ(main->mat1->getColor("_SColor").b, 0.55f);
}

TEST_F(HairColourTest, SavedColourSurvivesARestartAndEveryDressing) {
  girl(18);
  main->SetActive(main->canvas.get(), "HairColor", true);
  main->hairColorEditShow();
  main->colorRed = 0.2f;
  main->colorGreen = 0.4f;
  main->colorBlue = 0.6f;
  // One step takes red from 0.2 to 0.25, and button 7 then stores all channels and returns to the
  // top menu.
  click(2);
  click(7);
  EXPECT_FALSE(shown("HairColor"));
  EXPECT_TRUE(shown("TopMenu"));
  EXPECT_FLOAT_EQ(main->env1.hairR, 0.25f);

  dropWorld();
  restartStores();
  buildWorld(1);
  player();
  EXPECT_FLOAT_EQ(main->env1.hairR, 0.25f);
  // The character must be fetched and dressed again, since the world it belonged to was dropped.
  Character& p = girl(18);
  // On style 18 the coloured renderer is myHair2, not myHair.
  ASSERT_TRUE(p.myHair2);
  EXPECT_FLOAT_EQ(p.myHair2->material()->colour().g, 0.4f);
  // Dressing someone else puts it back on the player as well.
  main->setupHair(0, 5, false, 3, 0, 0, 0);
  EXPECT_FLOAT_EQ(p.myHair2->material()->colour().b, 0.6f);
}

TEST_F(HairColourTest, ResetShowsTheTableColourAgainAndCancelKeepsNothing) {
  Character& p = girl(5, 4);
  main->hairColorEditShow();
  click(1);
  // Saving first gives the reset something to undo: a stored colour and a material of the player's
  // own.
  click(7);
  ASSERT_NE(p.myHair->material(), main->hairMaterials[4]);
  click(15);
  // -1 marks a channel with no stored colour; 0 could not, as it is a valid channel value.
  EXPECT_EQ(main->env1.hairR, -1);
  EXPECT_EQ(main->env1.ShairB, -1);
  EXPECT_EQ(main->mat1, nullptr);
  EXPECT_EQ(p.myHair->material(), main->hairMaterials[4]);
  EXPECT_FALSE(shown("HairColor"));

  // With no stored colour, dressing leaves the table colour; cancelling stores nothing.
  main->hairColorEditShow();
  click(6);
  click(8);
  EXPECT_EQ(main->env1.hairR, -1);
  girl(5, 4);
  EXPECT_EQ(p.myHair->material(), main->hairMaterials[4]);
}

TEST_F(HairColourTest, InnerLayeredHairTakesTheColourOnBothLayers) {
  Character& p = girl(10);
  const Vec4 shared = main->NakahairMaterials[2]->colour();
  main->env1.hairR = 0.3f;
  main->env1.hairG = main->env1.hairB = 0.1f;
  main->env1.ShairR = main->env1.ShairG = main->env1.ShairB = 0.05f;
  // Applies the stored colours without the window having been opened.
  main->hairColorEditSetup();
  const auto layers = p.myHair->sharedMaterials();
  ASSERT_EQ(layers.size(), 2u);
  for (Material* m : layers) {
    EXPECT_FLOAT_EQ(m->colour().r, 0.3f);
    EXPECT_FLOAT_EQ(m->getColor("_SColor").r, 0.05f);
  }
  EXPECT_NE(layers[0], main->NakahairMaterials[2]);  // the player's own copies
  EXPECT_EQ(main->NakahairMaterials[2]->colour(), shared);
  click(2);
  // The materials are read again after the click: 0.3 plus one step is 0.35, on both layers.
  for (Material* m : p.myHair->sharedMaterials()) EXPECT_FLOAT_EQ(m->colour().r, 0.35f);
}

TEST_F(HairColourTest, OutlineSettingSwitchesEveryLookMaterialAndThePlayersOwnHair) {
  Character& p = girl(18);
  main->hairColorEditShow();  // the player's hair now wears its own copy
  // The repeated true checks that applying the setting twice gives the same shaders as once; false
  // then checks the way back.
  for (bool on : {true, true, false}) {
    main->env1.outline = on;
    main->setOutline();
    const std::string hair = on ? "Toony Colors Free/Outline" : "Toony Colors Free/Regular";
    for (const auto* table : {&main->hairMaterials, &main->hair04, &main->hair11, &main->NakahairMaterials})
      for (Material* m : *table) EXPECT_EQ(m->shader()->name(), hair);
    for (Material* m : main->faceMaterials) EXPECT_EQ(m->shader()->name(), on ? "Toon/FaceOutline" : "Toon/Face");
    for (Material* m : main->maleHairFace)
      EXPECT_EQ(m->shader()->name(), on ? "Toon/HairEyeDecalOutline" : "Toon/HairEyeDecal");
    // This copy is in none of the tables looped over above, so setOutline has to reach it through
    // the player.
    EXPECT_EQ(p.myHair2->material()->shader()->name(), hair);
    EXPECT_EQ(p.myHair2->material()->shader()->outlined(), on);
  }
  for (Material* m : main->maleHair02) EXPECT_EQ(m->shader(), nullptr);  // kept as it was
}

}  // namespace
}  // namespace test
