#pragma once
// Engine-internal: draws a frame into an offscreen target the size of the window, then shows it. The
// target keeps the last frame, so a screen capture can read it at any time.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/effect_geometry.h"
#include "engine/render/gpu_program.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow_map.h"
#include "engine/render/text_geometry.h"

namespace engine {
class SceneObject;
}

namespace engine::render {

class Camera;
class Light;
class Material;
class RenderWorld;
class Window;

class FrameRenderer {
 public:
  // The renderer of the current GL context, made afresh for a new context.
  static FrameRenderer& forCurrentContext();
  // The renderer of the current context if it has drawn a frame; null otherwise.
  static FrameRenderer* lastUsed();

  // Deletes the current context's renderer while the context is still current (the window closes).
  static void releaseForContext();

  FrameRenderer();
  ~FrameRenderer();

  void beginFrame(RenderWorld& world, int width, int height);
  void drawCamera(RenderWorld& world, Camera& camera);
  void present(Window& window);

  // The last frame shown, top row first, RGBA; false when none was drawn.
  bool readLastFrame(int& width, int& height, std::vector<uint8_t>& rgba);

 private:
  // Model matrix and normal matrix of one drawn instance, as the vertex shader reads them.
  struct Instance {
    Mat4 model;
    glm::mat3 normal;
  };
  // One sub-mesh of a mesh with one material. A mirrored instance (negative scale on an odd number of
  // axes) turns its faces the other way.
  struct Batch {
    Mesh* mesh;
    SubMesh part;
    Material* material;
    bool mirrored;
    std::vector<Instance> instances;
  };
  struct BatchKey {
    const Mesh* mesh;
    int part;
    const Material* material;
    bool mirrored;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const {
      return ((std::hash<const void*>()(k.mesh) * 31 + std::hash<const void*>()(k.material)) * 31 + k.part) * 2 +
             k.mirrored;
    }
  };

  void resizeTarget(int width, int height);
  // True when the sky is to fill what the world leaves uncovered.
  bool clearViewport(const Camera& camera);
  void drawSky(const Camera& camera, const Mat4& viewProjection);
  void collectBatches(RenderWorld& world, const Camera& camera, const Mat4& viewProjection);
  // The opaque renderers the camera's layers hold that may shade what it sees, drawn into the depth
  // map; the camera's viewport is bound again after. False when there is no map to draw into.
  bool drawShadowMap(RenderWorld& world, const Camera& camera, const PixelRect& viewport, const ShadowView& view);
  // `shadow` is the sun's depth map for this camera, or null when the sun casts none.
  void setLighting(RenderWorld& world, const Camera& camera, const Light* sun, const ShadowView* shadow);
  void drawBatches(bool transparent);
  // The hulls of the opaque batches whose material's shader is outlined.
  void drawOutlines(const Mat4& viewProjection);
  // One upload of every instance of the batches that pass; each draw reads its own stretch from the
  // offset it is paired with.
  template <class Pass>
  std::vector<std::pair<const Batch*, size_t>> packInstances(const std::vector<Batch>& batches, Pass pass);
  // Points the instance attributes at the packed instances from `first` on.
  void bindInstances(size_t first);
  // The batch's sub-mesh for each of its instances, from `first` on in the packed instances.
  void drawInstanced(const Batch& batch, size_t first);
  void callWillRender(const SceneObject& object);
  void drawEffects(RenderWorld& world, const Camera& camera, const Mat4& viewProjection);
  // After the world, so the depth it left hides what stands behind it.
  void drawWorldTexts(RenderWorld& world, const Camera& camera, const PixelRect& viewport, const Mat4& viewProjection);
  // The GPU copy of the font atlas, uploaded again after each bake; false when there is none.
  bool bindFontAtlas();

  GpuProgram plainLit_;
  GpuProgram shadowedLit_;
  GpuProgram* lit_ = &plainLit_;  // the one this camera draws with
  GpuProgram sky_;
  GpuProgram effect_;
  GpuProgram text_;
  GpuProgram outline_;
  GpuProgram depth_;
  ShadowMap shadowMap_;
  uint32_t framebuffer_ = 0, colourBuffer_ = 0, depthBuffer_ = 0;
  uint32_t instanceBuffer_ = 0, effectArray_ = 0, effectBuffer_ = 0, emptyArray_ = 0;
  uint32_t textArray_ = 0, textBuffer_ = 0, fontAtlas_ = 0;
  uint64_t fontAtlasBuild_ = 0;
  int width_ = 0, height_ = 0;
  bool hasFrame_ = false;
  bool gpuGone_ = false;

  std::vector<Batch> batches_;
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
  std::vector<Batch> casters_;  // by mesh and facing alone: the depth map needs no material
  std::unordered_map<BatchKey, size_t, BatchKeyHash> casterIndex_;
  std::vector<Instance> packed_;
  std::vector<EffectVertex> effectVertices_;
  std::vector<TextVertex> textVertices_;
  std::unordered_set<const SceneObject*> willRenderCalled_;
};

}  // namespace engine::render
