/*
 * Builds a simple humanoid from primitives hung on a generated skeleton. One table of parts drives
 * everything: for each row buildDoll() draws a shape and, when ragdoll parts are wanted, adds a
 * collider, a rigid body and a joint to the part above it. An animated doll gets kinematic bodies
 * and an Animator; otherwise physics moves the limbs from the start. A face with separate feature
 * bones can be added to the head.
 */
#include "game/devtools/scenes/doll.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/person_controller.h"

namespace devtools::scenes {

namespace {

using engine::HumanBone;
using engine::Vec3;
using engine::render::Primitive;

enum class Shape { Box, Sphere, Capsule };

// One row per limb, used for both the drawn shape and the collider, so the two stay the same size.
struct Part {
  const char* name;
  HumanBone bone;
  const char* above;  // the part its joint holds on to; null for the hips
  Shape shape;
  Vec3 size;    // box: the size; sphere: x the radius; capsule: x the radius, y the length
  Vec3 centre;  // of the collider and the drawn shape, in the part's frame
  // Heaviest at the trunk and lighter outwards; the thirteen parts add up to 35.
  float mass;
  // For the feet, whose length runs forward instead of up.
  bool capsuleAlongZ = false;
};

// Parents first: a body written back after its children would move them off their own results.
const Part kParts[] = {
    {"Hips", HumanBone::Hips, nullptr, Shape::Box, {0.3f, 0.18f, 0.2f}, {0, 0, 0}, 6},
    {"Spine", HumanBone::Spine, "Hips", Shape::Box, {0.32f, 0.42f, 0.2f}, {0, 0.22f, 0}, 8},
    {"Head", HumanBone::Head, "Spine", Shape::Sphere, {0.12f, 0, 0}, {0, 0.1f, 0}, 3},
    {"LeftUpLeg", HumanBone::LeftUpperLeg, "Hips", Shape::Capsule, {0.07f, 0.4f, 0}, {0, -0.18f, 0}, 3},
    {"LeftLeg", HumanBone::LeftLowerLeg, "LeftUpLeg", Shape::Capsule, {0.06f, 0.38f, 0}, {0, -0.18f, 0}, 2.5f},
    {"LeftFoot", HumanBone::LeftFoot, "LeftLeg", Shape::Capsule, {0.05f, 0.22f, 0}, {0, -0.03f, 0.05f}, 1, true},
    {"RightUpLeg", HumanBone::RightUpperLeg, "Hips", Shape::Capsule, {0.07f, 0.4f, 0}, {0, -0.18f, 0}, 3},
    {"RightLeg", HumanBone::RightLowerLeg, "RightUpLeg", Shape::Capsule, {0.06f, 0.38f, 0}, {0, -0.18f, 0}, 2.5f},
    {"RightFoot", HumanBone::RightFoot, "RightLeg", Shape::Capsule, {0.05f, 0.22f, 0}, {0, -0.03f, 0.05f}, 1, true},
    {"LeftArm", HumanBone::LeftUpperArm, "Spine", Shape::Capsule, {0.05f, 0.3f, 0}, {0, -0.14f, 0}, 1.5f},
    {"LeftForeArm", HumanBone::LeftLowerArm, "LeftArm", Shape::Capsule, {0.045f, 0.3f, 0}, {0, -0.14f, 0}, 1},
    {"RightArm", HumanBone::RightUpperArm, "Spine", Shape::Capsule, {0.05f, 0.3f, 0}, {0, -0.14f, 0}, 1.5f},
    {"RightForeArm", HumanBone::RightLowerArm, "RightArm", Shape::Capsule, {0.045f, 0.3f, 0}, {0, -0.14f, 0}, 1},
};

Primitive drawnAs(Shape s) {
  switch (s) {
    case Shape::Box: return Primitive::Box;
    case Shape::Sphere: return Primitive::Sphere;
    case Shape::Capsule: return Primitive::Capsule;
  }
  // Reached only by a value outside the enum; a new Shape needs a case here, in drawnScale() and
  // in addCollider().
  return Primitive::Box;
}

// The drawn shape's scale for the collider's size (unit primitives: a 1 m box and sphere, a capsule
// 2 m tall and 1 m wide, along y).
Vec3 drawnScale(const Part& p) {
  // An upper leg with radius 0.07 and length 0.4 gets the scale (0.14, 0.2, 0.14): 0.14 times the
  // unit width and 0.2 times the 2 m height give back 0.14 and 0.4.
  switch (p.shape) {
    case Shape::Box: return p.size;
    case Shape::Sphere: return Vec3(p.size.x * 2);
    case Shape::Capsule: return Vec3(p.size.x * 2, p.size.y * 0.5f, p.size.x * 2);  // turned, when along z
  }
  return Vec3(1);
}

void addCollider(engine::SceneObject& o, const Part& p) {
  switch (p.shape) {
    case Shape::Box: {
      auto* c = o.addComponent<engine::BoxCollider>();
      c->setSize(p.size);
      c->setCentre(p.centre);
      break;
    }
    case Shape::Sphere: {
      auto* c = o.addComponent<engine::SphereCollider>();
      c->setRadius(p.size.x);
      c->setCentre(p.centre);
      break;
    }
    case Shape::Capsule: {
      auto* c = o.addComponent<engine::CapsuleCollider>();
      c->setRadius(p.size.x);
      c->setHeight(p.size.y);
      c->setCentre(p.centre);
      // Direction 2 is the z axis. The drawn capsule is turned 90 degrees about x in buildDoll()
      // to match.
      if (p.capsuleAlongZ) c->setDirection(2);
      break;
    }
  }
}

// Adds the movable features and the face mesh as children of the head. The features are siblings
// of the mesh, so its scale does not stretch them.
void addFace(engine::Scene& scene, engine::SceneObject& head, engine::render::Material* skin) {
  engine::render::Material* dark = ::scene::paint("DollFeature", engine::Vec4(0.1f, 0.08f, 0.08f, 1));
  auto bone = [&](const char* name, Primitive kind, Vec3 at, Vec3 scale) {
    return ::scene::shape(scene, name, &head, kind, at, scale, dark);
  };
  // The order is the bone index order the renderer receives, so code that picks a feature by index
  // depends on it.
  std::vector<engine::Ref<engine::SceneObject>> bones{
      bone("jaw", Primitive::Box, {0, 0.02f, 0.09f}, {0.08f, 0.02f, 0.02f}),
      bone("eyebrow_b_Left", Primitive::Box, {-0.045f, 0.15f, 0.11f}, {0.05f, 0.012f, 0.01f}),
      bone("eyebrow_b_Right", Primitive::Box, {0.045f, 0.15f, 0.11f}, {0.05f, 0.012f, 0.01f}),
      bone("eye_Left", Primitive::Sphere, {-0.04f, 0.12f, 0.105f}, {0.025f, 0.025f, 0.01f}),
      bone("eye_Right", Primitive::Sphere, {0.04f, 0.12f, 0.105f}, {0.025f, 0.025f, 0.01f}),
  };
  engine::SceneObject* face = scene.create("face", &head).get();
  // Raised by 0.1 like the centre of the head's own sphere, so the two overlap.
  face->transform().setLocalPosition(Vec3(0, 0.1f, 0.01f));
  face->transform().setLocalScale(Vec3(0.22f, 0.24f, 0.22f));
  auto* mesh =
      face->addComponent<engine::render::SkinnedMeshRenderer>(engine::render::primitive(Primitive::Sphere), skin);
  mesh->setBlendShapeCount(kFaceBlendShapes);
  mesh->setBones(std::move(bones));
}

}  // namespace

// The root carries the name, position and yaw; the skeleton is built beneath it, and the parts
// hang on the bones.
engine::SceneObject* buildDoll(engine::Scene& scene, const DollSpec& spec) {
  engine::SceneObject* root = scene.create(spec.name, spec.position).get();
  root->transform().setRotation(engine::euler(0, spec.yaw, 0));
  const engine::Skeleton skeleton = engine::Skeleton::build(*root);
  // The doll's name is part of the paint's name, so dolls of different colours do not ask for the
  // same one. The skin's name is common to all dolls.
  engine::render::Material* cloth = ::scene::paint(spec.name + "/cloth", spec.colour);
  engine::render::Material* skin = ::scene::paint("DollSkin", engine::Vec4(0.95f, 0.8f, 0.68f, 1));

  // Parts finished so far, kept so that a joint can find its upper neighbour. The pointers to rows
  // stay valid because kParts is static.
  std::vector<std::pair<const Part*, engine::SceneObject*>> made;
  auto partObject = [&](const char* name) -> engine::SceneObject* {
    // Compares the text, not the pointers, since equal names in the table need not share an
    // address.
    for (auto& [p, o] : made)
      if (std::string_view(p->name) == name) return o;
    return nullptr;
  };
  for (const Part& p : kParts) {
    // A part created under a bone sits at the bone's origin, so `centre` means the same offset in
    // either case.
    engine::SceneObject* bone = skeleton.boneObject(p.bone);
    // Where the skeleton names the bone as the tests do, the part is the bone.
    engine::SceneObject* o =
        bone->name() == p.name || !spec.ragdollParts ? bone : ::scene::marker(scene, p.name, bone, Vec3(0));
    ::scene::shape(scene, "shape", o, drawnAs(p.shape), p.centre, drawnScale(p),
                   p.bone == HumanBone::Head ? skin : cloth)
        ->transform()
        .setLocalRotation(p.capsuleAlongZ ? engine::euler(90, 0, 0) : engine::kIdentity);
    // Without ragdoll parts the doll is only drawn: no colliders, bodies or joints, and `made`
    // stays empty.
    if (!spec.ragdollParts) continue;
    addCollider(*o, p);
    auto* rb = o->addComponent<engine::RigidBody>();
    rb->setMass(p.mass);
    // Kinematic bodies follow the animated bones instead of falling; clearing the flag later hands
    // the limbs to physics.
    rb->setKinematic(spec.animated);
    // The hips have nothing above them, so they get no joint and the other twelve parts connect
    // back to them.
    if (p.above) {
      auto* joint = o->addComponent<engine::CharacterJoint>();
      // `above` must name an earlier row, because the search covers only parts already made and
      // its result is used without a test. "LeftLeg", for example, finds "LeftUpLeg" from the row
      // before.
      joint->setConnectedBody(partObject(p.above)->getComponent<engine::RigidBody>());
      // Limits are in degrees: 30 either way around the limb's twist axis and 40 for each swing.
      joint->setTwistLimits(-30, 30);
      joint->setSwingLimits(40, 40);
    }
    made.emplace_back(&p, o);
  }
  // Attached to the head bone itself, so the face works with or without ragdoll parts.
  if (spec.face) addFace(scene, *skeleton.boneObject(HumanBone::Head), skin);
  // A doll that is not animated gets no Animator, so callers that fetch one must ask for an
  // animated doll. Without a controller in the spec, the one for persons is used.
  if (spec.animated)
    root->addComponent<engine::Animator>()->setController(spec.controller ? spec.controller
                                                                          : ::scene::personController());
  return root;
}

}  // namespace devtools::scenes
