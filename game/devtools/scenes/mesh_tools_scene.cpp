// The mesh tools' scene: space dresses the body in the outfit's mesh, bound to its own bones, three
// seconds in the four painted blocks share one packed texture, and dragging looks around.
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/devtools/idle_behaviours.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/screen_scroller.h"
#include "game/devtools/skinned_mesh_updater.h"
#include "game/devtools/texture_atlas_tool.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {

using engine::render::Primitive;
using engine::render::SkinnedMeshRenderer;

// A body of bones with one skinned mesh over them.
SceneObject* skinnedBody(engine::Scene& scene, std::string name, const Vec3& at, Primitive shape, const Vec4& colour) {
  SceneObject* root = scene.create(std::move(name), at).get();
  // The bones come before the skin, because the list handed to setBones below is made from this
  // skeleton's bone objects.
  const engine::Skeleton s = engine::Skeleton::build(*root);
  SceneObject* skin = scene.create("Skin", root).get();
  skin->transform().setLocalPosition(Vec3(0, 0.9f, 0));
  skin->transform().setLocalScale(Vec3(0.5f, 0.8f, 0.35f));
  // The paint is named from root->name(), since name was moved into create above. Body and Outfit
  // so get paints of their own, "Body/skin" and "Outfit/skin".
  auto* mesh = skin->addComponent<SkinnedMeshRenderer>(engine::render::primitive(shape),
                                                       ::scene::paint(root->name() + "/skin", colour));
  std::vector<engine::Ref<SceneObject>> bones;
  // This order fixes the bone indices: 0 hips, 1 spine, 2 head. Both bodies are built here, so an
  // index means the same bone in each, though the bones themselves differ.
  for (engine::HumanBone b : {engine::HumanBone::Hips, engine::HumanBone::Spine, engine::HumanBone::Head})
    bones.emplace_back(s.boneObject(b));
  mesh->setBones(std::move(bones));
  return root;
}

// Fills a square with one opaque colour, four bytes a pixel: size 64 gives 64 * 64 * 4 = 16384
// bytes.
engine::render::TexturePtr paintedTexture(int size, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < size * size; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
  return std::make_shared<engine::render::Texture>(size, size, std::move(rgba));
}

}  // namespace

void buildMeshToolsScene(engine::Scene& scene) {
  floor(scene, 8);
  SceneObject* pivot = ::scene::marker(scene, "CameraPivot", nullptr, Vec3(0, 1.2f, 0));
  SceneObject* cam = camera(scene, "Camera", Vec3(0, 2, -6), Vec3(0, 1, 0));
  // ScreenScroller pitches its own object and yaws the parent. Without the pivot a sideways drag
  // would turn nothing; with it the camera swings round the pivot's upright axis.
  cam->transform().setParent(&pivot->transform(), true);
  cam->addComponent<ScreenScroller>();
  sun(scene);

  SceneObject* body = skinnedBody(scene, "Body", Vec3(-1, 0, 0), Primitive::Capsule, Vec4(0.8f, 0.7f, 0.6f, 1));
  SceneObject* outfit = skinnedBody(scene, "Outfit", Vec3(1, 0, 0), Primitive::Box, Vec4(0.3f, 0.3f, 0.7f, 1));
  auto* updater = body->addComponent<SkinnedMeshUpdater>();
  // The renderer sits on the "Skin" child, not on the outfit's root, hence the search through the
  // children.
  updater->original = outfit->getComponentInChildren<SkinnedMeshRenderer>();

  auto* packer = scene.create("Atlas")->addComponent<atlas>();
  packer->FaceTex = paintedTexture(64, 240, 200, 170);
  packer->HairTex = paintedTexture(32, 60, 40, 30);
  packer->SkinTex = paintedTexture(32, 230, 180, 150);
  packer->ClothTex = paintedTexture(64, 40, 60, 140);
  packer->AtlasMaterial = ::scene::paint("DemoAtlas", Vec4(1));
  // The order matches the blocks below: Painted0 goes to the face list, Painted1 to hair, Painted2
  // to skin and Painted3 to cloth, at x -1.5, -0.5, 0.5 and 1.5.
  atlas::Meshes* lists[] = {&packer->FaceMeshs, &packer->HairMeshs, &packer->SkinMeshs, &packer->ClothMeshs};
  for (int i = 0; i < 4; ++i) {
    SceneObject* block = scene.create("Painted" + std::to_string(i), Vec3(-1.5f + i, 2.2f, 0)).get();
    block->transform().setLocalScale(Vec3(0.6f));
    lists[i]->push_back(block->addComponent<SkinnedMeshRenderer>(engine::render::primitive(Primitive::Box), nullptr));
    block->addComponent<paintTest>();
  }
}

}  // namespace devtools::scenes
