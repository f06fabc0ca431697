// The body models by family. The people the dresser gives hair (the girls, the boy, the officer and
// the maid) come without any; their hair and glasses are templates of their own. Families are told
// apart at a glance: the two girls' bodies by skirt colour, the boy by his black jacket, the delinquent by his white
// shirt and bleached hair, the officer by his cap and navy uniform, the maid by her apron, Divaz by a long purple robe,
// and the zombies by their grey-green skin.
#include <vector>

#include "engine/scene/scene.h"
#include "game/danger/ik.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/bodies.h"

namespace scene {

namespace {

using engine::Vec4;

const Vec4 kZombieSkin{0.55f, 0.65f, 0.5f, 1};

BodyLook girl0() {
  return {.hair = {0.35f, 0.2f, 0.1f, 1},
          .top = {0.12f, 0.16f, 0.38f, 1},
          .bottom = {0.1f, 0.12f, 0.3f, 1},
          .height = 1.55f,
          .skirt = true,
          .bald = true};
}
BodyLook girl1() {
  return {.hair = {0.08f, 0.06f, 0.06f, 1},
          .top = {0.85f, 0.88f, 0.95f, 1},
          .bottom = {0.45f, 0.15f, 0.2f, 1},
          .height = 1.5f,
          .skirt = true,
          .bald = true};
}
BodyLook boy() {
  return {.hair = {0.05f, 0.05f, 0.05f, 1}, .top = {0.08f, 0.08f, 0.1f, 1}, .height = 1.68f, .bald = true};
}
BodyLook badBoy() {
  return {.hair = {0.9f, 0.75f, 0.3f, 1},
          .top = {0.95f, 0.95f, 0.92f, 1},
          .bottom = {0.1f, 0.1f, 0.12f, 1},
          .height = 1.72f};
}
BodyLook officer() {
  return {.hair = {0.1f, 0.08f, 0.05f, 1},
          .top = {0.12f, 0.15f, 0.35f, 1},
          .bottom = {0.1f, 0.12f, 0.3f, 1},
          .height = 1.8f,
          .bald = true,
          .cap = true};
}
BodyLook maid() {
  return {.hair = {0.5f, 0.3f, 0.15f, 1},
          .top = {0.05f, 0.05f, 0.08f, 1},
          .bottom = {0.05f, 0.05f, 0.08f, 1},
          .height = 1.6f,
          .skirt = true,
          .bald = true,
          .apron = true};
}
BodyLook robed() {
  return {.hair = {0.6f, 0.6f, 0.65f, 1},
          .top = {0.4f, 0.15f, 0.5f, 1},
          .bottom = {0.25f, 0.1f, 0.3f, 1},
          .height = 1.75f,
          .robe = true};
}
BodyLook zombieGirl() {
  BodyLook l = girl1();
  l.skin = kZombieSkin;
  l.top = {0.5f, 0.5f, 0.45f, 1};
  return l;
}
BodyLook zombieMan() {
  return {.skin = kZombieSkin,
          .top = {0.4f, 0.3f, 0.2f, 1},
          .bottom = {0.3f, 0.28f, 0.25f, 1},
          .height = 1.7f,
          .bald = true};
}

// Each family's animated model and its ragdoll share a look; the ragdoll's name follows the game's.
std::vector<BodySpec> families() {
  std::vector<BodySpec> out;
  auto pair = [&](const char* animated, const char* rag, Rig rig, BodyLook look, const char* skinName, bool girl,
                  bool props, bool gun = false) {
    BodySpec a{
        .name = animated, .rig = rig, .look = look, .skinName = skinName, .girl = girl, .props = props, .gun = gun};
    BodySpec r = a;
    r.name = rag;
    r.ragdoll = true;
    out.push_back(a);
    out.push_back(r);
  };
  pair("f02_h_noRag", "f02_h_rag", Rig::Standard, girl0(), "f02_h_Merged", true, true);
  pair("f05_h_noRag", "f05_h_rag", Rig::Standard, girl1(), "f02_h_Merged", true, true);
  pair("m01_h_noRag", "m01_h_rag", Rig::Standard, boy(), "m01_schoolwear_000_h", false, true);
  pair("furyo_norag", "furyo_rag", Rig::Standard, badBoy(), "m01_schoolwear_000_h", false, false);
  pair("Vuruzu_noRag", "Vuruzu_rag", Rig::M, officer(), "Body", false, false, true);
  pair("Naoko_noRag", "Naoko_rag", Rig::M, maid(), "Body", true, false);
  pair("Divaz_norag", "Divaz_rag", Rig::Joint, robed(), "U_Char", false, false);
  pair("zgirl_noRag", "zgirl_rag", Rig::M, zombieGirl(), "Body", true, false);
  pair("zomOyaji", "ZomOyaji_rag", Rig::Joint, zombieMan(), "U_Char", false, false);
  BodySpec headless = out.back();
  headless.name = "ZomOyaji_nohead";
  headless.headless = true;
  out.push_back(headless);
  return out;
}

const std::vector<BodySpec>& specs() {
  static const std::vector<BodySpec> all = families();
  return all;
}

}  // namespace

const BodySpec* findBodySpec(std::string_view modelName) {
  for (const auto& s : specs())
    if (s.name == modelName) return &s;
  return nullptr;
}

void registerBodyTemplates() {
  for (const auto& spec : specs()) {
    engine::Templates::add("Velmora/" + spec.name, [&spec](engine::Scene& scene) {
      auto root = scene.create(spec.name);
      buildBody(scene, *root, spec);
      // The person above an animated model bends it in the model's own IK pass.
      if (!spec.ragdoll) root->addComponent<IK>();
      setLayerDeep(*root, kPersonLayer);
      return root;
    });
  }
}

}  // namespace scene
