#pragma once
// The scene's render service: keeps the scene's renderers, cameras, lights, texts and effects, moves
// particles and trails on with the frame, and at the end of a windowed frame draws every camera, the
// overlay, and shows the result.
#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace engine::render {

class MeshRenderer;
class Camera;
class Light;
class WorldText;
class ParticleEmitter;
class TrailRenderer;
class LineRenderer;

// Parts of one kind, in the order they were attached.
template <class T>
class Registry {
 public:
  void add(T* item) { items_.push_back(item); }
  void remove(T* item) { std::erase(items_, item); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

class RenderWorld : public SceneService {
 public:
  explicit RenderWorld(Scene& scene) : scene_(scene) {}

  Registry<MeshRenderer> renderers;
  Registry<Camera> cameras;
  Registry<Light> lights;
  Registry<WorldText> texts;
  Registry<ParticleEmitter> emitters;
  Registry<TrailRenderer> trails;
  Registry<LineRenderer> lines;

  // A box on the window in pixels from its bottom-left corner, as the canvas places its widgets.
  struct WindowBox {
    Vec2 min{0}, max{0};
  };
  // Boxes no world text is drawn over (the screen's status lines); the canvas gives them anew as it
  // draws, for the next frame.
  std::vector<WindowBox> textsKeptClear;
  // The boxes the world texts took in the last frame drawn, every camera's.
  std::vector<WindowBox> textsDrawn;

  // Cameras that draw this frame, in depth order (stable for equal depths).
  std::vector<Camera*> drawingCameras() const;

  void animationStep(float dt) override;
  void render() override;
  int order() const override { return 1000; }  // after every other service's render work

  Scene& scene() { return scene_; }

 private:
  Scene& scene_;
  bool warnedNoWindow_ = false;  // one line per scene, not one per frame
};

}  // namespace engine::render
