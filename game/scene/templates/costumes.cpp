// Costumes as the scene gives them: one flat colour per costume, the school uniforms in the navy,
// white and grey of a uniform, the rest spread round the colour wheel so that two costumes side by
// side tell apart; frozen bodies turn pale blue and petrified ones stone grey.
#include "game/scene/templates/costumes.h"

#include <array>
#include <cmath>

#include "game/director/main.h"
#include "game/items/costume_tables.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

// A colour of the wheel at hue h (0..1), saturation s and value v.
Vec4 hsv(float h, float s, float v) {
  const float k[3] = {5, 3, 1};
  Vec4 out(0, 0, 0, 1);
  for (int i = 0; i < 3; ++i) {
    const float x = std::fmod(k[i] + h * 6, 6.0f);
    out[i] = v - v * s * std::max(0.0f, std::min({x, 4 - x, 1.0f}));
  }
  return out;
}

Vec4 spread(int i, float value) { return hsv(std::fmod(i * 0.618034f, 1.0f), 0.55f, value); }

Main::MaterialTable table(const std::string& name, int count, const auto& colourOf) {
  Main::MaterialTable out;
  for (int i = 0; i < count; ++i) {
    const Vec4 c = colourOf(i);
    Material* m = paint(name + "/" + std::to_string(i), c);
    m->setColor("_SColor", Vec4(Vec3(c) * 0.6f, 1));
    out.push_back(m);
  }
  return out;
}

// The girls' costumes that the uniform settings give, and the staff's work clothes.
Vec4 girlCostumeColour(int i) {
  switch (i) {
    case 0: return {0.12f, 0.15f, 0.35f, 1};   // winter uniform
    case 1: return {0.9f, 0.92f, 0.96f, 1};    // summer uniform
    case 2: return {0.3f, 0.3f, 0.32f, 1};     // the teachers' suit
    case 12: return {0.97f, 0.97f, 0.97f, 1};  // the nurse
    default: return spread(i, 0.8f);
  }
}

Vec4 maleCostumeColour(int i) {
  switch (i) {
    case 0: return {0.08f, 0.08f, 0.12f, 1};  // the school jacket
    case 6: return {0.85f, 0.87f, 0.9f, 1};   // the summer shirt
    case looks::kBadBoyCostume: return {0.95f, 0.95f, 0.92f, 1};
    default: return spread(i + 7, 0.7f);
  }
}

std::vector<std::string> meshNames(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

}  // namespace

std::vector<std::string> girlBodyMeshes(int model) {
  return meshNames(model == 0 ? "humanoidMeshes" : "humanoidMeshes2_", looks::kGirlMeshes);
}

std::vector<std::string> maleBodyMeshes() { return meshNames("maleMesh", looks::kMaleMeshes); }

void fillCostumeLooks(Main& m) {
  m.costuneMaterials = table("costuneMaterials", 54, girlCostumeColour);
  m.maleCos = table("maleCos", looks::kBadBoyCostume + 1, maleCostumeColour);
  static const std::array<Vec4, 4> maid{Vec4(0.05f, 0.05f, 0.08f, 1), Vec4(0.55f, 0.1f, 0.15f, 1),
                                        Vec4(0.15f, 0.3f, 0.6f, 1), Vec4(0.95f, 0.6f, 0.75f, 1)};
  m.naokoMaterials = table("naokoMaterials", maid.size(), [&](int i) { return maid[i]; });
  m.iced = paint("iced", Vec4(0.7f, 0.88f, 1, 1));
  m.petrify = paint("petrify", Vec4(0.5f, 0.5f, 0.48f, 1));
  m.syringeMat = {paint("syringeUsed", Vec4(0.85f, 0.85f, 0.9f, 1)), paint("syringeFilled", Vec4(0.4f, 0.8f, 0.5f, 1))};
  m.LODFaceMat = paint("LODFaceMat", Vec4(0.12f, 0.08f, 0.06f, 1));
  m.humanoidMeshes = girlBodyMeshes(0);
  m.humanoidMeshes2 = girlBodyMeshes(1);
  m.maleMesh = maleBodyMeshes();
  m.badGirlMesh = kBadGirlMesh;
  m.badGirlMesh2 = kBadGirlMesh2;
  m.LODMESH = kLowDetailMesh;
  m.LODMESH_L = kLowDetailLongMesh;
}

}  // namespace scene
