#pragma once
// The canvas "/Canvas": every window is a direct child, built by the files canvas_*.cpp. Buttons whose
// captions the game writes (the fixed and the live captions) are authored with an empty caption.
#include "engine/scene/scene.h"

namespace scene {

void buildCanvas(engine::Scene& scene);
// The canvas's object templates: the list rows "Node" (a text) and "Node2" (a text and three buttons).
void registerCanvasTemplates();

namespace canvas {
void buildTopMenu(engine::Scene& scene, engine::SceneObject* canvas);
void buildSetupMenu(engine::Scene& scene, engine::SceneObject* canvas);
void buildMoveMenu(engine::Scene& scene, engine::SceneObject* canvas);
void buildPlayScreen(engine::Scene& scene, engine::SceneObject* canvas);
void buildDialogs(engine::Scene& scene, engine::SceneObject* canvas);
void buildOnlineWindows(engine::Scene& scene, engine::SceneObject* canvas);
}  // namespace canvas

}  // namespace scene
