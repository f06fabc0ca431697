#pragma once
// What every developer scene stands on: a floor, a camera, the sun, and a canvas for a frame rate or
// a button. Scenes stay small and low-poly; the school's authoring helpers build their boxes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace devtools::scenes {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

// A square floor of the given half size with its top at y = 0, walkable for the nav mesh.
SceneObject* floor(engine::Scene& scene, float halfSize, const Vec4& colour = Vec4(0.55f, 0.6f, 0.5f, 1));
// A camera at `position` looking at `target`, tagged "MainCamera".
SceneObject* camera(engine::Scene& scene, std::string name, const Vec3& position, const Vec3& target);
// "Directional light".
SceneObject* sun(engine::Scene& scene);
// "/Canvas", made once.
SceneObject* canvas(engine::Scene& scene);
// "/Canvas/FPS", the frame counters' text.
void frameRateLabel(engine::Scene& scene);
// A button on the canvas, its top-left corner `left` and `top` canvas units in.
void canvasButton(engine::Scene& scene, std::string name, std::string_view caption, float left, float top,
                  std::function<void()> onClick);
// Builds the nav mesh over what is there; a failure is logged.
void buildNavMesh(engine::Scene& scene, std::string_view sceneName);

}  // namespace devtools::scenes
