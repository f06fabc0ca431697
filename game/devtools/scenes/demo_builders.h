#pragma once
// The developer scenes, each built in code on an empty scene. game/devtools/demo_scenes.h names them.
#include "engine/scene/scene.h"

namespace devtools::scenes {

void buildControllerScene(engine::Scene& scene);  // the test controller and the frame counter
void buildRagdollScene(engine::Scene& scene);     // the ragdoll pose test, the impulse test, the keyboard mover
void buildCrowdScene(engine::Scene& scene);       // the crowd stress test
void buildSwingerScene(engine::Scene& scene);     // the flail and the chain on hinge motors
void buildShipScene(engine::Scene& scene);        // the cannon ship and its follow camera
void buildRopeScene(engine::Scene& scene);        // the bear on the rope and the dragged bear
void buildCharacterScene(engine::Scene& scene);   // the keyboard character with its wind object
void buildCarScene(engine::Scene& scene);         // the wheel-collider car
void buildOrbitScene(engine::Scene& scene);       // the viewport camera
void buildAnimationScene(engine::Scene& scene);   // the button panel and the animation buttons
void buildMeshToolsScene(engine::Scene& scene);   // the mesh swap, the texture atlas, the look-around camera
void buildNavTestScene(engine::Scene& scene);     // the path test and the spawn test
void buildLoadingScene(engine::Scene& scene);     // a switch to the school behind the loading screen
void buildMenuButtonScene(engine::Scene& scene);  // the menu button and the hidden mouse pointer
void buildAdvertsScene(engine::Scene& scene);     // the 30-second advert and an advert's reward
void buildTownBlockScene(engine::Scene& scene);   // the procedural town block
// The follow camera behind a doll walked with the keys.
void buildFollowCameraScene(engine::Scene& scene);
// The decal picker list scrolled with the mouse wheel.
void buildDecalScene(engine::Scene& scene);

}  // namespace devtools::scenes
