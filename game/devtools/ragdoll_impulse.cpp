/*
 * Gives the body a single upward impulse per press, if one is set.
 */
#include "game/devtools/ragdoll_impulse.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

void RagdollTest::onFrame() {
  if (engine::Input::pressed("space") && rb) rb->addForce(engine::vec3::up * force, engine::ForceMode::Impulse);
}
