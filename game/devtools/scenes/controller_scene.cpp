// The test controller's scene: a doll with a face on a floor with a few blocks to probe around, the
// camera it steers by, buttons for its faces, and the frame counter.
#include "engine/nav/nav_agent.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/devtools/frame_counter.h"
#include "game/devtools/idle_behaviours.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/scenes/doll.h"
#include "game/devtools/test_controller.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

void buildControllerScene(engine::Scene& scene) {
  floor(scene, 20);
  engine::render::Material* block = ::scene::paint("DemoBlock", Vec4(0.7f, 0.6f, 0.45f, 1));
  // Each block is 1 high with its centre at 0.5, so it stands exactly on the floor's top.
  for (Vec3 at : {Vec3(3, 0.5f, 2), Vec3(-3, 0.5f, -1), Vec3(1, 0.5f, -4)})
    ::scene::box(scene, "Block", nullptr, at, Vec3(1.5f, 1, 1.5f), block, ::scene::Solid::Blocker);
  camera(scene, "Camera", Vec3(0, 6, -9), Vec3(0, 1, 0));
  sun(scene);
  // The mesh is built from what the scene holds at this moment: it has to come after the floor and
  // the blocks, and it comes before the doll so that the doll cannot be part of it.
  buildNavMesh(scene, "controller");

  SceneObject* doll = buildDoll(scene, {.name = "halfup_sailor", .colour = Vec4(0.2f, 0.25f, 0.55f, 1), .face = true});
  doll->addComponent<engine::NavAgent>();
  auto* controller = doll->addComponent<Velmora::test>();
  // The skinned renderer is on the "face" child that `.face = true` adds, not on the doll's root.
  // It is set before the routine below starts.
  controller->SkinnedMesh = doll->getComponentInChildren<engine::render::SkinnedMeshRenderer>();
  controller->startRoutine(controller->Mabataki());
  engine::Ref<Velmora::test> face = controller;
  const struct {
    const char* caption;
    // Pointers to members let one loop wire all the buttons; a new face needs a method of `test`
    // with no arguments and no result.
    void (Velmora::test::*op)();
  } faces[] = {{"Normal", &Velmora::test::NormalFace},
               {"Angry", &Velmora::test::AngryFace},
               {"Scared", &Velmora::test::ScaredFace},
               {"Dead", &Velmora::test::DeadFace},
               {"Joy", &Velmora::test::JoyFace},
               {"Sad", &Velmora::test::SadFace},
               {"Angry brows", &Velmora::test::AngryFace2},
               {"Dead eyes", &Velmora::test::DeadFace2}};
  float top = 10;
  for (const auto& f : faces) {
    // The operation is copied into the click, because the table is local and gone once the scene
    // is built.
    canvasButton(scene, f.caption, f.caption, 10, top, [face, op = f.op] {
      if (face) (face.get()->*op)();
    });
    top += 46;
  }

  // Creates the text object before the counters are added.
  frameRateLabel(scene);
  SceneObject* counter = scene.create("FrameCounter").get();
  counter->addComponent<test0>();
  counter->addComponent<dummy>();
}

}  // namespace devtools::scenes
