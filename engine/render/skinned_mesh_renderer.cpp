/*
 * Bounds-checked access to the blend-shape weights. The length of the weight list is itself the
 * shape count, so the count must be set before a weight can be stored.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine::render {

void SkinnedMeshRenderer::setBlendShapeCount(int count) { weights_.assign(std::max(count, 0), 0.0f); }

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
  return index >= 0 && index < blendShapeCount() ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    // The key holds name and index, so every missing shape gets its own line.
    log::once("blendshape:" + name() + ":" + std::to_string(index),
              "render: '" + name() + "' has " + std::to_string(blendShapeCount()) + " blend shapes, no shape " +
                  std::to_string(index));
    return;
  }
  weights_[index] = weight;
}

}  // namespace engine::render
