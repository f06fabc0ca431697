// The animation scene: a fighter played from the button panel, and two models played together from
// the canvas buttons on the right.
#include <string>

#include "engine/anim/animator.h"
#include "game/devtools/anim_control_panel.h"
#include "game/devtools/animation_buttons.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_controllers.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/scenes/doll.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

// The eleven fighter states and the eight of the paired models come from two controllers; neither
// has transitions, so something must play a state by name to change the pose.
void buildAnimationScene(engine::Scene& scene) {
  floor(scene, 10);
  sun(scene);
  camera(scene, "Main Camera", Vec3(0, 1.5f, -5), Vec3(0, 1, 0));

  SceneObject* fighter = buildDoll(scene, {.name = "KHGirl",
                                           .position = Vec3(2, 0, 1),
                                           .colour = Vec4(0.6f, 0.2f, 0.5f, 1),
                                           .ragdollParts = false,
                                           .controller = fighterController()});
  fighter->setTag("Player");
  auto* panel = scene.create("AnimPanel")->addComponent<KHGirlAnimControl>();
  // The Animator sits on the doll's root, where buildDoll adds it for an animated doll.
  panel->animator = fighter->getComponent<engine::Animator>();

  auto* buttons = scene.create("Buttons")->addComponent<Buttons_functions>();
  const struct {
    const char* name;
    float x;
    Vec4 colour;
  } models[] = {{"ModelA", -1.5f, {0.2f, 0.4f, 0.7f, 1}}, {"ModelB", -3, {0.7f, 0.5f, 0.2f, 1}}};
  // The first entry fills `anim` and the second `anim2`. The choice compares x positions, so the
  // two models must keep different x values.
  for (const auto& m : models) {
    auto* a = buildDoll(scene, {.name = m.name,
                                .position = Vec3(m.x, 0, 1),
                                .colour = m.colour,
                                .ragdollParts = false,
                                .controller = facialController()})
                  ->getComponent<engine::Animator>();
    (m.x == models[0].x ? buttons->anim : buttons->anim2) = a;
  }
  engine::Ref<Buttons_functions> target = buttons;
  float top = 10;
  for (const char* name : {"Tpose", "Walk", "Run", "Jump", "Die", "Idle", "Idle2", "Cast"}) {
    // The click keeps `name` as a bare pointer, which stays valid because it points to a string
    // literal. The captions must match the state names in facialController().
    canvasButton(scene, name, name, 1110, top, [target, name] {
      if (target) target->RunAnimaton(name);
    });
    // Buttons are 40 units high, so 46 leaves a gap of 6: the tops run 10, 56, 102 and so on to
    // 332.
    top += 46;
  }
}

}  // namespace devtools::scenes
