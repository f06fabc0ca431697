// Accessories on the head (the scarf on the neck): each has its placement on the bone by rig, by sex
// on the standard head, and by body height there; a ribbon's placement on a girl follows her hair.
// A name without a placement is only made kinematic and left where it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

using engine::Vec3;

// How the height coordinate follows the body height h, from its value y0 at h = 1.
enum class Rise {
  None,
  AboveOne,  // y0 + k (h - 1) from h = 1 up, y0 below
  Always,    // y0 + k (h - 1)
  Police,    // y0 + 1.2 (h - 1) from h = 1 up; below, 0.3 (h - 1) for a girl and 0.9 (h - 1) for a boy
};

// When the scale is set. Scaling before the bone is taken lets re-parenting, which keeps the world
// transform, fit the scale to the bone.
enum class Scale {
  Keep,
  Before,          // set to `scale`
  BeforeTimes,     // multiplied by `scale`
  BeforeAtHeight,  // set to `scale` from h = 1 up, to 1 below
  After,           // set to `scale` on the bone
};

struct Fit {
  Vec3 position;  // at h = 1
  Vec3 rotation;
  Scale scaling = Scale::Keep;
  Vec3 scale{1};
  Rise rise = Rise::None;
  float k = 0;
  float raise = 0;  // more height from h = 1 up
  int axis = 1;     // the height coordinate
};

struct Row {
  std::vector<std::string_view> names;
  Fit fit;
  std::optional<Fit> boy{};  // a boy's on the standard head, where it differs
};

Fit withPosition(Fit f, const Vec3& p) {
  f.position = p;
  return f;
}
Fit withScale(Fit f, Scale s, const Vec3& v) {
  f.scaling = s;
  f.scale = v;
  return f;
}

const Fit kSunHat{{0.004f, 0.0075f, 0.0168f}, {-180, 180, -180}, Scale::After,
                  {0.95f, 0.9f, 0.9f},        Rise::AboveOne,    0.11f};
const Fit kPoliceCap{{0, -1.946f, 0}, {0, 0, 0}, Scale::Keep, {1, 1, 1}, Rise::Police};
const Fit kHat{
    {-0.0021f, 0.1534f, -0.0197f}, {-20.16f, 29.859f, -10.49f}, Scale::After, {1.1f, 1.1f, 1.1f}, Rise::AboveOne, 0.2f};
const Fit kHat3{{0.004f, 0.146f, 0.014f}, {-17, -8.7f, 2.3f}, Scale::Keep, {1, 1, 1}, Rise::AboveOne, 0.2f};
const Fit kTsuyuHat{{0, 0.01f, 0.0204f}, {0, 0, 0}, Scale::Keep, {1, 1, 1}, Rise::AboveOne, 0.2f};
const Fit kXmasHat{
    {0.0051f, 0.0961f, 0.0152f}, {-92.9f, 3.45f, -3.42f}, Scale::Keep, {1, 1, 1}, Rise::AboveOne, 0.11f, 0, 2};

// A boy's brim hat: scaled up by 1.1 before it is put on, and a little higher from h = 1 up.
Fit boysHat(const Fit& f, float raise) {
  Fit m = withScale(f, Scale::BeforeTimes, Vec3(1.1f));
  m.raise = raise;
  return m;
}
Fit hat(const Vec3& p, const Vec3& r) { return {p, r, Scale::Keep, {1, 1, 1}, Rise::AboveOne, 0.11f}; }
Fit still(const Vec3& p, const Vec3& r = Vec3(0)) { return {p, r}; }
Fit always(const Vec3& p, float k) { return {p, Vec3(0), Scale::Keep, {1, 1, 1}, Rise::Always, k}; }

const Fit kArmyHat = hat({0.001f, 0.0708f, 0.013f}, {-92.6f, 5.824f, -5.92f});
const Fit kCapHat = hat({0.0051f, 0.0961f, 0.0152f}, {-92.9f, 3.45f, -3.42f});
const Fit kCowboyHat = hat({0, 0.092f, 0.0161f}, {-90, 0, 0});
const Fit kEarFlapsHat = hat({0, 0.0984f, 0.0136f}, {-90, 0, 0});
const Fit kWinterHat = hat({0, 0.1056f, 0.0157f}, {-104, 0, 0});
const Fit kNeko{{0, -0.407f, 0.014f}, {270, 0, 0}, Scale::Keep, {1, 1, 1}, Rise::Always, 0.11f};
const Fit kHealthMask = still({0.0025f, -1.4208f, 0.0258f});
const Fit kBigRibbon{{0, -0.67f, -0.195f}, {-69, 0, 0}, Scale::Before, {0.9f, 0.9f, 0.9f}, Rise::AboveOne, 0.8f};
const Fit kScarf{{0, -0.476f, -0.0128f}, {6.61f, 0, 0}, Scale::After, {0.9f, 1, 1.1f}};
const Fit kSoldierHelmet = always({0, -1.365f, 0.0468f}, 0.8f);
const Fit kHeadphone = always({0, 0.215f, 0}, 0.8f);
const Fit kHairband = always({0, -0.017f, 0}, 0.8f);

const std::vector<Row>& standardHeadRows() {
  static const std::vector<Row> rows = {
      {{"SunHat"}, kSunHat, withScale(Fit{kSunHat.position, kSunHat.rotation}, Scale::After, Vec3(1))},
      {{"hairpin"}, hat({-0.0852f, 0.1299f, 0.0755f}, Vec3(0))},
      {{"crown"}, withScale(hat({0.001f, 0.19f, 0.043f}, {-82.87f, -13.79f, 12.857f}), Scale::After, {7, 7, 5})},
      {{"witchCap"},
       {{0.018f, 0.118f, -0.015f}, {-1.624f, -126.85f, 5.134f}, Scale::After, Vec3(0.75f), Rise::AboveOne, 0.8f}},
      {{"FoxEar"}, {{0, -1.346f, 0.004f}, Vec3(0), Scale::Keep, Vec3(1), Rise::AboveOne, 0.8f}},
      {{"bigRibbon"},
       kBigRibbon,
       Fit{{0, -0.641f, -0.341f}, {-62, 0, 0}, Scale::Before, Vec3(0.9f), Rise::AboveOne, 0.8f}},
      {{"healthMask", "healthMask2", "healthMask3"},
       kHealthMask,
       withPosition(kHealthMask, {0.0025f, -1.4277f, 0.0332f})},
      {{"HairBand2"}, still({0, 0.179f, 0.045f})},
      {{"nurseHat"}, still({0.0004f, 0.1011f, 0.0878f})},
      {{"Rin_hat"},
       still({0.0005f, -0.0159f, 0.0283f}, {-8.2f, -0.813f, 3.216f}),
       withScale(still({0.0005f, -0.0159f, 0.0283f}, {-8.2f, -0.813f, 3.216f}), Scale::After, {1.1f, 1.1f, 1.15f})},
      {{"PoliceCap"},
       kPoliceCap,
       withScale(withPosition(kPoliceCap, {0, -2.144f, 0}), Scale::BeforeAtHeight, Vec3(1.1f))},
      {{"Hat", "Hat2"}, kHat, withScale(kHat, Scale::After, Vec3(1.2f))},
      {{"Hat3"}, kHat3, withScale(kHat3, Scale::BeforeTimes, Vec3(1.1f))},
      {{"Tsuyu_hat"}, kTsuyuHat, withScale(kTsuyuHat, Scale::BeforeTimes, Vec3(1.1f))},
      {{"scarf"}, kScarf, withPosition(kScarf, {0, -0.472f, -0.0128f})},
      {{"ArmyHat"}, kArmyHat, boysHat(kArmyHat, 0.004f)},
      {{"CapHat"}, kCapHat, boysHat(kCapHat, 0.005f)},
      {{"XmasHat"},
       kXmasHat,
       Fit{{0.0026f, 0.1101f, 0.0218f}, kXmasHat.rotation, Scale::After, {1, 1.2f, 1.8f}, Rise::Always, 0.11f, 0, 2}},
      {{"CowboyHat"}, kCowboyHat, boysHat(kCowboyHat, 0.017f)},
      {{"EarFlapsHat"}, kEarFlapsHat, boysHat(kEarFlapsHat, 0.005f)},
      {{"WinterHat"}, kWinterHat, boysHat(kWinterHat, 0.005f)},
      {{"Neko01", "Neko02", "Neko03"}, kNeko, withPosition(kNeko, {0, -0.402f, 0.014f})},
      {{"Headphone"}, kHeadphone, withPosition(kHeadphone, {0, 0.23f, 0})},
      {{"Hairband"}, kHairband, withPosition(kHairband, {0, -0.002f, 0})},
      {{"Soldier_helmet"},
       kSoldierHelmet,
       withScale(withPosition(kSoldierHelmet, {0, -1.359f, 0.0468f}), Scale::BeforeTimes, Vec3(1.05f))},
  };
  return rows;
}

Fit second(const Vec3& p, const Vec3& r, const Vec3& scale) { return {p, r, Scale::After, scale}; }

const std::vector<Row>& secondHeadRows() {
  static const std::vector<Row> rows = {
      {{"SunHat"}, second({-0.0036f, 0.0151f, 0.0098f}, {256, 63.87f, 25.882f}, Vec3(0.9f))},
      {{"hairpin"}, still({-0.1374f, 0.0423f, 0.0842f}, {3.96f, 32.754f, -3.533f})},
      {{"Rin_hat"}, second({0.0097f, 0.0056f, 0}, {-81, 280, -191}, Vec3(1))},
      {{"crown"}, second({-0.185f, 0.01f, -0.033f}, {-9.44f, -108.6f, 4.78f}, {7, 7, 5})},
      {{"Hat", "Hat2"}, still({-0.187f, 0.013f, 0.026f}, {0.005f, 15.685f, 90.34f})},
      {{"Hat3"}, still({-0.161f, -0.003f, 0.001f}, {-98.3f, -250.7f, 341.2f})},
      {{"Tsuyu_hat"}, still({-0.02f, 0, 0}, {-90, 0, 90})},
      {{"witchCap"}, second({-0.132f, -0.051f, -0.015f}, {35.32f, -1.957f, 97.16f}, Vec3(0.7f))},
      {{"FoxEar"}, still({1.33f, 0.013f, 0.002f}, {-90, 0, 90})},
      {{"HairBand2"}, still({-0.175f, 0.0491f, 0}, {-90, 0, 90})},
      {{"nurseHat"}, still({-0.0949f, 0.0598f, 0}, {-90, 0, 90})},
      {{"healthMask", "healthMask2", "healthMask3"}, still({1.396f, -0.1774f, -0.0016f}, {-82.8f, 90, 0})},
      {{"Headphone"}, still({-0.21f, -0.0021f, 0.0011f}, {-90, 90, 0})},
      {{"Neko01", "Neko02", "Neko03"}, still({0.369f, 0.243f, -0.07f}, {22.01f, -82.2f, 180})},
      {{"scarf"}, second({0.4457f, -0.0641f, 0.0081f}, {-80.56f, 90, 0}, {0.9f, 1, 1.1f})},
      {{"Soldier_helmet"}, still({1.34f, 0.03f, 0}, {-90, 90, 0})},
      {{"bigRibbon"}, second({0.789f, -0.329f, 0}, {-154, 90, 0}, Vec3(1))},
      {{"Hairband"}, still(Vec3(0), {-90, 90, 0})},
      {{"PoliceCap"}, second({2.083f, -0.526f, -0.0011f}, {283, 90, 0}, {1.11f, 1.1f, 1.1f})},
      {{"ArmyHat"}, second({-0.09f, -0.0032f, -0.0003f}, {2, -90, -180}, {1.45f, 1.55f, 1.25f})},
      {{"CapHat"}, second({-0.1023f, -0.0027f, -0.0052f}, {-177.57f, 93.63f, -34.32f}, {1.4f, 1.3f, 0.9f})},
      {{"XmasHat"}, second({-0.131f, 0.01f, 0.004f}, {-2.43f, -86.37f, 145.68f}, {1, 1, 1.5f})},
      {{"CowboyHat"}, still({-0.12f, 0.001f, 0.0052f}, {-3.87f, -90, 5.7f})},
      {{"EarFlapsHat"}, second({-0.12f, -0.0014f, 0}, {-8.987f, -92, 0}, {0.92f, 1.13f, 1.25f})},
      {{"WinterHat"}, second({-0.1153f, 0.0018f, 0}, {5.779f, -95.1f, -2.117f}, {1.07f, 1.25f, 0.95f})},
  };
  return rows;
}

// A ribbon on a girl's standard head sits where her hair style leaves room; style 17 has no place
// of its own and takes the short-hair one.
Fit girlsRibbon(int hairNo) {
  struct Place {
    Vec3 position, rotation;
  };
  const Place shortHair{{0, -0.419f, -0.17f}, {-69, 0, 0}};
  const Place back{{0, -0.4055f, -0.238f}, {-62.3f, 0, 0}};
  Place p = back;
  switch (hairNo) {
    case 3: p = {{0.0017f, -0.47f, 0.178f}, {-105, 0, 0}}; break;
    case 4: p = {{0.0857f, -0.435f, -0.115f}, {-72.8f, -44.3f, -22.44f}}; break;
    case 5:
    case 6: p = {{-0.0241f, -0.426f, -0.167f}, {-72, 18.9f, 42.4f}}; break;
    case 8: p = {{-0.0014f, -0.477f, 0.168f}, {-105, 0, 0}}; break;
    case 9: p = {{0, -0.4506f, -0.19f}, {-69, 0, 0}}; break;
    case 10: p = {{0.018f, -0.465f, -0.09f}, {-80.8f, 3.99f, 62.75f}}; break;
    case 11: p = {{0.0338f, -0.467f, -0.147f}, {-73.8f, -16.4f, -27.5f}}; break;
    case 12:
    case 13: p = {{0.0262f, -0.451f, -0.1077f}, {-80.8f, 3.99f, 62.75f}}; break;
    case 14: p = {{0.0354f, -0.453f, -0.0965f}, {-80.8f, 3.99f, 51}}; break;
    case 15:
    case 20: p = {{0.0018f, -0.4665f, 0.0213f}, {-90, 0, 0}}; break;
    case 16: p = {{-0.0049f, -0.435f, -0.102f}, {-76.9f, 0, 0}}; break;
    case 34: p = {{0, -0.42f, -0.2f}, {-62.3f, 0, 0}}; break;
    case 7:
    case 17:
    case 18: p = shortHair; break;
    default:
      if (hairNo < 3) p = shortHair;
  }
  return {p.position, p.rotation, Scale::Before, {0.55f, 0.65f, 0.65f}, Rise::AboveOne, 0.8f};
}

Fit ribbonFit(bool secondHead, const Character& c) {
  if (secondHead)
    return second(c.model == 2 ? Vec3(0.307f, -0.314f, 0) : Vec3(0.298f, -0.325f, 0), {-142, 90, 0}, Vec3(0.6f));
  if (c.sex == 0) return girlsRibbon(c.hairNo);
  return {{0, -0.396f, -0.25f}, {-62, 0, 0}, Scale::Before, {0.55f, 0.65f, 0.65f}, Rise::AboveOne, 0.8f};
}

std::optional<Fit> fitFor(const std::string& name, bool secondHead, const Character& c) {
  for (const Row& row : secondHead ? secondHeadRows() : standardHeadRows())
    for (std::string_view n : row.names)
      if (n == name) return !secondHead && c.sex != 0 && row.boy ? *row.boy : row.fit;
  if (name.find("ribbon") != std::string::npos) return ribbonFit(secondHead, c);
  return std::nullopt;
}

float heightCoordinate(const Fit& f, float y0, float h, int sex) {
  const float above = h - 1;
  float y = y0;
  switch (f.rise) {
    case Rise::None: break;
    case Rise::AboveOne: y = h >= 1 ? y0 + f.k * above : y0; break;
    case Rise::Always: y = y0 + f.k * above; break;
    case Rise::Police: y = y0 + (h >= 1 ? 1.2f : sex == 0 ? 0.3f : 0.9f) * above; break;
  }
  return h >= 1 ? y + f.raise : y;
}

void place(engine::SceneObject& ob, engine::SceneObject& bone, const Fit& f, float h, int sex) {
  engine::Transform& t = ob.transform();
  switch (f.scaling) {
    case Scale::Before: t.setLocalScale(f.scale); break;
    case Scale::BeforeTimes: t.setLocalScale(t.localScale() * f.scale); break;
    case Scale::BeforeAtHeight: t.setLocalScale(h >= 1 ? f.scale : Vec3(1)); break;
    case Scale::Keep:
    case Scale::After: break;
  }
  t.setParent(&bone.transform(), true);
  Vec3 p = f.position;
  p[f.axis] = heightCoordinate(f, p[f.axis], h, sex);
  t.setLocalPosition(p);
  t.setLocalEulerAngles(f.rotation);
  if (f.scaling == Scale::After) t.setLocalScale(f.scale);
}

// The bones' names on the rigs, the second head's first.
constexpr const char* kHeadBones[] = {"Head_M", "Head", "joint_Head"};
constexpr const char* kNeckBones[] = {"Neck", "joint_Neck", nullptr};

}  // namespace

void Character::AcceEquip(engine::SceneObject* ob) {
  engine::log::debug("no=" + std::to_string(no));
  if (!ob) return;
  if (auto* body = ob->getComponent<engine::RigidBody>()) body->setKinematic(true);
  const bool secondHead = type == kind::vuruzu || type == kind::naoko || model == 2 || model == 3;
  const std::optional<Fit> fit = fitFor(ob->name(), secondHead, *this);
  if (!fit) return;
  if (ob->name() == "witchCap") magicLevel = 1.5f;
  const bool neck = ob->name() == "scarf";
  engine::SceneObject* bone = (neck ? playerNeck : playerHead).get();
  // The look set-up dresses some people before their bones are bound: the rig's own bone then.
  for (const char* name : neck ? kNeckBones : kHeadBones)
    if (!bone && name) bone = engine::findDeepByName(&object(), name);
  if (!bone) {
    // Worn things are never left behind: without any bone the accessory rides on the person's root.
    engine::log::once("AcceEquip/noBone", "AcceEquip: person " + std::to_string(no) + " has no bone for " + ob->name());
    bone = &object();
  }
  place(*ob, *bone, *fit, secondHead ? 1.0f : height, sex);
}
