// Small templates the game creates at run time: classroom furniture built at a seat anchor, the
// committee armband and the old-man zombie's loose head.
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/chair.h"
#include "game/world/desk.h"

namespace scene {

namespace {

using engine::render::Primitive;

// The origin is on the floor: the legs fill y 0 to 0.4, the seat is centred at 0.42, and the back
// stands at local -z and ends at 0.8.
engine::Ref<SceneObject> chair(engine::Scene& scene) {
  Material* wood = paint("ChairWood", Vec4(0.7f, 0.5f, 0.3f, 1));
  Material* steel = paint("ChairSteel", Vec4(0.5f, 0.5f, 0.55f, 1));
  auto root = scene.create("Chair");
  shape(scene, "seat", root.get(), Primitive::Box, Vec3(0, 0.42f, 0), Vec3(0.4f, 0.03f, 0.4f), wood);
  shape(scene, "back", root.get(), Primitive::Box, Vec3(0, 0.65f, -0.19f), Vec3(0.4f, 0.3f, 0.03f), wood);
  shape(scene, "legs", root.get(), Primitive::Box, Vec3(0, 0.2f, 0), Vec3(0.36f, 0.4f, 0.36f), steel);
  // One box covers legs, seat and back. Its centre is at half its height, so it spans y 0 to 0.9
  // and its underside stays on the floor.
  auto* c = root->addComponent<engine::BoxCollider>();
  c->setSize(Vec3(0.4f, 0.9f, 0.4f));
  c->setCentre(Vec3(0, 0.45f, 0));
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  // The leading :: picks the component type, since inside this namespace the plain name means this
  // function.
  root->addComponent<::chair>();  // who sits here
  return root;
}

// The parameter top gives width in x, height above the floor in y and depth in z. Board, frame,
// collider and lesson things are all placed from it, so a desk can be resized by that one value.
engine::Ref<SceneObject> desk(engine::Scene& scene, const char* name, const Vec3& top, bool lessonThings) {
  Material* wood = paint("DeskWood", Vec4(0.75f, 0.58f, 0.38f, 1));
  Material* steel = paint("ChairSteel", Vec4(0.5f, 0.5f, 0.55f, 1));
  auto root = scene.create(name);
  // The board is centred on top.y, so its upper face is 0.015 higher: 0.715 for a height of 0.7.
  // The books' offsets below count on this thickness.
  shape(scene, "top", root.get(), Primitive::Box, Vec3(0, top.y, 0), Vec3(top.x, 0.03f, top.z), wood);
  shape(scene, "frame", root.get(), Primitive::Box, Vec3(0, top.y * 0.5f, 0), Vec3(top.x * 0.9f, top.y, top.z * 0.9f),
        steel);
  auto* c = root->addComponent<engine::BoxCollider>();
  c->setSize(Vec3(top.x, top.y, top.z));
  c->setCentre(Vec3(0, top.y * 0.5f, 0));
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  // Only the lessonThings branch fills ob1 and ob2; for other desks they stay as the component
  // leaves them.
  auto* record = root->addComponent<::desk>();
  if (lessonThings) {
    // A student's desk: the player reaches in to put something inside for its owner.
    reachTrigger(scene, "schoolDesk", root.get(), Vec3(0, top.y * 0.5f, 0), Vec3(top.x + 0.4f, top.y, top.z + 0.6f));
    // The textbook and the notebook, shown while the owner sits here in a lesson.
    record->ob1 = shape(scene, "textbook", root.get(), Primitive::Box, Vec3(-top.x * 0.2f, top.y + 0.025f, 0),
                        Vec3(0.2f, 0.02f, 0.27f), paint("Textbook", Vec4(0.25f, 0.45f, 0.75f, 1)));
    // With top (0.6, 0.7, 0.45) the underside is at 0.72 - 0.005 = 0.715, flush with the board. In
    // x it starts at 0.042, clear of the textbook, which ends at -0.02.
    record->ob2 = shape(scene, "notebook", root.get(), Primitive::Box, Vec3(top.x * 0.22f, top.y + 0.02f, 0.02f),
                        Vec3(0.18f, 0.01f, 0.25f), paint("Notebook", Vec4(0.95f, 0.95f, 0.9f, 1)));
  }
  return root;
}

}  // namespace

void registerPropTemplates() {
  engine::Templates::add("Chair", chair);
  engine::Templates::add("desk02", [](engine::Scene& s) { return desk(s, "desk02", Vec3(0.6f, 0.7f, 0.45f), true); });
  engine::Templates::add("desk01", [](engine::Scene& s) { return desk(s, "desk01", Vec3(1.4f, 0.75f, 0.7f), false); });
  engine::Templates::add("Velmora/ArmBand", [](engine::Scene& scene) {
    auto root = scene.create("ArmBand");
    root->addComponent<engine::render::MeshRenderer>(engine::render::primitive(Primitive::Cylinder),
                                                     paint("ArmBand", Vec4(0.9f, 0.1f, 0.1f, 1)));
    // The committees' colours, which the wearer's club picks.
    paint("ArmBandSafety", Vec4(0.95f, 0.8f, 0.1f, 1));
    // The returned materials are not kept here; the calls run when an armband is built, not at
    // registration.
    paint("ArmBandPresident", Vec4(0.85f, 0.65f, 0.15f, 1));
    paint("ArmBandCouncil", Vec4(0.15f, 0.35f, 0.85f, 1));
    root->transform().setLocalScale(Vec3(0.1f, 0.04f, 0.1f));
    return root;
  });
  engine::Templates::add("Velmora/ZomOyaji_head", [](engine::Scene& scene) {
    auto root = scene.create("ZomOyaji_head");
    shape(scene, "face", root.get(), Primitive::Sphere, Vec3(0), Vec3(0.22f, 0.25f, 0.23f),
          paint("zomOyaji/skin", Vec4(0.55f, 0.65f, 0.5f, 1)));
    // The radius lies between the face's half sizes of 0.11 and 0.125, so one sphere fits it
    // closely.
    root->addComponent<engine::SphereCollider>()->setRadius(0.12f);
    // Unlike the furniture, this body is not made kinematic, so that the head can fall and roll.
    root->addComponent<engine::RigidBody>()->setMass(4);
    return root;
  });
}

}  // namespace scene
