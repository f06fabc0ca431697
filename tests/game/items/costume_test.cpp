// Dressing bodies: the body mesh and the two material slots by sex, body model and kind, the frozen
// and petrified overrides, the clamps stored back, the clothes tickets and the school uniform.
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/items/costume_tables.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

using engine::render::Material;
using engine::render::MeshRenderer;

// Every test dresses bodies through main->costumeEyeChange with a person's number, a costume, an
// eye colour and a last argument that is 0 throughout, then reads the result from the body's
// renderer.
class CostumeTest : public PersonWorld {
 protected:
  void makeWorld() override {
    PersonWorld::makeWorld();
    player();
  }
  // A started student on a body of that sex.
  Character& student(int sex, int model = 0) {
    // Sex 0 picks the female model and any other value the male one. The step lets the person
    // start, after which the tests can rely on skinRender.
    Character* c = makePerson(sex == 0 ? "f02_h_noRag" : "m01_h_noRag", kind::student, sex, model);
    world->step();
    EXPECT_TRUE(c && c->skinRender);
    return *c;
  }
  static std::vector<Material*> slots(const Character& c) { return c.skinRender->sharedMaterials(); }
  // One renderer carries all the body meshes as variants, so wearing a mesh means that its index
  // is the current variant.
  static bool wears(const Character& c, const std::string& mesh) {
    return c.skinRender->variant() == c.skinRender->variantIndex(mesh);
  }
  // at() throws on an index outside the list, so a wrong number in a test's table fails instead of
  // reading past the end.
  Material* C(int k) const { return main->costuneMaterials.at(k); }
  Material* F(int e) const { return main->faceMaterials.at(e); }
  static MeshRenderer* part(Character& c, const std::string& name) {
    return Main::FindDeep(&c.object(), name)->getComponent<MeshRenderer>();
  }
};

// The material number is not always the costume number: on model 0 costume 33 takes mesh 13 and
// material 34, with the face in slot 0, while costume 20 simply takes material 20. Model 1 has its
// own table, where costume 50 takes material 8.
TEST_F(CostumeTest, GirlsTakeTheMeshAndSlotsOfTheirModelsTables) {
  struct Case {
    int model, cosNo, mesh;
    bool faceFirst;
    int material;
  } cases[] = {{0, 0, 0, false, 0},   {0, 7, 7, true, 7},     {0, 12, 7, true, 12},   {0, 25, 10, false, 25},
               {0, 33, 13, true, 34}, {0, 36, 11, false, 37}, {0, 45, 11, false, 50}, {0, 47, 0, false, 52},
               {1, 1, 1, true, 1},    {1, 2, 2, false, 27},   {1, 11, 8, true, 1},    {1, 25, 10, true, 25},
               {1, 35, 11, true, 39}, {1, 39, 1, true, 43},   {1, 42, 7, false, 46},  {1, 50, 1, true, 8}};
  // The same body goes through all rows, switching model on the way, so each change must replace
  // the mesh and both slots completely.
  Character& c = student(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.model) + "/" + std::to_string(k.cosNo));
    c.model = k.model;
    main->costumeEyeChange(c.no, k.cosNo, 5, 0);
    const auto& meshes = k.model == 0 ? main->humanoidMeshes : main->humanoidMeshes2;
    EXPECT_TRUE(wears(c, meshes[k.mesh]));
    const std::vector<Material*> want =
        k.faceFirst ? std::vector<Material*>{F(5), C(k.material)} : std::vector<Material*>{C(k.material), F(5)};
    EXPECT_EQ(slots(c), want);
  }
}

// The meshes wear their slots in the order the costume tables fill them: the clothes show the
// costume and the eyes the eye colour, whichever slot each lands in.
TEST_F(CostumeTest, EveryGirlsCostumeShowsOnTheClothesAndTheEyeColourOnTheEyes) {
  Character& c = student(0);
  MeshRenderer* eye = part(c, "eye_Left");
  for (int model : {0, 1})
    for (int cosNo = 0; cosNo <= 50; ++cosNo) {
      // Costume 8 leaves model 1 as it was, so there would be no new material or eye colour to
      // compare.
      if (model == 1 && cosNo == 8) continue;
      SCOPED_TRACE(std::to_string(model) + "/" + std::to_string(cosNo));
      c.model = model;
      main->costumeEyeChange(c.no, cosNo, 9, 0);
      // Model 0 ends at costume 48, so 49 and 50 are expected to show the material of 48. Model 1
      // goes up to 50 and needs no clamp in this range.
      const int stored = model == 0 ? std::min(cosNo, 48) : cosNo;
      EXPECT_EQ(c.skinRender->drawnMaterial(), C(looks::girlCostume(model, stored).material));
      EXPECT_EQ(eye->drawnMaterial(), F(9));
    }
}

TEST_F(CostumeTest, CostumesBeyondTheModelsLimitAreStoredAsItsLast) {
  Character& c = student(0);
  // The field starts at the number asked for, so reading back 48 shows that the call itself stored
  // the corrected value. Model 1 turns 60 into 50, and a negative number becomes 0.
  c.cosNo = 49;
  main->costumeEyeChange(c.no, 49, 0, 0);
  EXPECT_EQ(c.cosNo, 48);
  EXPECT_EQ(slots(c)[0], C(53));
  c.model = 1;
  c.cosNo = 60;
  main->costumeEyeChange(c.no, 60, 0, 0);
  EXPECT_EQ(c.cosNo, 50);
  c.cosNo = -3;
  main->costumeEyeChange(c.no, -3, 0, 0);
  EXPECT_EQ(c.cosNo, 0);
}

TEST_F(CostumeTest, ModelOneKeepsItsLookForCostumeEight) {
  Character& c = student(0, 1);
  main->costumeEyeChange(c.no, 3, 2, 0);
  const std::vector<Material*> before = slots(c);
  const int mesh = c.skinRender->variant();
  // The eye colour changes from 2 to 7 as well, to show that the whole request is dropped and not
  // just the clothes.
  main->costumeEyeChange(c.no, 8, 7, 0);
  EXPECT_EQ(slots(c), before);
  EXPECT_EQ(c.skinRender->variant(), mesh);
}

TEST_F(CostumeTest, AManAskingForFifteenWearsElevenAndKeepsHisEyes) {
  Character& c = student(1);
  // A man's face material follows hairColor and not the eye argument. That is why asking for eyes
  // 2 and then 6 below gives the same face, number 3.
  c.hairColor = 3;
  c.cosNo = 15;
  main->costumeEyeChange(c.no, 15, 2, 0);
  EXPECT_EQ(c.cosNo, 11);
  // Costume 11 has the face in slot 0 and the clothes in slot 1, the reverse of costume 3 further
  // down.
  const std::vector<Material*> eleven{main->maleHairFace[3], main->maleCos[11]};
  EXPECT_EQ(slots(c), eleven);
  EXPECT_TRUE(wears(c, main->maleMesh[7]));
  main->costumeEyeChange(c.no, 15, 6, 0);
  EXPECT_EQ(slots(c), eleven);
  // Costumes 1 to 4 and 6 wear the costume in slot 0, each on its own mesh.
  main->costumeEyeChange(c.no, 3, 0, 0);
  EXPECT_EQ(slots(c), (std::vector<Material*>{main->maleCos[3], main->maleHairFace[3]}));
  EXPECT_TRUE(wears(c, main->maleMesh[3]));
  EXPECT_EQ(c.skinRender->drawnMaterial(), main->maleCos[3]);
  main->costumeEyeChange(c.no, 9, 0, 0);
  EXPECT_EQ(c.skinRender->drawnMaterial(), main->maleCos[9]);
}

TEST_F(CostumeTest, FrozenAndPetrifiedBodiesWearTheirMaterialInBothSlots) {
  Character& girl = student(0);
  Character& man = student(1);
  for (Character* c : {&girl, &man}) {
    c->isIced = true;
    c->isRocked = true;  // frozen wins
    main->costumeEyeChange(c->no, 7, 0, 0);
    EXPECT_EQ(slots(*c), (std::vector<Material*>{main->iced, main->iced}));
    c->isIced = false;
    // Both flags were set, so clearing only the first must bring out the petrified look that it
    // covered.
    main->costumeEyeChange(c->no, 7, 0, 0);
    EXPECT_EQ(slots(*c), (std::vector<Material*>{main->petrify, main->petrify}));
    c->isRocked = false;
    main->costumeEyeChange(c->no, 7, 0, 0);
    // The girl and the man end up in different materials here, so the check only asks that the
    // override is gone.
    EXPECT_NE(slots(*c)[0], main->petrify);
  }
}

TEST_F(CostumeTest, TheClosedContentGateKeepsCostumeFourOffStandardBodiesButClearsTheBlood) {
  Character& c = student(0);
  main->costumeEyeChange(c.no, 3, 0, 0);
  const std::vector<Material*> before = slots(c);
  Main::iOS = true;
  Main::unLockCount = 0;
  // If the gate were open, costume 4 would be put on and the checks below would fail for the wrong
  // reason, so the test stops here.
  ASSERT_FALSE(main->caniOS());
  c.bloody = 2;
  main->costumeEyeChange(c.no, 4, 0, 0);
  // The blood is cleared although the costume is refused, so the clearing must not depend on the
  // outcome of the gate.
  EXPECT_EQ(c.bloody, 0);
  EXPECT_EQ(slots(c), before);
  // Another costume still goes through with the gate closed, so the refusal belongs to costume 4
  // alone.
  main->costumeEyeChange(c.no, 5, 0, 0);
  EXPECT_EQ(slots(c)[0], C(5));
}

TEST_F(CostumeTest, TheLongSkirtStaysForCostumesFourteenToTwentyFive) {
  Character& c = student(0);
  c.isLongSkirt = true;
  main->costumeEyeChange(c.no, 20, 0, 0);
  // The long skirt replaces only the mesh: the material is still that of costume 20. Costume 30
  // lies outside the range, so it drops the flag and returns to the mesh from the table.
  EXPECT_TRUE(wears(c, main->humanoidMeshes[looks::kLongSkirtMesh]));
  EXPECT_EQ(slots(c)[0], C(20));
  EXPECT_TRUE(c.isLongSkirt);
  main->costumeEyeChange(c.no, 30, 0, 0);
  EXPECT_FALSE(c.isLongSkirt);
  EXPECT_TRUE(wears(c, main->humanoidMeshes[11]));
}

TEST_F(CostumeTest, TheBadBoyWearsHisOwnClothesOnHisOwnMesh) {
  Character& c = student(1);
  main->costumeEyeChange(c.no, 3, 0, 0);
  // He is dressed as an ordinary student first, which gives a known mesh. Asking for costume 9 as
  // the bad boy must then change neither this mesh nor his stored costume 3.
  const int mesh = c.skinRender->variant();
  c.type = kind::badBoy;
  c.hairColor = 2;
  c.cosNo = 3;
  main->costumeEyeChange(c.no, 9, 0, 0);
  EXPECT_EQ(slots(c), (std::vector<Material*>{main->maleCos[looks::kBadBoyCostume], main->maleHairFace[2]}));
  EXPECT_EQ(c.skinRender->variant(), mesh);
  EXPECT_EQ(c.cosNo, 3);
}

TEST_F(CostumeTest, ThePoliceAndTheOldZombieAreLeftAsTheyAre) {
  Character& c = student(1);
  main->costumeEyeChange(c.no, 3, 0, 0);
  const std::vector<Material*> before = slots(c);
  for (int k : {kind::vuruzu, kind::zombieMan, kind::zombieVuruzu}) {
    c.type = k;
    // Set again for each kind, since the previous round cleared it. These kinds skip the dressing
    // but not the cleaning.
    c.bloody = 1;
    main->costumeEyeChange(c.no, 6, 0, 0);
    EXPECT_EQ(slots(c), before) << k;
    EXPECT_EQ(c.bloody, 0);
  }
}

TEST_F(CostumeTest, TheMaidsDressTakesItsMaterialByCostume) {
  Character* maid = makePerson("Naoko_noRag", kind::naoko, 0, 2);
  world->step();
  ASSERT_TRUE(maid);
  main->costumeEyeChange(maid->no, 1, 0, 0);
  ASSERT_TRUE(maid->NaokoSkin);
  EXPECT_EQ(maid->NaokoSkin->object().name(), "Naoko_Maid");
  EXPECT_EQ(maid->NaokoSkin->material(), main->naokoMaterials[1]);
  // Costume 40 lies beyond the dress materials, so the last one in the list is used.
  main->costumeEyeChange(maid->no, 40, 0, 0);
  EXPECT_EQ(maid->NaokoSkin->material(), main->naokoMaterials.back());
}

// Ticket 1 gives costume 39 on model 0 but 36 on model 1, while ticket 7 gives 10 on both. Tickets
// 0 and 10, and a body of model 2, fall back to costume 0.
TEST_F(CostumeTest, ClothesTicketsGiveCostumesByModel) {
  struct Case {
    int ticket, model, cosNo;
  } cases[] = {{1, 0, 39}, {1, 1, 36}, {7, 0, 10}, {7, 1, 10}, {9, 0, 8}, {9, 1, 50}, {0, 0, 0}, {10, 1, 0}, {3, 2, 0}};
  for (const Case& k : cases)
    EXPECT_EQ(Main::getTicket2CosNo(k.ticket, k.model), k.cosNo) << k.ticket << "/" << k.model;
}

TEST_F(CostumeTest, TheUniformRedressSkipsThoseOutOfUniformUnlessForced) {
  Character& c = student(0);
  main->env1.uniform = 2;  // every girl in costume 30
  c.cosNo = 27;            // out of uniform
  Character& p = person(people::player);
  p.cosNo = 27;
  main->setupAllUniform();
  EXPECT_EQ(c.cosNo, 27);
  // Costume 1 counts as being in uniform, so the same call that passed over 27 now changes it to
  // 30.
  c.cosNo = 1;
  main->setupAllUniform();
  EXPECT_EQ(c.cosNo, 30);
  c.cosNo = 27;
  main->setupAllUniformForce();
  EXPECT_EQ(c.cosNo, 30);
  EXPECT_EQ(slots(c)[0], C(30));
  EXPECT_EQ(p.cosNo, 27);  // the player dresses itself
}

TEST_F(CostumeTest, ChangeElementsRedressesThePlayerWithItsOwnLooks) {
  Character& p = person(people::player);
  main->cc = &p;
  p.sex = 0;
  p.model = 0;
  p.cosNo = 31;
  // The redress runs as a routine over frames, so its result is read after two steps and not right
  // after starting it.
  main->startRoutine(main->ChangeElements(0));
  world->step();
  world->step();
  EXPECT_TRUE(wears(p, main->humanoidMeshes[12]));
  EXPECT_EQ(slots(p)[0], C(31));
}

}  // namespace
}  // namespace test
