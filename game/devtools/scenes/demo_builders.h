#pragma once
// The developer scenes, each built in code on an empty scene. game/devtools/demo_scenes.h names them.
#include "engine/scene/scene.h"

namespace devtools::scenes {

void buildControllerScene(engine::Scene& scene);  // the test controller and the frame counter
void buildRagdollScene(engine::Scene& scene);     // the ragdoll pose test, the impulse test, the keyboard mover
void buildCrowdScene(engine::Scene& scene);       // the crowd stress test
void buildSwingerScene(engine::Scene& scene);     // the flail and the chain on hinge motors
void buildShipScene(engine::Scene& scene);        // the cannon ship and its follow camera

}  // namespace devtools::scenes
