/*
 * Keeps a drawn flag on the person at the root of the hierarchy: onAfterAnimation resets it, then
 * onWillRender raises it, so that order must hold.
 */
#include "game/player/is_rendered.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/person/character.h"

namespace {

Character* personAtRoot(engine::Behaviour& b) { return b.transform().root()->object().getComponent<Character>(); }

}  // namespace

void IsRendered::onCreate() { current = engine::render::Camera::main(); }

// Someone on the way to the swimming club counts as drawn wherever the cameras look.
void IsRendered::onAfterAnimation() {
  // Looked up again until found, since the body may not yet hang under its person.
  if (!root) root = personAtRoot(*this);
  if (root) root->isRendere = root->state == Character::st::toSwimmingClub;
}

void IsRendered::onWillRender() {
  if (!root) root = personAtRoot(*this);
  if (root) root->isRendere = true;
}

void LODcull::onStart() {
  cc = personAtRoot(*this);
  camera = engine::findWithTag("MainCamera");
  // Without a tagged camera, mesh stays empty.
  if (!camera) return;
  mesh = object().getComponent<engine::render::MeshRenderer>();
}
