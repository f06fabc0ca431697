/*
 * A key press and two callable methods all lead to the same loadWorldScene call.
 */
#include "game/world/scene_exits.h"

#include "engine/input/input.h"
#include "game/scene/world.h"

void SceneExit::onFrame() {
  if (engine::Input::pressed("escape")) loadWorldScene();
}

void ReturnHome::LoadScence() { loadWorldScene(); }

void ReturnHome2::ReturnHome() { loadWorldScene(); }
