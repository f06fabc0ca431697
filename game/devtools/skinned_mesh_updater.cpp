/*
 * Gives the first skinned renderer under the object another renderer's mesh, then rebuilds its
 * bone list by name so the mesh follows the skeleton already here.
 */
#include "game/devtools/skinned_mesh_updater.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace {

// Depth-first, hidden objects too: the first named `name`.
engine::SceneObject* findByName(engine::SceneObject& from, const std::string& name) {
  if (from.name() == name) return &from;
  for (auto* child : from.children())
    if (auto* found = findByName(*child, name)) return found;
  return nullptr;
}

}  // namespace

void SkinnedMeshUpdater::onFrame() {
  if (engine::Input::pressed("space") && original) UpdateMeshRenderer(*original);
}

void SkinnedMeshUpdater::UpdateMeshRenderer(engine::render::SkinnedMeshRenderer& newMesh) {
  auto* mine = object().getComponentInChildren<engine::render::SkinnedMeshRenderer>();
  if (!mine) return;
  mine->setMesh(newMesh.mesh());
  std::vector<engine::Ref<engine::SceneObject>> bones;
  // Vertex weights refer to bones by index, so a null bone or unmatched name leaves a null entry
  // instead of shifting the later ones.
  for (const auto& bone : newMesh.bones()) bones.emplace_back(bone ? findByName(object(), bone->name()) : nullptr);
  mine->setBones(std::move(bones));
}
