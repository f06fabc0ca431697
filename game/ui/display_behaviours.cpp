/*
 * Gives scene objects small display and input reactions, each working alone on its own object or
 * on engine-wide state.
 */
#include "game/ui/display_behaviours.h"

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_catalog.h"

void LODshader::onStart() { rend = object().getComponent<engine::render::MeshRenderer>(); }

void LookAtCamera::onStart() {
  // A camera set in the scene is kept. The lookup comes before the first turn, which
  // lookOnlyOnAwake makes the only one; otherwise onFrame repeats it.
  if (!lookAtCamera) lookAtCamera = engine::render::Camera::main();
  if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::onFrame() {
  if (!lookOnlyOnAwake) LookCam();
}

void LookAtCamera::LookCam() {
  if (lookAtCamera) transform().lookAt(lookAtCamera->transform().position());
}

void MenuButton::ButtonClick() { engine::loadScene(SceneName); }

void MenuButton::onFrame() {
  if (engine::Input::held("escape")) engine::App::requestQuit();
}

void MouseLock::onFrame() { engine::Input::cursorVisible = false; }
