// Dressing heads: the hair and glasses templates, the clamps by sex, the player's own styles, the
// renderer bindings and colours by style, mirroring, eyes, and the kinds left alone.
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/items/hair_tables.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

using engine::render::Material;

class HairTest : public PersonWorld {
 protected:
  void makeWorld() override {
    PersonWorld::makeWorld();
    player();
  }
  // Person n as a body of that sex and model, dressed with the given look.
  Character& dress(int n, int sex, int hairNo, int hairColor = 0, bool rev = false, int megane = 0, int model = 0) {
    Character& c = person(n);
    c.sex = sex;
    c.model = model;
    main->setupHair(n, hairNo, rev, hairColor, c.eyeColor, megane, c.cosNo);
    return c;
  }
  static std::string nameOf(const engine::Ref<engine::render::MeshRenderer>& r) { return r ? r->object().name() : ""; }
  static std::string nameOf(const engine::Ref<engine::SceneObject>& o) { return o ? o->name() : ""; }
  engine::SceneObject* head(int n) { return Main::FindDeep(&object(n), "Head"); }
  // How many objects under the head carry that name; destroyed ones go at the end of the frame.
  int countUnderHead(int n, const std::string& name) {
    world->step();
    int count = 0;
    for (auto* child : head(n)->children()) count += child->name() == name;
    return count;
  }
};

TEST_F(HairTest, EveryHairAndGlassesPathIsATemplate) {
  for (int n = 1; n <= looks::kFemaleHairMax; ++n)
    EXPECT_TRUE(engine::Templates::has(looks::femaleHairTemplate(n))) << n;
  for (int n = 0; n <= looks::kMaleHairMax; ++n) EXPECT_TRUE(engine::Templates::has(looks::maleHair(n).path)) << n;
  for (int g = 1; g <= looks::kGlassesMax; ++g) EXPECT_TRUE(engine::Templates::has(looks::glassesTemplate(g))) << g;
  EXPECT_EQ(looks::femaleHairTemplate(1), "hairs/Hair001");
  EXPECT_EQ(looks::femaleHairTemplate(48), "hairs/Hair0048");
  EXPECT_EQ(looks::glassesTemplate(1), "hairs/megane");
  EXPECT_EQ(looks::glassesTemplate(5), "hairs/megane5");
  // The child-bound styles have their "Hair" child, the three-part style its "Hair2".
  for (int n : {18, 19, 20, 29, 31, 32, 40, 48}) {
    auto made = engine::Templates::create(looks::femaleHairTemplate(n));
    ASSERT_TRUE(made);
    EXPECT_NE(made->child("Hair"), nullptr) << n;
    engine::destroy(made.get());
  }
  auto three = engine::Templates::create("hairs/Hair0031");
  EXPECT_NE(three->child("Hair2"), nullptr);
}

TEST_F(HairTest, HairNumbersAreClampedBySexAndThePlayerWearsItsOwnStyles) {
  const struct {
    int no, sex, asked;
    const char* object;
  } cases[] = {
      {0, 0, 0, "Hair001"},
      {0, 0, 60, "Hair0048"},
      {0, 0, 15, "Hair0015"},
      {0, 0, 17, "Hair0017"},
      {people::player, 0, 1, "Hair0018"},
      {people::player, 0, 15, "Hair0020"},
      {people::player, 0, 17, "Hair0021"},
      {people::player, 0, 2, "Hair002"},
      {0, 1, 9, "m04_hair"},
      {0, 1, -3, "m01_hair"},
      {0, 1, 3, "m03_hair"},
  };
  for (const auto& k : cases) {
    person(k.no).hairNo = 33;
    Character& c = dress(k.no, k.sex, k.asked);
    const std::string bound = c.myHairObj ? nameOf(c.myHairObj) : nameOf(c.myHair);
    EXPECT_EQ(bound, k.object) << "person " << k.no << " sex " << k.sex << " hair " << k.asked;
    EXPECT_EQ(c.hairNo, 33);  // the numbers asked for are the caller's to store
  }
}

TEST_F(HairTest, StylesBindTheirRenderersAsTheirMakeUpSays) {
  const struct {
    int sex, hair;
    const char *myHair, *myHair2, *myHair3, *myHairObj;
  } cases[] = {
      {0, 5, "Hair005", "", "", ""},
      {0, 17, "Hair0017", "", "", "Hair0017"},
      {0, 18, "Hair0018", "Hair", "", "Hair0018"},
      {0, 22, "", "Hair", "", "Hair0022"},
      {0, 31, "Hair0031", "Hair", "Hair2", "Hair0031"},
      {0, 33, "Hair0033", "Hair", "", "Hair0033"},
      {1, 2, "", "Hair", "", "Hair0018"},  // a man's hair 2 is the girls' style 18
      {1, 4, "m04_hair", "", "", ""},
  };
  for (const auto& k : cases) {
    Character& c = dress(0, k.sex, k.hair);
    EXPECT_EQ(nameOf(c.myHair), k.myHair) << k.hair;
    EXPECT_EQ(nameOf(c.myHair2), k.myHair2) << k.hair;
    EXPECT_EQ(nameOf(c.myHair3), k.myHair3) << k.hair;
    EXPECT_EQ(nameOf(c.myHairObj), k.myHairObj) << k.hair;
    engine::SceneObject* top = c.myHairObj ? c.myHairObj.get() : &c.myHair->object();
    EXPECT_EQ(top->transform().parent(), &head(0)->transform()) << k.hair;
  }
}

TEST_F(HairTest, ColoursComeFromEachStylesTable) {
  const int colour = 7;
  Character& c = dress(0, 0, 5, colour);
  EXPECT_EQ(c.myHair->material(), main->hairMaterials[colour]);
  dress(0, 0, 26, colour);
  EXPECT_EQ(c.myHair2->material(), main->hair03[colour]);
  dress(0, 0, 16, colour);
  EXPECT_EQ(c.myHair->material(), main->hair01[colour]);
  dress(0, 0, 31, colour);
  for (auto* r : {c.myHair.get(), c.myHair2.get(), c.myHair3.get()})
    EXPECT_EQ(r->material(), main->hairMaterials[colour]);
  // The inner-layered styles: the inner table first, the outer second, past its end at its last colour.
  main->NakahairMaterials.resize(3);
  dress(0, 0, 10, colour);
  const auto slots = c.myHair->sharedMaterials();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0], main->NakahairMaterials[2]);
  EXPECT_EQ(slots[1], main->hairMaterials[2]);
  // Its mesh has a part for each layer, so both colours show.
  ASSERT_EQ(c.myHair->mesh()->subMeshes().size(), 2u);
  EXPECT_EQ(c.myHair->subMeshMaterial(0), main->NakahairMaterials[2]);
  EXPECT_EQ(c.myHair->subMeshMaterial(1), main->hairMaterials[2]);
  // These styles keep their template's colour whatever colour is asked for.
  for (int style : {19, 39, 40, 48}) {
    Material* own = nullptr;
    for (int asked : {0, 12}) {
      dress(0, 0, style, asked);
      if (!own) own = c.myHair2->material();
      EXPECT_EQ(c.myHair2->material(), own) << style;
      EXPECT_EQ(own->name(), "hairs/Hair00" + std::to_string(style));
    }
  }
  // A man's colour is clamped to his five.
  dress(0, 1, 0, 9);
  EXPECT_EQ(c.myHair->material(), main->maleHairFace[4]);
}

TEST_F(HairTest, MirroringFlipsOneAxisOnceAndOnlyGirlsHair) {
  Character& c = dress(0, 0, 3, 0, true);
  EXPECT_LT(c.myHair->object().transform().localScale().z, 0);
  EXPECT_GT(c.myHair->object().transform().localScale().x, 0);
  dress(0, 0, 3, 0, true);  // a fresh object, mirrored once again
  EXPECT_LT(c.myHair->object().transform().localScale().z, 0);
  dress(0, 0, 20, 0, true);  // mirrored on its "Hair" child, along x
  EXPECT_LT(c.myHair2->object().transform().localScale().x, 0);
  EXPECT_GT(c.myHairObj->transform().localScale().x, 0);
  dress(0, 0, 20, 0, false);
  EXPECT_GT(c.myHair2->object().transform().localScale().x, 0);
  dress(0, 1, 1, 0, true);
  EXPECT_GT(c.myHair->object().transform().localScale().x, 0);
}

TEST_F(HairTest, GlassesAreClampedAndRebuiltWithoutStrays) {
  Character& c = dress(0, 0, 5, 0, false, 7);
  EXPECT_EQ(nameOf(c.myMegane), "megane5");
  dress(0, 0, 5, 0, false, 1);
  dress(0, 0, 5, 0, false, 1);
  EXPECT_EQ(nameOf(c.myMegane), "megane");
  EXPECT_EQ(countUnderHead(0, "megane"), 1);
  EXPECT_EQ(countUnderHead(0, "megane5"), 0);
  EXPECT_EQ(countUnderHead(0, "Hair005"), 1);
  dress(0, 0, 5, 0, false, -1);
  EXPECT_EQ(c.myMegane, nullptr);
  EXPECT_EQ(countUnderHead(0, "megane"), 0);
  // Glasses on the head's glasses place for a girl of the standard bodies.
  dress(0, 0, 5, 0, false, 2);
  EXPECT_NEAR(c.myMegane->object().transform().localPosition().y, -1.19f, 1e-4f);
}

TEST_F(HairTest, OwnRigBodiesPlaceHairAnew) {
  Character& c = dress(0, 0, 35, 0, false, 0, 2);
  const auto& t = c.myHairObj->transform();
  EXPECT_NEAR(t.localPosition().x, 1.35f, 1e-4f);
  EXPECT_NEAR(t.localScale().x, 0.9f, 1e-4f);
  dress(0, 0, 41);  // body 0: hair 41 a little wider and longer
  EXPECT_NEAR(c.myHairObj->transform().localScale().z, 1.2f, 1e-4f);
}

TEST_F(HairTest, TheKindsWithOwnHeadsAreLeftAlone) {
  Character& c = person(0);
  engine::render::MeshRenderer* hair = c.myHair.get();
  engine::render::MeshRenderer* glasses = c.myMegane.get();
  c.type = kind::badBoy;
  c.cosNo = 3;
  main->setupHair(0, 7, false, 0, 0, 2, 6);
  EXPECT_EQ(c.myHair.get(), hair);
  EXPECT_EQ(c.myMegane.get(), glasses);
  // Only the body is dressed, in his own clothes; the costume number stays the caller's.
  EXPECT_EQ(c.skinRender->sharedMaterials()[0], main->maleCos[12]);
  EXPECT_EQ(c.cosNo, 3);
  c.type = kind::divaz;
  main->setupHair(0, 7, false, 0, 0, 2, 9);
  EXPECT_EQ(c.cosNo, 3);
  EXPECT_EQ(c.myHair.get(), hair);
  EXPECT_EQ(countUnderHead(0, "Hair007"), 0);
}

TEST_F(HairTest, NegativeCostumeIsStoredAsNoneAndGirlsEyesTakeTheirColour) {
  Character& c = person(0);
  c.sex = 0;
  c.cosNo = 5;
  main->setupHair(0, 5, false, 0, 20, 0, -4);
  EXPECT_EQ(c.cosNo, 0);
  // The eye colour is clamped for dressing, not stored: the eyes wear the face slot.
  auto* eye = Main::FindDeep(head(0), "eye_Left")->getComponent<engine::render::MeshRenderer>();
  EXPECT_EQ(eye->drawnMaterial(), main->faceMaterials[12]);
  main->setupHair(0, 5, false, 0, 3, 0, 0);
  EXPECT_EQ(eye->drawnMaterial(), main->faceMaterials[3]);
}

}  // namespace
}  // namespace test
