/*
 * Supplies the shared pieces that the developer scenes are put together from. Labels and buttons
 * go through canvas(), which finds or creates the one canvas, so a scene can add them in any order
 * without preparing it. buildNavMesh() is different: it reads the scene as it stands, so it
 * belongs after the floor and obstacles.
 */
#include "game/devtools/scenes/demo_stage.h"

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/scene/authoring.h"
#include "game/scene/canvas_authoring.h"

namespace devtools::scenes {

// The slab is 0.5 thick and centred at -0.25, which brings its top to y = 0. A half size of 6
// gives a floor 12 by 12.
SceneObject* floor(engine::Scene& scene, float halfSize, const Vec4& colour) {
  return ::scene::box(scene, "Floor", nullptr, Vec3(0, -0.25f, 0), Vec3(halfSize * 2, 0.5f, halfSize * 2),
                      ::scene::paint("DemoFloor", colour), ::scene::Solid::Walkable);
}

SceneObject* camera(engine::Scene& scene, std::string name, const Vec3& position, const Vec3& target) {
  SceneObject* cam = scene.create(std::move(name), position).get();
  cam->setTag("MainCamera");
  cam->transform().lookAt(target);
  cam->addComponent<engine::render::Camera>()->setFarClip(300);
  return cam;
}

SceneObject* sun(engine::Scene& scene) {
  SceneObject* s = scene.create("Directional light").get();
  s->transform().setRotation(engine::euler(50, -30, 0));
  s->addComponent<engine::render::Light>(engine::render::LightKind::Directional);
  return s;
}

SceneObject* canvas(engine::Scene& scene) {
  // The lookup is by path from the root, so the canvas must keep this name and stay without a
  // parent, or a second one would be created.
  if (auto existing = scene.find("/Canvas")) return existing.get();
  SceneObject* root = scene.create("Canvas").get();
  root->addComponent<engine::ui::Canvas>();
  return root;
}

void frameRateLabel(engine::Scene& scene) {
  ::scene::canvas::label(scene, "FPS", canvas(scene), {1100, 10, 170, 30}, "", 18, engine::ui::HAlign::Right);
}

void canvasButton(engine::Scene& scene, std::string name, std::string_view caption, float left, float top,
                  std::function<void()> onClick) {
  SceneObject* b = ::scene::canvas::button(scene, std::move(name), canvas(scene), {left, top, 160, 40}, caption);
  // The callback lives as long as the button does, so callers capture an engine::Ref and test it,
  // not a raw pointer.
  b->getComponent<engine::ui::Button>()->onClick.add(std::move(onClick));
}

void buildNavMesh(engine::Scene& scene, std::string_view sceneName) {
  // The scene is still usable after a failure; only the log tells of it.
  if (!scene.service<engine::NavMesh>().buildFromScene())
    engine::log::error("developer scene " + std::string(sceneName) + ": the nav mesh could not be built");
}

}  // namespace devtools::scenes
