// The hinge-motor swingers' scene: a flail (A swings it, S holds the swing until let go) and a
// chain of three links (D), each hung from a post on a motor hinge.
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "game/devtools/joint_swingers.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {

constexpr float kMotorForce = 400;
constexpr float kPostHeight = 3;

// A bar hanging from `top`, free to swing about x, joined to `above` (the world when null).
engine::HingeJoint* link(engine::Scene& scene, std::string name, const Vec3& top, float length,
                         engine::RigidBody* above, engine::render::Material* paint) {
  SceneObject* bar = ::scene::box(scene, std::move(name), nullptr, top - Vec3(0, length * 0.5f, 0),
                                  Vec3(0.12f, length, 0.12f), paint, ::scene::Solid::None);
  bar->addComponent<engine::BoxCollider>();
  bar->addComponent<engine::RigidBody>()->setMass(2);
  auto* hinge = bar->addComponent<engine::HingeJoint>();
  hinge->setAxis(engine::vec3::right);
  hinge->setAnchor(Vec3(0, 0.5f, 0));  // the bar's top, in its unit-box frame
  hinge->setConnectedBody(above);
  hinge->setUseMotor(true);
  hinge->setMotor({.targetVelocity = 0, .force = kMotorForce});
  return hinge;
}

void post(engine::Scene& scene, const Vec3& foot) {
  ::scene::box(scene, "Post", nullptr, foot + Vec3(0, kPostHeight * 0.5f, -0.2f), Vec3(0.2f, kPostHeight, 0.2f),
               ::scene::paint("DemoPost", Vec4(0.4f, 0.3f, 0.2f, 1)), ::scene::Solid::Blocker);
}

}  // namespace

void buildSwingerScene(engine::Scene& scene) {
  floor(scene, 10);
  camera(scene, "Camera", Vec3(6, 3, 0), Vec3(0, 2, 0));
  sun(scene);
  engine::render::Material* iron = ::scene::paint("DemoIron", Vec4(0.35f, 0.36f, 0.4f, 1));

  post(scene, Vec3(0, 0, -2));
  engine::HingeJoint* handle = link(scene, "FlailHandle", Vec3(0, kPostHeight, -2), 1.2f, nullptr, iron);
  auto* flail = scene.create("Flail")->addComponent<FlailJointVelocityController>();
  flail->VelocityList = {
      {.StateName = "Swing", .InputKey = "a", .hJoin = handle, .SwingBack = 0.3f, .SwingForward = 0.3f},
      {.StateName = "Hold",
       .InputKey = "s",
       .hJoin = handle,
       .SwingBack = 0.3f,
       .SwingForward = 0.4f,
       .UponRelease = true}};

  post(scene, Vec3(0, 0, 2));
  engine::RigidBody* above = nullptr;
  engine::HingeJoint* first = nullptr;
  for (int i = 0; i < 3; ++i) {
    engine::HingeJoint* h =
        link(scene, "ChainLink" + std::to_string(i), Vec3(0, kPostHeight - i * 0.6f, 2), 0.6f, above, iron);
    if (!first) first = h;
    else
      h->setUseMotor(false);  // only the top link is driven
    above = h->object().getComponent<engine::RigidBody>();
  }
  auto* chain = scene.create("Chain")->addComponent<ChainJointVelocityController>();
  chain->VelocityList = {
      {.StateName = "Lash", .InputKey = "d", .hJoin = first, .SwingBack = 0.25f, .SwingForward = 0.25f}};
}

}  // namespace devtools::scenes
