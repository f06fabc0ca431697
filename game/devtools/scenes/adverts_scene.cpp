// The adverts' scene: the 30-second advert, the advert manager and a flight unlock whose cover a
// watched advert takes away, all played by the desktop host's overlay.
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/canvas_authoring.h"
#include "game/ui/advert_behaviours.h"
#include "game/ui/flight_unlock.h"

namespace devtools::scenes {

void buildAdvertsScene(engine::Scene& scene) {
  floor(scene, 6);
  sun(scene);
  camera(scene, "Main Camera", Vec3(0, 3, -6), Vec3(0, 0, 0));
  scene.create("Show30s")->addComponent<Add30AD>();
  scene.create("AddADManager")->addComponent<AddADManager>();

  // The unlock's second child is its cover.
  SceneObject* unlock = ::scene::canvas::panel(scene, "UnLockFly", canvas(scene), {540, 200, 200, 80});
  ::scene::canvas::label(scene, "Flight", unlock, {10, 25, 180, 30}, "Flight unlocked", 20);
  ::scene::canvas::panel(scene, "Lock", unlock, {0, 0, 200, 80}, Vec4(0.3f, 0.3f, 0.3f, 1));
  auto* fly = unlock->addComponent<UnLockFly>();
  engine::Ref<UnLockFly> target = fly;
  canvasButton(scene, "Watch", "Watch to fly", 560, 400, [target] {
    if (target) target->UnLockFly1();
  });
}

}  // namespace devtools::scenes
