// The beach and the sea south of the town: the game treats everything beyond z = -210 as sea, and
// the sea animals roam the box x -200..50, z -478..-267 below its surface.
#include <string>

#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

void buildSea(engine::Scene& scene) {
  SceneObject* beach = scene.create("Beach").get();
  box(scene, "sand", beach, Vec3(-120, 0.01f, -203), Vec3(220, 0.02f, 14), paint("Sand", Vec4(0.93f, 0.86f, 0.65f, 1)),
      Solid::None);
  vendingMachine(scene, "cold", beach, Vec3(-150, 0, -197.65f), 0);
  // The water is drawn only: swimming is the game's own motion, not a walk on the mesh.
  box(scene, "sea", beach, Vec3(-100, -0.6f, -345), Vec3(320, 0.2f, 270),
      paint("SeaWater", Vec4(0.1f, 0.35f, 0.6f, 0.85f)), Solid::None);
  box(scene, "pier", beach, Vec3(-120, 0.3f, -212), Vec3(3, 0.2f, 6), paint("Pier", Vec4(0.5f, 0.4f, 0.3f, 1)),
      Solid::Walkable);
}

}  // namespace scene
