/*
 * Checks where AcceEquip puts an accessory, going by the object's name and the wearer's kind,
 * model, sex, height and hair number. Each test sets those fields on one of two characters, equips
 * a freshly made object through wear() and compares its bone, position, angles or scale with a
 * table row. The fields have to be set before wear(), because the placement is worked out during
 * that call. Expected values written as sums show a base place plus the shift a boy or a height
 * adds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::Vec3;

// The two characters stand for the two sets of places: the standard head and the second head.
// Tests change their fields freely, as each test runs on a fresh fixture.
class HeadAccessories : public test::PersonWorld {
 protected:
  // A standard-rig girl of height 1 and a Naoko, both bound.
  void makeWorld() override {
    // A fatal assertion leaves only the function it is in, so without this wrapper the setup would
    // go on after the base world had failed.
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    standard = makePerson("f02_h_noRag", kind::student, 0, 0);
    naoko = makePerson("Naoko_noRag", kind::naoko, 0, 2);
    world->step();
    // The tests use head and neck bones without checking them, so a missing one has to stop the
    // setup here.
    ASSERT_TRUE(standard && standard->playerHead && standard->playerNeck);
    ASSERT_TRUE(naoko && naoko->playerHead && naoko->playerNeck);
    // Height 1 is the neutral value at which the tables hold with no height shift.
    standard->height = naoko->height = 1;
  }

  // Makes a new object for each call, so rows do not disturb each other even though earlier
  // accessories stay on the bone. The rigid body is added before AcceEquip, which makes it
  // kinematic. Callers use the plain pointer after the local handle is gone, so they rely on the
  // scene keeping the object.
  engine::SceneObject* wear(Character& c, const std::string& name) {
    auto ob = world->scene.create(name);
    ob->addComponent<engine::BoxCollider>();
    ob->addComponent<engine::RigidBody>()->setMass(1);
    c.AcceEquip(ob.get());
    return ob.get();
  }

  // Compares axis by axis, so a failure names the axis that is off.
  static void expectNear(const Vec3& got, const Vec3& want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "axis " << i;
  }
  // On the bone at the position and angles given.
  static void expectPlaced(const engine::SceneObject* ob, const engine::SceneObject* bone, const Vec3& position,
                           const Vec3& angles) {
    ASSERT_TRUE(ob);
    EXPECT_EQ(ob->parent(), bone);
    expectNear(ob->transform().localPosition(), position);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 270 and -90 degrees, for instance, may come out with opposite signs. The dot
    // product is the cosine of half the angle between the two, so the tolerance of 1e-5 lets
    // through about half a degree.
    const float same = std::abs(glm::dot(ob->transform().localRotation(), engine::euler(angles)));
    EXPECT_NEAR(same, 1, 1e-5f) << "angles differ";
  }

  Character* standard = nullptr;
  Character* naoko = nullptr;
};

// One accessory with its expected place, local to the bone it hangs on, and its angles in degrees.
struct Row {
  const char* name;
  Vec3 position;
  Vec3 angles;
};

// Names that share a place, such as the masks, Hat and Hat2 or the Neko ears, each have their own
// row, so a name dropped from its group is noticed.
TEST_F(HeadAccessories, EveryStandardHeadRowOnAGirl) {
  const Row table[] = {
      {"SunHat", {0.004f, 0.0075f, 0.0168f}, {-180, 180, -180}},
      {"hairpin", {-0.0852f, 0.1299f, 0.0755f}, {0, 0, 0}},
      {"crown", {0.001f, 0.19f, 0.043f}, {-82.87f, -13.79f, 12.857f}},
      {"witchCap", {0.018f, 0.118f, -0.015f}, {-1.624f, -126.85f, 5.134f}},
      {"FoxEar", {0, -1.346f, 0.004f}, {0, 0, 0}},
      {"bigRibbon", {0, -0.67f, -0.195f}, {-69, 0, 0}},
      {"healthMask", {0.0025f, -1.4208f, 0.0258f}, {0, 0, 0}},
      {"healthMask2", {0.0025f, -1.4208f, 0.0258f}, {0, 0, 0}},
      {"healthMask3", {0.0025f, -1.4208f, 0.0258f}, {0, 0, 0}},
      {"HairBand2", {0, 0.179f, 0.045f}, {0, 0, 0}},
      {"nurseHat", {0.0004f, 0.1011f, 0.0878f}, {0, 0, 0}},
      {"Rin_hat", {0.0005f, -0.0159f, 0.0283f}, {-8.2f, -0.813f, 3.216f}},
      {"PoliceCap", {0, -1.946f, 0}, {0, 0, 0}},
      {"Hat", {-0.0021f, 0.1534f, -0.0197f}, {-20.16f, 29.859f, -10.49f}},
      {"Hat2", {-0.0021f, 0.1534f, -0.0197f}, {-20.16f, 29.859f, -10.49f}},
      {"Hat3", {0.004f, 0.146f, 0.014f}, {-17, -8.7f, 2.3f}},
      {"Tsuyu_hat", {0, 0.01f, 0.0204f}, {0, 0, 0}},
      {"ArmyHat", {0.001f, 0.0708f, 0.013f}, {-92.6f, 5.824f, -5.92f}},
      {"CapHat", {0.0051f, 0.0961f, 0.0152f}, {-92.9f, 3.45f, -3.42f}},
      {"XmasHat", {0.0051f, 0.0961f, 0.0152f}, {-92.9f, 3.45f, -3.42f}},
      {"CowboyHat", {0, 0.092f, 0.0161f}, {-90, 0, 0}},
      {"EarFlapsHat", {0, 0.0984f, 0.0136f}, {-90, 0, 0}},
      {"WinterHat", {0, 0.1056f, 0.0157f}, {-104, 0, 0}},
      {"Neko01", {0, -0.407f, 0.014f}, {270, 0, 0}},
      {"Neko02", {0, -0.407f, 0.014f}, {270, 0, 0}},
      {"Neko03", {0, -0.407f, 0.014f}, {270, 0, 0}},
      {"Headphone", {0, 0.215f, 0}, {0, 0, 0}},
      {"Hairband", {0, -0.017f, 0}, {0, 0, 0}},
      {"Soldier_helmet", {0, -1.365f, 0.0468f}, {0, 0, 0}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    expectPlaced(wear(*standard, row.name), standard->playerHead.get(), row.position, row.angles);
  }
  SCOPED_TRACE("scarf");
  // The scarf goes on the neck bone, so it can't be part of the loop over head rows.
  expectPlaced(wear(*standard, "scarf"), standard->playerNeck.get(), {0, -0.476f, -0.0128f}, {6.61f, 0, 0});
}

TEST_F(HeadAccessories, BoysRowsWhereTheyDiffer) {
  // Only the field changes; body and bones stay the same. Any difference from the girls' places
  // therefore comes from the sex number alone.
  standard->sex = 1;
  // Sums such as 0.0708 + 0.004 are the girls' height plus the boys' lift. The hairpin row repeats
  // the girls' values, to show that an accessory without a boys' place keeps the common one. The
  // ribbon has a single place here, whereas for girls it depends on the hair style.
  const Row table[] = {
      {"bigRibbon", {0, -0.641f, -0.341f}, {-62, 0, 0}},
      {"ribbon 5", {0, -0.396f, -0.25f}, {-62, 0, 0}},
      {"healthMask", {0.0025f, -1.4277f, 0.0332f}, {0, 0, 0}},
      {"PoliceCap", {0, -2.144f, 0}, {0, 0, 0}},
      {"XmasHat", {0.0026f, 0.1101f, 0.0218f}, {-92.9f, 3.45f, -3.42f}},
      {"ArmyHat", {0.001f, 0.0708f + 0.004f, 0.013f}, {-92.6f, 5.824f, -5.92f}},
      {"CapHat", {0.0051f, 0.0961f + 0.005f, 0.0152f}, {-92.9f, 3.45f, -3.42f}},
      {"CowboyHat", {0, 0.092f + 0.017f, 0.0161f}, {-90, 0, 0}},
      {"EarFlapsHat", {0, 0.0984f + 0.005f, 0.0136f}, {-90, 0, 0}},
      {"WinterHat", {0, 0.1056f + 0.005f, 0.0157f}, {-104, 0, 0}},
      {"Neko02", {0, -0.402f, 0.014f}, {270, 0, 0}},
      {"Headphone", {0, 0.23f, 0}, {0, 0, 0}},
      {"Hairband", {0, -0.002f, 0}, {0, 0, 0}},
      {"Soldier_helmet", {0, -1.359f, 0.0468f}, {0, 0, 0}},
      {"hairpin", {-0.0852f, 0.1299f, 0.0755f}, {0, 0, 0}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    expectPlaced(wear(*standard, row.name), standard->playerHead.get(), row.position, row.angles);
  }
  SCOPED_TRACE("scarf");
  expectPlaced(wear(*standard, "scarf"), standard->playerNeck.get(), {0, -0.472f, -0.0128f}, {6.61f, 0, 0});
}

TEST_F(HeadAccessories, EverySecondHeadRow) {
  // The bone's axes are turned against the standard head's: what lies along y there lies roughly
  // along x here with the sign changed. FoxEar is at y -1.346 on the standard head and at x 1.33
  // on this one, so rows can't be carried over from one table to the other.
  const Row table[] = {
      {"SunHat", {-0.0036f, 0.0151f, 0.0098f}, {256, 63.87f, 25.882f}},
      {"hairpin", {-0.1374f, 0.0423f, 0.0842f}, {3.96f, 32.754f, -3.533f}},
      {"Rin_hat", {0.0097f, 0.0056f, 0}, {-81, 280, -191}},
      {"crown", {-0.185f, 0.01f, -0.033f}, {-9.44f, -108.6f, 4.78f}},
      {"Hat", {-0.187f, 0.013f, 0.026f}, {0.005f, 15.685f, 90.34f}},
      {"Hat2", {-0.187f, 0.013f, 0.026f}, {0.005f, 15.685f, 90.34f}},
      {"Hat3", {-0.161f, -0.003f, 0.001f}, {-98.3f, -250.7f, 341.2f}},
      {"Tsuyu_hat", {-0.02f, 0, 0}, {-90, 0, 90}},
      {"witchCap", {-0.132f, -0.051f, -0.015f}, {35.32f, -1.957f, 97.16f}},
      {"FoxEar", {1.33f, 0.013f, 0.002f}, {-90, 0, 90}},
      {"HairBand2", {-0.175f, 0.0491f, 0}, {-90, 0, 90}},
      {"nurseHat", {-0.0949f, 0.0598f, 0}, {-90, 0, 90}},
      {"healthMask", {1.396f, -0.1774f, -0.0016f}, {-82.8f, 90, 0}},
      {"healthMask3", {1.396f, -0.1774f, -0.0016f}, {-82.8f, 90, 0}},
      {"Headphone", {-0.21f, -0.0021f, 0.0011f}, {-90, 90, 0}},
      {"Neko01", {0.369f, 0.243f, -0.07f}, {22.01f, -82.2f, 180}},
      {"Neko03", {0.369f, 0.243f, -0.07f}, {22.01f, -82.2f, 180}},
      {"Soldier_helmet", {1.34f, 0.03f, 0}, {-90, 90, 0}},
      {"bigRibbon", {0.789f, -0.329f, 0}, {-154, 90, 0}},
      {"ribbon 5", {0.307f, -0.314f, 0}, {-142, 90, 0}},
      {"Hairband", {0, 0, 0}, {-90, 90, 0}},
      {"PoliceCap", {2.083f, -0.526f, -0.0011f}, {283, 90, 0}},
      {"ArmyHat", {-0.09f, -0.0032f, -0.0003f}, {2, -90, -180}},
      {"CapHat", {-0.1023f, -0.0027f, -0.0052f}, {-177.57f, 93.63f, -34.32f}},
      {"XmasHat", {-0.131f, 0.01f, 0.004f}, {-2.43f, -86.37f, 145.68f}},
      {"CowboyHat", {-0.12f, 0.001f, 0.0052f}, {-3.87f, -90, 5.7f}},
      {"EarFlapsHat", {-0.12f, -0.0014f, 0}, {-8.987f, -92, 0}},
      {"WinterHat", {-0.1153f, 0.0018f, 0}, {5.779f, -95.1f, -2.117f}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    expectPlaced(wear(*naoko, row.name), naoko->playerHead.get(), row.position, row.angles);
  }
  SCOPED_TRACE("scarf");
  expectPlaced(wear(*naoko, "scarf"), naoko->playerNeck.get(), {0.4457f, -0.0641f, 0.0081f}, {-80.56f, 90, 0});
  // Model 3 has its own ribbon place, a little off the one model 2 got in the table above.
  naoko->model = 3;
  expectPlaced(wear(*naoko, "ribbon 1"), naoko->playerHead.get(), {0.298f, -0.325f, 0}, {-142, 90, 0});
}

// Either the kind or the model is enough to choose the second head: naoko and vuruzu get it even
// with model 0, and a student gets it with model 2 or 3 but not with 1.
TEST_F(HeadAccessories, SecondHeadByKindOrModel) {
  struct Case {
    int kind, model;
    bool second;
  };
  const Case table[] = {{kind::naoko, 0, true},   {kind::vuruzu, 0, true},   {kind::student, 2, true},
                        {kind::student, 3, true}, {kind::student, 1, false}, {kind::nurse, 0, false}};
  for (const Case& c : table) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.model));
    // The body stays the standard one throughout, so the choice must come from these two numbers
    // and not from the bones found.
    standard->type = c.kind;
    standard->model = c.model;
    // Hat tells the two sets apart clearly: x is -0.187 on the second head and -0.0021 on the
    // standard one.
    engine::SceneObject* hat = wear(*standard, "Hat");
    expectNear(hat->transform().localPosition(),
               c.second ? Vec3(-0.187f, 0.013f, 0.026f) : Vec3(-0.0021f, 0.1534f, -0.0197f));
  }
}

// Height shifts differ by accessory, by sex and by whether the wearer is above or below 1, so each
// rule has a row of its own.
TEST_F(HeadAccessories, HeightRulesOnTheStandardHead) {
  struct Case {
    const char* name;
    int sex;
    float height;
    Vec3 position;
  };
  // At 1.2 Hat rises by 0.04 but witchCap by 0.16, and at 0.9 Hat does not sink at all. XmasHat
  // moves along z instead of y. SunHat rises for a girl only, and healthMask ignores height. A
  // boy's ArmyHat loses its 0.004 lift at 0.9 but keeps it at 1.2, on top of the height shift of
  // 0.022.
  const Case table[] = {
      {"Hat", 0, 1.2f, {-0.0021f, 0.1534f + 0.04f, -0.0197f}},
      {"witchCap", 0, 1.2f, {0.018f, 0.118f + 0.16f, -0.015f}},
      {"Hat", 0, 0.9f, {-0.0021f, 0.1534f, -0.0197f}},
      {"crown", 0, 0.9f, {0.001f, 0.19f, 0.043f}},
      {"Neko01", 0, 0.9f, {0, -0.407f - 0.011f, 0.014f}},
      {"Headphone", 1, 0.9f, {0, 0.23f - 0.08f, 0}},
      {"Soldier_helmet", 0, 1.1f, {0, -1.365f + 0.08f, 0.0468f}},
      {"PoliceCap", 0, 0.9f, {0, -1.946f - 0.03f, 0}},
      {"PoliceCap", 1, 0.9f, {0, -2.144f - 0.09f, 0}},
      {"PoliceCap", 0, 1.2f, {0, -1.946f + 0.24f, 0}},
      {"ArmyHat", 1, 0.9f, {0.001f, 0.0708f, 0.013f}},
      {"ArmyHat", 1, 1.2f, {0.001f, 0.0708f + 0.022f + 0.004f, 0.013f}},
      {"XmasHat", 0, 1.2f, {0.0051f, 0.0961f, 0.0152f + 0.022f}},
      {"XmasHat", 1, 0.9f, {0.0026f, 0.1101f, 0.0218f - 0.011f}},
      {"SunHat", 1, 1.2f, {0.004f, 0.0075f, 0.0168f}},
      {"SunHat", 0, 1.2f, {0.004f, 0.0075f + 0.022f, 0.0168f}},
      {"healthMask", 0, 1.2f, {0.0025f, -1.4208f, 0.0258f}},
      {"bigRibbon", 0, 1.1f, {0, -0.67f + 0.08f, -0.195f}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.name) + " sex " + std::to_string(c.sex) + " height " + std::to_string(c.height));
    // Both fields are written for every row, so nothing carries over from the row before.
    standard->sex = c.sex;
    standard->height = c.height;
    expectNear(wear(*standard, c.name)->transform().localPosition(), c.position);
  }
  naoko->height = 1.2f;
  // On the second head the hat stays at its table place although the wearer is taller than 1.
  expectNear(wear(*naoko, "Hat")->transform().localPosition(), {-0.187f, 0.013f, 0.026f});
}

TEST_F(HeadAccessories, ScalesBeforeOrOnTheBone) {
  // The bone is scaled, so a scale set before re-parenting shows in the world scale and one set on
  // the bone in the local scale.
  standard->playerHead->transform().setLocalScale(Vec3(2));
  // The flag picks which scale is compared. With the bone at 2 and its parents at 1, a world scale
  // of 0.9 means a local scale of 0.45, so reading the wrong one fails.
  struct Case {
    const char* name;
    int sex;
    float height;
    bool world;  // the scale is the world scale, else the local one
    Vec3 scale;
  };
  // The two kinds of scale are kept apart on purpose of the check: Hat3 on a boy is 1.1 in the
  // world, Hat on a girl is 1.1 on the bone. PoliceCap on a boy is enlarged at height 1 but not at
  // 0.9. The last two rows have no scale of their own and must keep world scale 1 when they are
  // hung on the bone.
  const Case table[] = {
      {"bigRibbon", 0, 1, true, Vec3(0.9f)},
      {"ribbon 2", 0, 1, true, {0.55f, 0.65f, 0.65f}},
      {"ribbon 2", 1, 1, true, {0.55f, 0.65f, 0.65f}},
      {"Hat3", 1, 1, true, Vec3(1.1f)},
      {"Tsuyu_hat", 1, 1, true, Vec3(1.1f)},
      {"Soldier_helmet", 1, 1, true, Vec3(1.05f)},
      {"PoliceCap", 1, 1, true, Vec3(1.1f)},
      {"PoliceCap", 1, 0.9f, true, Vec3(1)},
      {"ArmyHat", 1, 1, true, Vec3(1.1f)},
      {"Hat", 0, 1, false, Vec3(1.1f)},
      {"Hat2", 1, 1, false, Vec3(1.2f)},
      {"crown", 0, 1, false, {7, 7, 5}},
      {"SunHat", 0, 1, false, {0.95f, 0.9f, 0.9f}},
      {"SunHat", 1, 1, false, Vec3(1)},
      {"Rin_hat", 1, 1, false, {1.1f, 1.1f, 1.15f}},
      {"XmasHat", 1, 1, false, {1, 1.2f, 1.8f}},
      {"witchCap", 0, 1, false, Vec3(0.75f)},
      {"scarf", 0, 1, false, {0.9f, 1, 1.1f}},
      {"Hat3", 0, 1, true, Vec3(1)},
      {"nurseHat", 0, 1, true, Vec3(1)},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.name) + " sex " + std::to_string(c.sex));
    standard->sex = c.sex;
    standard->height = c.height;
    const engine::SceneObject* ob = wear(*standard, c.name);
    expectNear(c.world ? ob->transform().lossyScale() : ob->transform().localScale(), c.scale);
  }
  // The second head is scaled as well; at bone scale 1 local and world scale would be equal and
  // the check could not tell them apart.
  naoko->playerHead->transform().setLocalScale(Vec3(2));
  expectNear(wear(*naoko, "PoliceCap")->transform().localScale(), {1.11f, 1.1f, 1.1f});
  expectNear(wear(*naoko, "ribbon 5")->transform().localScale(), Vec3(0.6f));
}

TEST_F(HeadAccessories, RibbonFollowsAGirlsHairStyle) {
  struct Case {
    int hairNo;
    Vec3 position;
    Vec3 angles;
  };
  // Two places shared by several styles: one for the short styles, and the general one for numbers
  // without a place of their own.
  const Vec3 shortHair{0, -0.419f, -0.17f}, shortAngles{-69, 0, 0};
  const Vec3 general{0, -0.4055f, -0.238f}, generalAngles{-62.3f, 0, 0};
  // Number 50 is past the last female style, 48, and still gets the general place, so an unlisted
  // number does not leave the ribbon unplaced.
  const Case table[] = {
      {0, shortHair, shortAngles},
      {2, shortHair, shortAngles},
      {7, shortHair, shortAngles},
      {18, shortHair, shortAngles},
      {17, shortHair, shortAngles},
      {3, {0.0017f, -0.47f, 0.178f}, {-105, 0, 0}},
      {4, {0.0857f, -0.435f, -0.115f}, {-72.8f, -44.3f, -22.44f}},
      {5, {-0.0241f, -0.426f, -0.167f}, {-72, 18.9f, 42.4f}},
      {6, {-0.0241f, -0.426f, -0.167f}, {-72, 18.9f, 42.4f}},
      {8, {-0.0014f, -0.477f, 0.168f}, {-105, 0, 0}},
      {9, {0, -0.4506f, -0.19f}, {-69, 0, 0}},
      {10, {0.018f, -0.465f, -0.09f}, {-80.8f, 3.99f, 62.75f}},
      {11, {0.0338f, -0.467f, -0.147f}, {-73.8f, -16.4f, -27.5f}},
      {12, {0.0262f, -0.451f, -0.1077f}, {-80.8f, 3.99f, 62.75f}},
      {13, {0.0262f, -0.451f, -0.1077f}, {-80.8f, 3.99f, 62.75f}},
      {14, {0.0354f, -0.453f, -0.0965f}, {-80.8f, 3.99f, 51}},
      {15, {0.0018f, -0.4665f, 0.0213f}, {-90, 0, 0}},
      {20, {0.0018f, -0.4665f, 0.0213f}, {-90, 0, 0}},
      {16, {-0.0049f, -0.435f, -0.102f}, {-76.9f, 0, 0}},
      {34, {0, -0.42f, -0.2f}, {-62.3f, 0, 0}},
      {19, general, generalAngles},
      {21, general, generalAngles},
      {33, general, generalAngles},
      {35, general, generalAngles},
      {50, general, generalAngles},
  };
  for (const Case& c : table) {
    SCOPED_TRACE("hair " + std::to_string(c.hairNo));
    // Only the number is changed and the hair itself is not dressed again, so the ribbon goes by
    // hairNo and not by the hair object on the head.
    standard->hairNo = c.hairNo;
    expectPlaced(wear(*standard, "ribbon 5"), standard->playerHead.get(), c.position, c.angles);
  }
  // Put on again after a change of hair style, the same ribbon moves to the new style's place.
  standard->hairNo = 3;
  // The name only has to contain "ribbon"; it need not begin with it.
  engine::SceneObject* ribbon = wear(*standard, "myribbon");
  standard->hairNo = 34;
  standard->height = 1.1f;
  // The place is set afresh, not added to the old one: style 34 has y -0.42, and height 1.1 adds
  // 0.08, with nothing left over from style 3.
  standard->AcceEquip(ribbon);
  expectPlaced(ribbon, standard->playerHead.get(), {0, -0.42f + 0.08f, -0.2f}, {-62.3f, 0, 0});
}

TEST_F(HeadAccessories, UnknownNamesAreOnlyMadeStill) {
  // Matching heeds case: "hat" is not "Hat", and "Ribbon 5" is not a ribbon. The empty name must
  // fall through in the same way.
  for (const char* name : {"Ribbon 5", "hat", "SUNHAT", "Sword", ""}) {
    SCOPED_TRACE(name);
    engine::SceneObject* ob = wear(*standard, name);
    EXPECT_EQ(ob->parent(), nullptr);
    // The body is made kinematic even when no place is found, so this happens apart from the name
    // lookup.
    EXPECT_TRUE(ob->getComponent<engine::RigidBody>()->isKinematic());
    expectNear(ob->transform().localPosition(), Vec3(0));
  }
  // None of the unknown names may touch the magic level, which the witch cap then raises to 1.5 on
  // either head.
  EXPECT_FLOAT_EQ(standard->magicLevel, 1);
  EXPECT_TRUE(wear(*standard, "witchCap")->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_FLOAT_EQ(standard->magicLevel, 1.5f);
  wear(*naoko, "witchCap");
  EXPECT_FLOAT_EQ(naoko->magicLevel, 1.5f);
}

}  // namespace
