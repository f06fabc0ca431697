#include "game/scene/templates/bodies.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/danger/attack.h"
#include "game/items/costume_tables.h"
#include "game/player/is_rendered.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/costumes.h"
#include "game/scene/templates/faces.h"
#include "game/scene/templates/person_controller.h"

namespace scene {

namespace {

using engine::HumanBone;
using engine::render::MeshRenderer;
using engine::render::Primitive;

constexpr float kBodyMass = 60;

Material* tint(const std::string& model, const char* part, const Vec4& colour) {
  return paint(model + "/" + part, colour);
}

// The body's parts that wear the body renderer's material slots: the clothes (part 0) and the face
// (part 1, the eyes of a girl, a man's brows in his hair-and-face texture).
constexpr int kClothes = 0, kFace = 1;
const std::vector<int> kFaceFirst{1, 0};

// The meshes a body is dressed in: a girl's full bodies of both models, the bad girl's and the
// low-detail ones the level-of-detail step swaps; a man's by costume. A mesh that wears the face in
// slot 0 turns its parts' slots round.
void addBodyVariants(MeshRenderer& body, Material* full, bool girl) {
  const auto lowDetail = engine::render::primitive(Primitive::Box);
  const auto fullDetail = engine::render::primitive(Primitive::Capsule);
  if (!girl) {
    const std::vector<std::string> meshes = maleBodyMeshes();
    for (int i = 0; i < static_cast<int>(meshes.size()); ++i)
      body.addVariant(meshes[i], fullDetail, full, looks::maleMeshFaceFirst(i) ? kFaceFirst : std::vector<int>{});
    return;
  }
  for (const char* n : {kLowDetailMesh, kLowDetailLongMesh}) body.addVariant(n, lowDetail, full, kFaceFirst);
  for (int model : {0, 1}) {
    const std::vector<std::string> meshes = girlBodyMeshes(model);
    for (int i = 0; i < static_cast<int>(meshes.size()); ++i)
      body.addVariant(meshes[i], fullDetail, full,
                      looks::girlMeshFaceFirst(model, i) ? kFaceFirst : std::vector<int>{});
  }
  for (const char* n : {kBadGirlMesh, kBadGirlMesh2}) body.addVariant(n, fullDetail, full);
}

// Where a rig keeps the hips: the standard rig's hips are the bone itself, under the pelvis root
// that a ragdoll swap copies the pose from; the other rigs hang the skeleton from a named carrier at
// hip height, so its rigid body moves the whole body.
engine::SceneObject* hipCarrier(engine::Scene& scene, engine::SceneObject& root, Rig rig, float hipsHeight) {
  if (rig == Rig::Standard) return marker(scene, "PelvisRoot", &root, Vec3(0));
  return marker(scene, rig == Rig::M ? "Root_M" : "joint_HipMaster", &root, Vec3(0, hipsHeight, 0));
}

void nameRigBones(engine::Scene& scene, const engine::Skeleton& s, Rig rig) {
  auto anchor = [&](HumanBone b, const char* name) { marker(scene, name, s.boneObject(b), Vec3(0)); };
  switch (rig) {
    case Rig::Standard: anchor(HumanBone::LeftUpperArm, "LeftArm"); break;
    case Rig::M:
      anchor(HumanBone::Hips, "RootPart1_M");  // where a tail is worn
      anchor(HumanBone::Spine, "Spine1_M");
      anchor(HumanBone::Neck, "Neck_M");
      anchor(HumanBone::Head, "Head_M");
      anchor(HumanBone::LeftHand, "Wrist_L");
      anchor(HumanBone::RightHand, "Wrist_R");
      break;
    case Rig::Joint:
      anchor(HumanBone::Spine, "joint_Torso");
      anchor(HumanBone::Neck, "joint_Neck");
      anchor(HumanBone::Head, "joint_Head");
      break;
  }
}

void dressBody(engine::Scene& scene, const engine::Skeleton& s, const BodySpec& spec) {
  const BodyLook& l = spec.look;
  const float k = l.height / engine::Skeleton::kStandardHeight;
  Material* skin = tint(spec.name, "skin", l.skin);
  Material* top = tint(spec.name, "top", l.top);
  Material* bottom = tint(spec.name, "bottom", l.bottom);
  Material* hair = tint(spec.name, "hair", l.hair);
  MeshRenderer* body = nullptr;
  // The body is one model to the game: every part is drawn only while the torso is, so whatever
  // switches the body off (parking, level of detail, going home) hides all of it.
  auto part = [&](HumanBone b, const char* name, Primitive p, Vec3 at, Vec3 size, Material* m, int slotPart = -1) {
    SceneObject* o = shape(scene, name, s.boneObject(b), p, at * k, size * k, m);
    if (body) o->getComponent<MeshRenderer>()->drawWith(body, slotPart);
    return o;
  };

  // The torso is the body renderer the game binds by name.
  SceneObject* torso = part(HumanBone::Spine, spec.skinName.c_str(), Primitive::Capsule, Vec3(0, 0.2f, 0),
                            Vec3(0.32f, 0.26f, 0.2f), top);
  body = torso->getComponent<MeshRenderer>();
  body->drawWith(body, kClothes);
  torso->addComponent<IsRendered>();
  torso->addComponent<LODcull>();
  const bool dressed = spec.rig == Rig::Standard || spec.girl;
  if (dressed) addBodyVariants(*body, top, spec.girl);
  part(HumanBone::Hips, "pelvis", Primitive::Box, Vec3(0, -0.02f, 0), Vec3(0.3f, 0.16f, 0.2f), bottom);
  // The maid's dress is a renderer of its own, dressed by costume.
  if (l.skirt)
    part(HumanBone::Hips, l.apron ? "Naoko_Maid" : "skirt", Primitive::Cylinder, Vec3(0, -0.12f, 0),
         Vec3(0.42f, 0.11f, 0.32f), bottom);
  if (l.robe) part(HumanBone::Hips, "robe", Primitive::Cylinder, Vec3(0, -0.25f, 0), Vec3(0.44f, 0.25f, 0.34f), top);
  if (l.apron)
    part(HumanBone::Spine, "apron", Primitive::Box, Vec3(0, 0.02f, 0.11f), Vec3(0.26f, 0.4f, 0.02f),
         tint(spec.name, "apron", Vec4(1, 1, 1, 1)));

  for (auto [upper, lower, hand] :
       {std::array{HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
        std::array{HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand}}) {
    part(upper, "sleeve", Primitive::Capsule, Vec3(0, -0.14f, 0), Vec3(0.09f, 0.15f, 0.09f), top, kClothes);
    part(lower, "forearm", Primitive::Capsule, Vec3(0, -0.12f, 0), Vec3(0.075f, 0.13f, 0.075f),
         spec.rig == Rig::M ? top : skin);
    part(hand, "hand", Primitive::Sphere, Vec3(0, -0.04f, 0), Vec3(0.08f), skin);
  }
  for (auto [upper, lower, foot] :
       {std::array{HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
        std::array{HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot}}) {
    part(upper, "thigh", Primitive::Capsule, Vec3(0, -0.18f, 0), Vec3(0.13f, 0.19f, 0.13f), l.skirt ? skin : bottom);
    part(lower, "shin", Primitive::Capsule, Vec3(0, -0.18f, 0), Vec3(0.1f, 0.18f, 0.1f), l.skirt ? skin : bottom);
    part(foot, "shoe", Primitive::Box, Vec3(0, -0.03f, 0.05f), Vec3(0.1f, 0.06f, 0.22f),
         tint(spec.name, "shoe", Vec4(0.1f, 0.08f, 0.08f, 1)));
  }

  if (spec.headless) return;
  part(HumanBone::Head, "face", Primitive::Sphere, Vec3(0, 0.1f, 0), Vec3(0.22f, 0.25f, 0.23f), skin);
  if (!l.bald) {
    // A girl's hair is the style the dresser picks ("Hair00" + style); everyone else has one cut.
    const char* hairName = spec.girl ? "Hair000" : "hair";
    part(HumanBone::Head, hairName, Primitive::Sphere, Vec3(0, 0.15f, -0.02f), Vec3(0.25f, 0.22f, 0.26f), hair);
    if (l.longHair)
      part(HumanBone::Head, spec.girl ? "Hair000_back" : "hair_back", Primitive::Box, Vec3(0, -0.05f, -0.1f),
           Vec3(0.24f, 0.3f, 0.06f), hair);
  }
  // The dressed bodies' eyes (a man's brows) wear the face slot.
  auto onHead = [&](const char* name, Primitive p, Vec3 at, Vec3 size, Material* m) {
    const std::string_view n(name);
    const bool face = dressed && (spec.girl ? n.starts_with("eye_") : n.find("brow") != std::string_view::npos);
    return part(HumanBone::Head, name, p, at, size, m, face ? kFace : -1);
  };
  addFace(onHead, spec);
  if (l.cap)
    part(HumanBone::Head, "cap", Primitive::Cylinder, Vec3(0, 0.25f, 0), Vec3(0.26f, 0.04f, 0.26f),
         tint(spec.name, "cap", Vec4(0.1f, 0.12f, 0.3f, 1)));
}

void addProps(engine::Scene& scene, const engine::Skeleton& s, const BodySpec& spec) {
  if (spec.props) {
    shape(scene, "writing_implements01_pen", s.boneObject(HumanBone::RightHand), Primitive::Cylinder,
          Vec3(0, -0.06f, 0.03f), Vec3(0.01f, 0.07f, 0.01f), paint("Pen", Vec4(0.1f, 0.2f, 0.7f, 1)));
    shape(scene, "chalk01_white", s.boneObject(HumanBone::LeftHand), Primitive::Cylinder, Vec3(0, -0.06f, 0.03f),
          Vec3(0.012f, 0.04f, 0.012f), paint("Chalk", Vec4(1, 1, 1, 1)));
  }
  if (spec.gun) {
    SceneObject* grip = s.boneObject(HumanBone::RightHand);
    shape(scene, "pistol", grip, Primitive::Box, Vec3(0, -0.06f, 0.08f), Vec3(0.03f, 0.08f, 0.16f),
          paint("Gunmetal", Vec4(0.15f, 0.15f, 0.17f, 1)));
    marker(scene, "gunFire", grip, Vec3(0, -0.05f, 0.18f));
  }
}

struct Limb {
  HumanBone bone;
  HumanBone parent;  // Count: the hips' carrier
  float radius, length;
};
constexpr Limb kRagdoll[] = {
    {HumanBone::Spine, HumanBone::Count, 0.14f, 0.5f},
    {HumanBone::Head, HumanBone::Spine, 0.12f, 0.25f},
    {HumanBone::LeftUpperArm, HumanBone::Spine, 0.05f, 0.3f},
    {HumanBone::RightUpperArm, HumanBone::Spine, 0.05f, 0.3f},
    {HumanBone::LeftLowerArm, HumanBone::LeftUpperArm, 0.045f, 0.3f},
    {HumanBone::RightLowerArm, HumanBone::RightUpperArm, 0.045f, 0.3f},
    {HumanBone::LeftUpperLeg, HumanBone::Count, 0.07f, 0.4f},
    {HumanBone::RightUpperLeg, HumanBone::Count, 0.07f, 0.4f},
    {HumanBone::LeftLowerLeg, HumanBone::LeftUpperLeg, 0.06f, 0.4f},
    {HumanBone::RightLowerLeg, HumanBone::RightUpperLeg, 0.06f, 0.4f},
};

engine::RigidBody* addBone(SceneObject& o, float radius, float length, float mass, bool kinematic, float down) {
  auto* c = o.addComponent<engine::CapsuleCollider>();
  c->setRadius(radius);
  c->setHeight(length);
  c->setCentre(Vec3(0, down, 0));
  auto* rb = o.addComponent<engine::RigidBody>();
  rb->setMass(mass);
  rb->setKinematic(kinematic);
  return rb;
}

// The standard rig's hips carry a box, which the in-place switch of a single rig makes a trigger.
engine::RigidBody* addHips(SceneObject& hips, const BodySpec& spec, float k) {
  if (spec.rig != Rig::Standard) return addBone(hips, 0.16f * k, 0.35f * k, kBodyMass * 0.3f, !spec.ragdoll, 0);
  auto* box = hips.addComponent<engine::BoxCollider>();
  box->setSize(Vec3(0.18f, 0.2f, 0.2f) * k);
  box->setCentre(Vec3(0, -0.096f, -0.016f) * k);
  auto* rb = hips.addComponent<engine::RigidBody>();
  rb->setMass(kBodyMass * 0.3f);
  rb->setKinematic(!spec.ragdoll);
  return rb;
}

void addPhysics(const engine::Skeleton& s, SceneObject& hips, const BodySpec& spec, float k) {
  // The hips always carry a body: the person's fixed joint holds on to it.
  engine::RigidBody* hipBody = addHips(hips, spec, k);
  if (!spec.ragdoll) return;
  for (const auto& limb : kRagdoll) {
    if (spec.headless && limb.bone == HumanBone::Head) continue;
    SceneObject* o = s.boneObject(limb.bone);
    const float down =
        limb.bone == HumanBone::Spine || limb.bone == HumanBone::Head ? limb.length * 0.4f : -limb.length * 0.5f;
    addBone(*o, limb.radius * k, limb.length * k, kBodyMass * 0.07f, false, down * k);
    auto* joint = o->addComponent<engine::CharacterJoint>();
    joint->setConnectedBody(
        limb.parent == HumanBone::Count ? hipBody : s.boneObject(limb.parent)->getComponent<engine::RigidBody>());
    joint->setTwistLimits(-30, 30);
    joint->setSwingLimits(40, 40);
  }
}

// Every animated body kicks with its right foot.
void addKickingFoot(const engine::Skeleton& s, float k) {
  SceneObject* foot = s.boneObject(HumanBone::RightFoot);
  auto* reach = foot->addComponent<engine::CapsuleCollider>();
  reach->setRadius(0.07f * k);
  reach->setHeight(0.26f * k);
  reach->setDirection(2);
  reach->setCentre(Vec3(0, -0.03f, 0.05f) * k);
  reach->setTrigger(true);
  foot->addComponent<attack>();
}

}  // namespace

void buildBody(engine::Scene& scene, engine::SceneObject& root, const BodySpec& spec) {
  const float k = spec.look.height / engine::Skeleton::kStandardHeight;
  SceneObject* carrier = hipCarrier(scene, root, spec.rig, engine::Skeleton::kStandardHipsHeight * k);
  engine::Skeleton s = engine::Skeleton::build(*carrier, {.height = spec.look.height});
  if (spec.rig != Rig::Standard) s.bone(HumanBone::Hips)->setLocalPosition(Vec3(0));
  nameRigBones(scene, s, spec.rig);
  dressBody(scene, s, spec);
  addProps(scene, s, spec);
  addPhysics(s, spec.rig == Rig::Standard ? *s.boneObject(HumanBone::Hips) : *carrier, spec, k);
  if (spec.ragdoll) return;
  addKickingFoot(s, k);
  root.addComponent<engine::Animator>()->setController(personController());
}

}  // namespace scene
