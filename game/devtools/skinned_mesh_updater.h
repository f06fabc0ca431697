#pragma once
// Swaps a body's skinned mesh on space: the first skinned mesh under the object takes the given
// mesh, bound to this body's bones of the same names.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::render {
class SkinnedMeshRenderer;
}

class SkinnedMeshUpdater : public engine::Behaviour {
 public:
  engine::Ref<engine::render::SkinnedMeshRenderer> original;  // set in the scene

  void onFrame() override;
  void UpdateMeshRenderer(engine::render::SkinnedMeshRenderer& newMesh);
};
