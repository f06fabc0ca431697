// Small props that move by themselves, and the back key of the play screen: the pinwheel and the
// turning display stand by the claw machines, their sign over them, and the shadow disc under the bus.
#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/prop_motion.h"
#include "game/world/scene_exits.h"

namespace scene {

using engine::render::Primitive;

void buildSmallProps(engine::Scene& scene) {
  SceneObject* props = scene.create("SmallProps").get();
  const Vec3 at = kToyCrawsAt + Vec3(6, 0, 1);

  shape(scene, "PinwheelPole", props, Primitive::Cylinder, at + Vec3(0, 0.7f, 0), Vec3(0.05f, 0.7f, 0.05f),
        paint("PinwheelPole", Vec4(0.6f, 0.6f, 0.6f, 1)));
  SceneObject* pinwheel = marker(scene, "Pinwheel", props, at + Vec3(0, 1.45f, 0.06f));
  for (int blade = 0; blade < 4; ++blade) {
    SceneObject* arm = marker(scene, "Blade", pinwheel, Vec3(0));
    arm->transform().setLocalRotation(engine::euler(0, 0, 90.0f * static_cast<float>(blade)));
    shape(
        scene, "Vane", arm, Primitive::Box, Vec3(0.15f, 0, 0), Vec3(0.3f, 0.1f, 0.01f),
        paint("PinwheelVane" + std::to_string(blade), Vec4(blade % 2 ? 0.9f : 0.2f, 0.3f, blade % 2 ? 0.2f : 0.9f, 1)));
  }
  pinwheel->addComponent<Rotate>()->speed = 5;

  // The stand turns as a body, so what is put on it is carried round.
  SceneObject* stand = box(scene, "TurnTable", props, at + Vec3(1.5f, 0.15f, 0), Vec3(1, 0.3f, 1),
                           paint("TurnTable", Vec4(0.85f, 0.8f, 0.7f, 1)), Solid::Blocker);
  auto* body = stand->addComponent<engine::RigidBody>();
  body->setKinematic(true);
  body->setUseGravity(false);
  stand->addComponent<rotate>();

  SceneObject* sign = box(scene, "CrawSign", props, kToyCrawsAt + Vec3(1.8f, 2.8f, 0.6f), Vec3(4.5f, 0.6f, 0.05f),
                          paint("CrawSign", Vec4(0.95f, 0.75f, 0.3f, 1)), Solid::None);
  sign->addComponent<FaceToCamera>()->rotY = 0;  // to the road
  sign->addComponent<BillBoard>();

  if (auto bus = engine::find("/bus")) {
    SceneObject* shadow = shape(scene, "BusShadow", props, Primitive::Cylinder, bus->transform().position(),
                                Vec3(5, 0.005f, 5), paint("BusShadow", Vec4(0.05f, 0.05f, 0.05f, 0.35f)));
    auto* follow = shadow->addComponent<FollowBone>();
    follow->Target = bus;
    follow->Follow = true;
  } else {
    engine::log::warn("Small props: no /bus for its shadow");
  }

  // The back key leaves play for the top menu; it is read only while the play screen shows.
  if (auto game = engine::find("/Canvas/Game")) game->addComponent<SceneExit>();
  else
    engine::log::warn("Small props: no /Canvas/Game for the back key");
}

}  // namespace scene
