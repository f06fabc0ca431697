// Hair and glasses templates ("hairs/Hair001".."hairs/Hair0048", the men's "hairs/m01_hair".."m04_hair",
// "hairs/megane".."hairs/megane5"), the look materials the director dresses people with, and the
// six toon shaders. Each style is a few soft shapes baked into one mesh, authored on the head and
// carried into the template's own frame through the place the dresser puts it, so it sits on the
// head there. Styles differ in volume, length and tails; some tails sit on one side, so a mirrored
// style shows.
#include "game/scene/templates/hairs.h"

#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/items/hair_tables.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {

using engine::Mat4;
using engine::Quat;
using engine::render::MeshPtr;
using engine::render::MeshRenderer;
using engine::render::Primitive;

// A shape on the head: where its centre sits in the head bone's frame, and its size.
struct Blob {
  Primitive kind;
  Vec3 at;
  Vec3 size;
  Vec3 turn{0};  // Euler degrees
};

Mat4 poseMatrix(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(engine::euler(eulerDegrees)) * glm::scale(Mat4(1), scale);
}

// The blobs merged into one mesh in the frame of an object placed at `placedAt` under the head, made
// once per name so everyone wearing a style shares its mesh. With `secondPartFrom`, the blobs from
// that one on make the mesh's second part, which wears the renderer's second material slot.
MeshPtr bake(const std::string& name, const std::vector<Blob>& blobs, const Mat4& placedAt, size_t secondPartFrom = 0) {
  static std::map<std::string, MeshPtr> baked;
  if (auto it = baked.find(name); it != baked.end()) return it->second;
  const Mat4 intoObject = glm::inverse(placedAt);
  std::vector<Vec3> positions, normals;
  std::vector<uint32_t> indices;
  auto split = static_cast<uint32_t>(0);
  for (size_t k = 0; k < blobs.size(); ++k) {
    const Blob& b = blobs[k];
    if (k == secondPartFrom) split = static_cast<uint32_t>(indices.size());
    const auto& source = *engine::render::primitive(b.kind);
    const Mat4 m = intoObject * poseMatrix(b.at, b.turn, b.size);
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    const auto base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < source.positions().size(); ++i) {
      positions.push_back(Vec3(m * engine::Vec4(source.positions()[i], 1)));
      normals.push_back(glm::normalize(n * source.normals()[i]));
    }
    for (uint32_t i : source.indices()) indices.push_back(base + i);
  }
  const auto total = static_cast<uint32_t>(indices.size());
  MeshPtr mesh = engine::render::makeMesh(name, std::move(positions), std::move(normals), std::move(indices));
  if (split > 0 && split < total) mesh->setSubMeshes({{0, split}, {split, total - split}});
  return baked[name] = mesh;
}

// The crown every style starts from, fuller or flatter by style.
Blob crown(int style) {
  const float full = 1 + (style % 3) * 0.04f;
  return {Primitive::Sphere, Vec3(0, 0.14f, -0.02f), Vec3(0.24f * full, 0.21f, 0.25f * full)};
}

// What a girl's style adds to the crown: the back hair, tails or a bun.
std::vector<Blob> femaleExtras(int style) {
  switch (style % 6) {
    case 0: return {{Primitive::Box, Vec3(0, 0.17f, 0.09f), Vec3(0.2f, 0.05f, 0.04f)}};    // a short cut with a fringe
    case 1: return {{Primitive::Box, Vec3(0, -0.06f, -0.1f), Vec3(0.24f, 0.32f, 0.06f)}};  // long and straight
    case 2: return {{Primitive::Capsule, Vec3(0, 0.02f, -0.17f), Vec3(0.07f, 0.12f, 0.07f), Vec3(20, 0, 0)}};
    case 3:  // twin tails
      return {{Primitive::Capsule, Vec3(0.14f, 0.0f, -0.05f), Vec3(0.06f, 0.13f, 0.06f)},
              {Primitive::Capsule, Vec3(-0.14f, 0.0f, -0.05f), Vec3(0.06f, 0.13f, 0.06f)}};
    case 4:  // a side tail, on the left unless mirrored
      return {{Primitive::Capsule, Vec3(0.14f, 0.02f, -0.03f), Vec3(0.06f, 0.14f, 0.06f), Vec3(0, 0, -15)}};
    default: return {{Primitive::Sphere, Vec3(0, 0.26f, -0.08f), Vec3(0.11f)}};  // a bun
  }
}

// How a girl's style template is made up, as the dresser binds it: a renderer on the object itself,
// a child "Hair" and a second child "Hair2".
struct Makeup {
  bool own;
  bool hair;
  bool hair2;
};
Makeup femaleMakeup(int n) {
  if (n <= 17) return {true, false, false};
  if (n == 18 || n == 29 || n == 32 || n == 33) return {true, true, false};
  if (n == 31) return {true, true, true};
  return {false, true, false};
}

// A colour of its own for the styles that keep their template's material.
Vec4 ownColour(int n) {
  static const std::array<Vec4, 4> shades{Vec4(0.2f, 0.12f, 0.06f, 1), Vec4(0.85f, 0.7f, 0.4f, 1),
                                          Vec4(0.1f, 0.08f, 0.1f, 1), Vec4(0.6f, 0.25f, 0.15f, 1)};
  return shades[n % shades.size()];
}

engine::Ref<SceneObject> femaleHair(engine::Scene& scene, int n) {
  const std::string name = "Hair00" + std::to_string(n);
  const looks::Placement at = looks::femaleHairPlacement(n);
  const Mat4 placed = poseMatrix(at.position, at.rotation, Vec3(1));
  auto root = scene.create(name);
  Material* own = paint("hairs/" + name, ownColour(n));
  const Makeup makeup = femaleMakeup(n);
  std::vector<Blob> whole{crown(n)};
  for (const Blob& b : femaleExtras(n)) whole.push_back(b);
  if (looks::twoLayerFemaleHair(n)) {
    // The hair under the crown (the back, tails, a fringe) is the inner layer, the crown the outer.
    std::vector<Blob> layered = femaleExtras(n);
    layered.push_back(crown(n));
    root->addComponent<MeshRenderer>(bake(name, layered, placed, layered.size() - 1), own);
    return root;
  }
  if (makeup.own && !makeup.hair) {
    root->addComponent<MeshRenderer>(bake(name, whole, placed), own);
    return root;
  }
  // The crown on the object (where it has a renderer), the rest on "Hair" and "Hair2".
  std::vector<Blob> onHair = makeup.own ? femaleExtras(n) : whole;
  if (makeup.own) root->addComponent<MeshRenderer>(bake(name, {crown(n)}, placed), own);
  if (makeup.hair2) {
    auto hair2 = scene.create("Hair2", root.get());
    hair2->addComponent<engine::render::SkinnedMeshRenderer>(
        bake(name + "/Hair2", {{Primitive::Box, Vec3(0, 0.17f, 0.1f), Vec3(0.2f, 0.05f, 0.04f)}}, placed), own);
  }
  auto hair = scene.create("Hair", root.get());
  hair->addComponent<engine::render::SkinnedMeshRenderer>(bake(name + "/Hair", onHair, placed), own);
  return root;
}

engine::Ref<SceneObject> maleHair(engine::Scene& scene, int n) {
  const looks::MaleHair& style = looks::maleHair(n);
  const std::string name = std::string(style.path).substr(std::string("hairs/").size());
  const Mat4 placed = poseMatrix(style.position, Vec3(0), Vec3(1));
  std::vector<Blob> blobs{{Primitive::Sphere, Vec3(0, 0.15f, -0.02f), Vec3(0.235f, 0.17f + n * 0.015f, 0.245f)}};
  if (n == 3) blobs.push_back({Primitive::Box, Vec3(0, 0.2f, 0.08f), Vec3(0.2f, 0.05f, 0.06f), Vec3(-20, 0, 0)});
  if (n == 4) blobs.push_back({Primitive::Box, Vec3(0, 0.25f, 0), Vec3(0.06f, 0.08f, 0.2f)});  // a crest
  auto root = scene.create(name);
  root->addComponent<MeshRenderer>(bake(name, blobs, placed), paint("hairs/" + name, Vec4(0.08f, 0.06f, 0.05f, 1)));
  return root;
}

engine::Ref<SceneObject> glasses(engine::Scene& scene, int megane) {
  const std::string name = megane == 1 ? "megane" : "megane" + std::to_string(megane);
  const looks::GlassesPlacement at = looks::glassesPlacement(megane, false, false);
  const Mat4 placed = poseMatrix(at.placement.position, at.placement.rotation, at.scale);
  const float lens = 0.035f + megane * 0.004f;
  const std::vector<Blob> frame{{Primitive::Box, Vec3(0.042f, 0.105f, 0.118f), Vec3(lens * 1.4f, lens, 0.008f)},
                                {Primitive::Box, Vec3(-0.042f, 0.105f, 0.118f), Vec3(lens * 1.4f, lens, 0.008f)},
                                {Primitive::Box, Vec3(0, 0.11f, 0.12f), Vec3(0.03f, 0.006f, 0.006f)}};
  static const std::array<Vec4, 5> colours{Vec4(0.08f, 0.08f, 0.08f, 1), Vec4(0.45f, 0.1f, 0.1f, 1),
                                           Vec4(0.6f, 0.5f, 0.2f, 1), Vec4(0.1f, 0.15f, 0.4f, 1),
                                           Vec4(0.85f, 0.85f, 0.9f, 1)};
  auto root = scene.create(name);
  root->addComponent<MeshRenderer>(bake(name, frame, placed), paint("hairs/" + name, colours[megane - 1]));
  return root;
}

// The girls' thirteen hair colours, the men's five, and the thirteen eye colours.
const std::array<Vec4, 13> kGirlHair{
    Vec4(0.07f, 0.06f, 0.06f, 1), Vec4(0.25f, 0.14f, 0.07f, 1), Vec4(0.45f, 0.27f, 0.12f, 1),
    Vec4(0.55f, 0.22f, 0.1f, 1),  Vec4(0.9f, 0.75f, 0.4f, 1),   Vec4(0.95f, 0.9f, 0.7f, 1),
    Vec4(0.7f, 0.12f, 0.1f, 1),   Vec4(0.95f, 0.55f, 0.7f, 1),  Vec4(0.5f, 0.3f, 0.7f, 1),
    Vec4(0.25f, 0.4f, 0.85f, 1),  Vec4(0.8f, 0.82f, 0.86f, 1),  Vec4(0.25f, 0.6f, 0.35f, 1),
    Vec4(0.95f, 0.5f, 0.15f, 1)};
const std::array<Vec4, 5> kManHair{Vec4(0.05f, 0.05f, 0.05f, 1), Vec4(0.3f, 0.18f, 0.08f, 1),
                                   Vec4(0.85f, 0.7f, 0.35f, 1), Vec4(0.55f, 0.55f, 0.58f, 1),
                                   Vec4(0.6f, 0.15f, 0.1f, 1)};
const std::array<Vec4, 13> kEyes{
    Vec4(0.12f, 0.08f, 0.06f, 1), Vec4(0.35f, 0.2f, 0.1f, 1),   Vec4(0.15f, 0.3f, 0.7f, 1),
    Vec4(0.2f, 0.55f, 0.3f, 1),   Vec4(0.65f, 0.1f, 0.1f, 1),   Vec4(0.5f, 0.25f, 0.65f, 1),
    Vec4(0.8f, 0.6f, 0.15f, 1),   Vec4(0.45f, 0.45f, 0.5f, 1),  Vec4(0.1f, 0.6f, 0.65f, 1),
    Vec4(0.9f, 0.45f, 0.6f, 1),   Vec4(0.05f, 0.05f, 0.05f, 1), Vec4(0.6f, 0.8f, 0.95f, 1),
    Vec4(0.95f, 0.55f, 0.2f, 1)};

// One table of look materials: the palette, each shade scaled so the tables tell apart, with a darker
// shade colour for the toon shading.
template <size_t N>
Main::MaterialTable table(const std::string& name, const std::array<Vec4, N>& palette, float scale = 1) {
  Main::MaterialTable out;
  for (size_t i = 0; i < N; ++i) {
    const Vec4 c(glm::min(Vec3(palette[i]) * scale, Vec3(1)), 1);
    Material* m = paint(name + "/" + std::to_string(i), c);
    m->setColor("_SColor", Vec4(Vec3(c) * 0.6f, 1));
    out.push_back(m);
  }
  return out;
}

}  // namespace

void registerHairTemplates() {
  for (int n = 1; n <= looks::kFemaleHairMax; ++n)
    engine::Templates::add(looks::femaleHairTemplate(n), [n](engine::Scene& s) { return femaleHair(s, n); });
  for (int n : {0, 1, 3, 4})
    engine::Templates::add(looks::maleHair(n).path, [n](engine::Scene& s) { return maleHair(s, n); });
  for (int g = 1; g <= looks::kGlassesMax; ++g)
    engine::Templates::add(looks::glassesTemplate(g), [g](engine::Scene& s) { return glasses(s, g); });

  // The toon shaders: the plain ones and their outlined variants with a dark rim.
  const Vec4 rim(0.08f, 0.05f, 0.05f, 1);
  for (const char* plain : {"Toony Colors Free/Regular", "Toon/Face", "Toon/HairEyeDecal"})
    engine::render::Shaders::create(plain);
  for (const char* outlined : {"Toony Colors Free/Outline", "Toon/FaceOutline", "Toon/HairEyeDecalOutline"})
    engine::render::Shaders::create(outlined)->setOutline(0.008f, rim);
}

void fillLookMaterials(Main& m) {
  m.hairMaterials = table("hairMaterials", kGirlHair);
  m.NakahairMaterials = table("NakahairMaterials", kGirlHair, 0.8f);
  Main::MaterialTable* styles[] = {&m.hair01, &m.hair02, &m.hair03, &m.hair04, &m.hair05, &m.hair06,
                                   &m.hair07, &m.hair08, &m.hair09, &m.hair10, &m.hair11};
  for (int i = 0; i < 11; ++i) {
    char name[16];  // room for any int: an optimising build checks the bound
    std::snprintf(name, sizeof name, "hair%02d", i + 1);
    *styles[i] = table(name, kGirlHair, 0.9f + 0.02f * i);
  }
  m.maleHairFace = table("maleHairFace", kManHair);
  m.maleHair02 = table("maleHair02", kManHair, 0.9f);
  m.maleHair03 = table("maleHair03", kManHair, 1.1f);
  m.faceMaterials = table("faceMaterials", kEyes);
}

}  // namespace scene
