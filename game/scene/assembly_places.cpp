// The all-school assembly's places in the gym. The students' rows run from "Gym1" 1.2 m apart along +z
// (one per class) with neighbours 1.5 m apart along -x, all facing north to the principal at "Gym0";
// the staff stand in a line from "Gym2" along +z on the east side, facing the students.
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

void buildAssemblyPlaces(engine::Scene& scene) {
  SceneObject* root = scene.find("/WayPoint").get();
  if (!root) root = scene.create("WayPoint").get();
  marker(scene, "Gym0", root, Vec3(-119.25f, 0, -7), 180);
  marker(scene, "Gym1", root, Vec3(-114, 0, -16), 0);
  marker(scene, "Gym2", root, Vec3(-112, 0, -16), -90);
}

}  // namespace scene
