// The playground by the Ferris wheel: the wheel's boarding place "kanran" and a swing frame with two
// swings. Each swing hangs from a pivot that the player's swinging turns; the seat below it is what
// the player touches. The second seat is for sitting: the player sits 0.8 m below its hook.
#include "engine/physics/rigid_body.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

constexpr float kPivotHeight = 2.4f;

void swing(engine::Scene& scene, SceneObject* frame, const char* pivotName, const char* seatName, float x,
           float hookBelowPivot, float seatBelowHook, Material* seat) {
  SceneObject* pivot = marker(scene, pivotName, frame, Vec3(x, kPivotHeight, 0));
  SceneObject* hook = reachTrigger(scene, seatName, pivot, Vec3(0, -hookBelowPivot, 0), Vec3(0.8f, 0.6f, 0.8f),
                                   Vec3(0, -seatBelowHook, 0));
  hook->addComponent<engine::RigidBody>()->setKinematic(true);  // it moves with the pivot
  shape(scene, "seat", hook, engine::render::Primitive::Box, Vec3(0, -seatBelowHook - 0.05f, 0),
        Vec3(0.5f, 0.05f, 0.3f), seat);
}

}  // namespace

void buildPlayground(engine::Scene& scene) {
  SceneObject* ground = scene.create("Playground").get();
  reachTrigger(scene, "kanran", ground, kFerrisWheelBoarding, Vec3(2, 2, 2));

  Material* steel = paint("SwingSteel", Vec4(0.3f, 0.45f, 0.7f, 1));
  Material* seat = paint("SwingSeat", Vec4(0.8f, 0.3f, 0.2f, 1));
  SceneObject* frame = marker(scene, "SwingFrame", ground, kSwingFrameAt);
  for (float x : {-1.8f, 1.8f})
    box(scene, "post", frame, Vec3(x, kPivotHeight / 2, 0), Vec3(0.1f, kPivotHeight, 0.1f), steel, Solid::Blocker);
  shape(scene, "bar", frame, engine::render::Primitive::Box, Vec3(0, kPivotHeight, 0), Vec3(3.7f, 0.08f, 0.08f), steel);
  swing(scene, frame, "Swing1", "swing", -0.8f, 1.95f, 0, seat);
  swing(scene, frame, "Swing2", "swing2", 0.8f, 1.15f, 0.8f, seat);
}

}  // namespace scene
