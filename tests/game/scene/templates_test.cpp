// The person templates carry the parts, bones and animator names the game binds.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/danger/attack.h"
#include "game/scene/templates/person_controller.h"
#include "tests/support/game_world.h"

namespace {

using engine::SceneObject;

// Makes clones of the person templates, furniture and effects, and checks that the names and
// components the game binds to are on them. The world is a member of the fixture, so GoogleTest
// builds a new one for each test and nothing made in one test is seen by the next. make() gives
// the clone, then deep() or exact() finds a part below it by a piece of its name or by the whole
// name. The last tests leave the bodies' parts for the animator: first its names, then its
// transitions as the world is stepped.
class SceneTemplates : public ::testing::Test {
 protected:
  test::GameWorld world;
  // The handle from create() is dropped here and a plain pointer goes out, so the tests count on
  // the clone living on in the world without it. A null result is what the callers' ASSERT_NE
  // checks are there to catch.
  SceneObject* make(const char* path) { return engine::Templates::create(path).get(); }
};

// Matches a piece of the name, so "Neck" also finds "joint_Neck". Use it where rigs put something
// before or after the bone's name.
SceneObject* deep(SceneObject* o, const char* part) { return engine::findDeepByNamePart(o, part); }
// Needs the whole name, for bones where a longer name that contains this one must not pass.
SceneObject* exact(SceneObject* o, const char* name) { return engine::findDeepByName(o, name); }

TEST_F(SceneTemplates, BodiesCarryTheBonesOfTheirRig) {
  // One row for each body. exactNames picks exact() or deep() for the look-ups, and animated
  // stands for two things at once: the body has an Animator, and its hip bone is kinematic.
  struct Body {
    const char* path;
    const char* cloneName;
    std::vector<const char*> bones;  // substring look-ups for the joint and standard rigs, exact for "_M"
    bool exactNames;
    bool animated;
  };
  // "PelvisRoot" is where a ragdoll swap copies the standard body's pose from.
  const std::vector<const char*> standard = {"Head",     "Spine", "Hips",    "RightHand",
                                             "LeftHand", "Neck",  "LeftArm", "PelvisRoot"};
  // The neck is left out because this list is searched by whole names, and the neck's is not given
  // here.
  const std::vector<const char*> m = {"Head_M", "Spine1_M", "Root_M", "Wrist_R", "Wrist_L"};
  // The third entry must stay the hip bone, here and in the standard list: the rigid body check
  // below reads bones[2] for both rigs.
  const std::vector<const char*> joint = {"joint_Head", "joint_Torso", "joint_HipMaster", "RightHand",
                                          "LeftHand",   "joint_Neck",  "U_Char"};
  // The bodies that come in two forms have an animated one and a ragdoll, which differ in the last
  // column. Paths are spelled with care for case: "zomOyaji" is the animated body and
  // "ZomOyaji_rag" its ragdoll, and the clone's name repeats the last part of the path letter for
  // letter.
  const Body bodies[] = {
      {"Velmora/f02_h_noRag", "f02_h_noRag(Clone)", standard, false, true},
      {"Velmora/f02_h_rag", "f02_h_rag(Clone)", standard, false, false},
      {"Velmora/f05_h_noRag", "f05_h_noRag(Clone)", standard, false, true},
      {"Velmora/f05_h_rag", "f05_h_rag(Clone)", standard, false, false},
      {"Velmora/m01_h_noRag", "m01_h_noRag(Clone)", standard, false, true},
      {"Velmora/m01_h_rag", "m01_h_rag(Clone)", standard, false, false},
      {"Velmora/furyo_norag", "furyo_norag(Clone)", standard, false, true},
      {"Velmora/furyo_rag", "furyo_rag(Clone)", standard, false, false},
      {"Velmora/Vuruzu_noRag", "Vuruzu_noRag(Clone)", m, true, true},
      {"Velmora/Vuruzu_rag", "Vuruzu_rag(Clone)", m, true, false},
      {"Velmora/Naoko_noRag", "Naoko_noRag(Clone)", m, true, true},
      {"Velmora/Naoko_rag", "Naoko_rag(Clone)", m, true, false},
      {"Velmora/zgirl_noRag", "zgirl_noRag(Clone)", m, true, true},
      {"Velmora/zgirl_rag", "zgirl_rag(Clone)", m, true, false},
      {"Velmora/Divaz_norag", "Divaz_norag(Clone)", joint, false, true},
      {"Velmora/Divaz_rag", "Divaz_rag(Clone)", joint, false, false},
      {"Velmora/zomOyaji", "zomOyaji(Clone)", joint, false, true},
      {"Velmora/ZomOyaji_rag", "ZomOyaji_rag(Clone)", joint, false, false},
      {"Velmora/f02_h_zizade", "f02_h_zizade(Clone)", standard, false, true},
      {"Velmora/m01_h_satosi", "m01_h_satosi(Clone)", standard, false, true},
      {"Velmora/f05_h_satomi", "f05_h_satomi(Clone)", standard, false, true},
      {"Velmora/p_Naoko", "p_Naoko(Clone)", m, true, true},
      {"Velmora/p_Vuruzu", "p_Vuruzu(Clone)", m, true, true},
  };
  for (const Body& b : bodies) {
    SceneObject* o = make(b.path);
    // A missing template ends the test here, because the lines below go through the pointer.
    ASSERT_NE(o, nullptr) << b.path;
    EXPECT_EQ(o->name(), b.cloneName);
    for (const char* bone : b.bones)
      EXPECT_NE(b.exactNames ? exact(o, bone) : deep(o, bone), nullptr) << b.path << " " << bone;
    // The "_M" rig's neck is found by a part of its name; the standard rig never looks like "_M".
    if (b.exactNames) {
      // A look-up by part works on this rig too, which the game's search for the neck depends on.
      EXPECT_NE(deep(o, "Neck"), nullptr) << b.path;
    } else {
      // Keeps the rigs apart: a body that had bones of both kinds would fail here.
      EXPECT_EQ(deep(o, "Spine1_M"), nullptr) << b.path;
    }
    // The bone the person's fixed joint holds carries a rigid body.
    SceneObject* hip = b.exactNames ? exact(o, "Root_M") : deep(o, b.bones[2]);
    ASSERT_NE(hip, nullptr) << b.path;
    auto* rb = hip->getComponent<engine::RigidBody>();
    ASSERT_NE(rb, nullptr) << b.path;
    // An animated body's hip is kinematic, so physics does not push it out of its pose; a
    // ragdoll's is not, so that it can fall.
    EXPECT_EQ(rb->isKinematic(), b.animated) << b.path;
    EXPECT_EQ(o->getComponent<engine::Animator>() != nullptr, b.animated) << b.path;
  }
}

TEST_F(SceneTemplates, HeadlessZombieHasNoHeadAndTheLooseHeadIsItsOwnObject) {
  SceneObject* body = make("Velmora/ZomOyaji_nohead");
  ASSERT_NE(body, nullptr);
  // The hip is looked up first to show that this is a real body with its rig; without that, an
  // empty object would pass the check for no face.
  EXPECT_NE(deep(body, "joint_HipMaster"), nullptr);
  // The search is by part of a name, so anything below the body with "face" in its name counts as
  // a face left behind.
  EXPECT_EQ(deep(body, "face"), nullptr);
  SceneObject* head = make("Velmora/ZomOyaji_head");
  ASSERT_NE(head, nullptr);
  EXPECT_NE(head->getComponent<engine::RigidBody>(), nullptr);
}

TEST_F(SceneTemplates, PersonRootsCarryBalloonAndJoint) {
  // Each part is looked for anywhere below the root, so these checks do not fix how the balloon is
  // nested.
  const char* balloon[] = {"characterUI", "FukidasiImage", "FukidasiText",      "SmileImage",   "NamidaImage",
                           "WarnImage",   "StatusText",    "StatusTextOutline", "HeartParticle"};
  for (const char* path : {"Velmora/npc", "Velmora/f02_h_zizade", "Velmora/p_Vuruzu"}) {
    SceneObject* o = make(path);
    ASSERT_NE(o, nullptr) << path;
    for (const char* part : balloon) EXPECT_NE(deep(o, part), nullptr) << path << " " << part;
    EXPECT_NE(o->getComponent<engine::FixedJoint>(), nullptr) << path;
    EXPECT_TRUE(o->getComponent<engine::RigidBody>()->isKinematic()) << path;
  }
  // A fresh clone is made for the parts only the player's template is asked for; the loop above
  // kept no pointer.
  SceneObject* player = make("Velmora/f02_h_zizade");
  for (const char* part : {"RIK", "LIK", "GunTarget", "writing_implements01_pen", "chalk01_white", "f02_h_Merged",
                           "eyebrow_b_Left", "eyebrow_b_Right"})
    EXPECT_NE(deep(player, part), nullptr) << part;
  SceneObject* boy = make("Velmora/m01_h_satosi");
  EXPECT_NE(deep(boy, "m01_schoolwear_000_h"), nullptr);
  // The girls' body renderer has the level-of-detail variants to swap between.
  auto* body = deep(make("Velmora/f05_h_noRag"), "f02_h_Merged")->getComponent<engine::render::MeshRenderer>();
  // variantIndex() is taken to give a negative number for an unknown name. Index 0 is a real
  // variant, so the check is for at least 0.
  for (const char* v : {"LODMESH", "LODMESH_L", "humanoidMeshes0", "humanoidMeshes1", "badGirlMesh", "badGirlMesh2"})
    EXPECT_GE(body->variantIndex(v), 0) << v;
  EXPECT_NE(deep(make("Velmora/Vuruzu_noRag"), "gunFire"), nullptr);
}

// The kick needs both the attack behaviour and a capsule that is a trigger on the same foot bone.
// The paths take in a girl, a boy, a zombie and a player body, so the foot's name has to hold
// across their rigs.
TEST_F(SceneTemplates, AnimatedBodiesKickWithTheRightFootAndRagdollsDoNot) {
  for (const char* path : {"Velmora/f02_h_noRag", "Velmora/m01_h_noRag", "Velmora/zomOyaji", "Velmora/f02_h_zizade"}) {
    SCOPED_TRACE(path);
    SceneObject* foot = deep(make(path), "RightFoot");
    ASSERT_NE(foot, nullptr);
    EXPECT_TRUE(foot->getComponent<attack>());
    EXPECT_TRUE(foot->getComponent<engine::CapsuleCollider>()->isTrigger());
  }
  // The ragdoll still has a bone of that name, so what is checked is the missing behaviour, not a
  // missing foot.
  EXPECT_FALSE(deep(make("Velmora/f02_h_rag"), "RightFoot")->getComponent<attack>());
}

// Every head has a face: two eyes and two brows on either side of its middle and a mouth under them,
// on the face's front, drawn and hidden with the body.
TEST_F(SceneTemplates, HeadsHaveEyesBrowsAndAMouthOnTheirFront) {
  // The brows are named differently from body to body, so each row brings its own names; the eyes
  // and the mouth share theirs.
  struct Head {
    const char* path;
    const char* leftBrow;
    const char* rightBrow;
  };
  const Head heads[] = {{"Velmora/f02_h_noRag", "eyebrow_b_Left", "eyebrow_b_Right"},
                        {"Velmora/m01_h_satosi", "eyebrow_b_Left", "eyebrow_b_Right"},
                        {"Velmora/Naoko_noRag", "brow_Left", "brow_Right"},
                        {"Velmora/zomOyaji", "brow_Left", "brow_Right"}};
  for (const Head& h : heads) {
    SCOPED_TRACE(h.path);
    SceneObject* body = make(h.path);
    ASSERT_NE(body, nullptr);
    SceneObject* face = exact(body, "face");
    ASSERT_NE(face, nullptr);
    // The face's parent is the yardstick: the features must hang from the same transform, or their
    // local positions could not be compared.
    const engine::Transform* head = face->transform().parent();
    // Checks one feature and gives its local position. The checks are EXPECTs because GoogleTest's
    // ASSERTs return without a value and so cannot stand in a function that returns one. A missing
    // feature gives the zero vector, so the comparisons below may fail as well; the first message
    // names the real cause.
    auto local = [&](const char* name) {
      SceneObject* o = exact(body, name);
      EXPECT_NE(o, nullptr) << name;
      if (!o) return engine::Vec3(0);
      EXPECT_EQ(o->transform().parent(), head) << name;
      auto* r = o->getComponent<engine::render::MeshRenderer>();
      // Being there is not enough: the renderer must also be drawn, or the face would be blank.
      EXPECT_TRUE(r && r->drawn()) << name;
      return o->transform().localPosition();
    };
    const engine::Vec3 eyeL = local("eye_Left"), eyeR = local("eye_Right");
    const engine::Vec3 browL = local(h.leftBrow), browR = local(h.rightBrow), mouth = local("mouth");
    const engine::Vec3 centre = face->transform().localPosition();
    // Left is the smaller local x. With the middle at x = 0, the left eye has to be below 0 and
    // the right one above it.
    EXPECT_LT(eyeL.x, centre.x);
    EXPECT_GT(eyeR.x, centre.x);
    EXPECT_LT(browL.x, centre.x);
    EXPECT_GT(browR.x, centre.x);
    // Height is compared on the left side only: brow above eye, mouth below eye.
    EXPECT_GT(browL.y, eyeL.y);
    EXPECT_LT(mouth.y, eyeL.y);
    // The front is towards greater local z, and each feature must lie more than 0.08 ahead of the
    // face's middle. A feature level with the middle would fail.
    for (const engine::Vec3& p : {eyeL, eyeR, browL, browR, mouth}) EXPECT_GT(p.z, centre.z + 0.08f);
  }
}

TEST_F(SceneTemplates, TheFireOnABurningBodyFlames) {
  SceneObject* fire = make("Eff_Fire_Fix");
  ASSERT_NE(fire, nullptr);
  // The emitter must be on the root of the clone, as children are not searched by this call.
  EXPECT_NE(fire->getComponent<engine::render::ParticleEmitter>(), nullptr);
}

TEST_F(SceneTemplates, FurnitureAndArmBand) {
  for (const char* path : {"Chair", "desk02", "desk01", "Velmora/ArmBand"}) EXPECT_NE(make(path), nullptr) << path;
  // The committees' armband colours come with it.
  for (const char* name : {"ArmBand", "ArmBandSafety", "ArmBandPresident", "ArmBandCouncil"})
    EXPECT_TRUE(engine::render::Materials::has(name)) << name;
  // An unknown path gives an empty handle, which is how callers can tell that there is no such
  // template.
  EXPECT_FALSE(engine::Templates::create("Velmora/nothing"));
}

TEST_F(SceneTemplates, BloodSprayAndPool) {
  SceneObject* spray = make("Eff_Blood_1");
  ASSERT_NE(spray, nullptr);
  EXPECT_NE(spray->getComponent<engine::render::ParticleEmitter>(), nullptr);
  EXPECT_NE(make("Blood"), nullptr);
}

// Looks the names up in the controller itself, without a body. A name that is not found shows up
// as a negative index, so 0, the first entry, passes.
TEST_F(SceneTemplates, PersonControllerKnowsEveryNameTheGameUses) {
  auto c = scene::personController();
  // Case matters in this list: "Punch" and "punch", "Kick2" and "kick2" stand side by side, and
  // both spellings have to be found.
  for (const char* p :
       {"speed",         "AnimSpeed",      "FlyMove",     "SitDown",    "SitDown2", "SitDown3", "Crouch",
        "Zombie",        "ZomWalk",        "ZomCrawl",    "ZomEat",     "Sanity",   "Bath",     "typing",
        "Sleep",         "APPREHENDED",    "Hitter",      "Aim",        "AimP",     "Swim",     "Piano",
        "BlackBoard",    "CrouchAim",      "Pitcher",     "ZomAttack",  "Greet",    "Greet2",   "Joy",
        "Sad",           "Surprised",      "damage",      "Punch",      "Kick",     "Kick2",    "Pickup",
        "Eat",           "Eat2",           "Fire",        "Swing",      "Swing2",   "Swing3",   "kama",
        "HitterHitting", "TennisServe",    "BasketShoot", "Dig",        "Roll",     "Nage",     "Embar",
        "Cry",           "HeartInjection", "SelfInject",  "ShootArrow", "Stabbing", "Tobibako", "PitcherPitch",
        "Jump",          "punch",          "kick2"})
    EXPECT_GE(c->findParameter(p), 0) << p;
  // These states are looked for on layer 0. Some share a name with a parameter above, but a state
  // and a parameter are looked up apart, so each needs its own entry.
  for (const char* s :
       {"idle",    "Walk",     "Run",    "SitDown",   "SitDown2", "SitDown3",      "Seiza",       "Sleep",
        "Sleep2",  "Greet",    "Greet2", "Surprised", "damage",   "Hug",           "Kiss",        "Pose2",
        "Pose3",   "Pose4",    "Pose5",  "Pose6",     "Pose7",    "Pose8",         "Peace",       "UsaPeace",
        "Dance",   "Dance2",   "Dance3", "Dance4",    "Dance5",   "CrouchIdle",    "CrouchWalk",  "ZomAttack",
        "ZomWalk", "ZomCrawl", "Punch",  "Kick",      "Kick2",    "HitterHitting", "TennisServe", "Swim"})
    EXPECT_GE(c->findState(0, s), 0) << s;
  // The swings have states on a layer of their own, so looking on layer 0 would not test them.
  for (const char* s : {"Swing", "Swing2", "Swing3", "kama"}) EXPECT_GE(c->findState(scene::kSwingLayer, s), 0) << s;
}

// Drives one animator through sitting, standing and greeting. Each change is checked twice: one
// step after the parameter is set, while the transition is still running, and again once it has
// had time to end.
TEST_F(SceneTemplates, SittingDownAndStandingUpRunTheNamedTransitions) {
  SceneObject* body = make("Velmora/f02_h_noRag");
  auto* anim = body->getComponent<engine::Animator>();
  // The body has to be in idle before the first change, since the transition expected below starts
  // from there.
  world.step(2);
  anim->setBool("SitDown", true);
  world.step(1);
  // The name is built from the state left and the state entered, so renaming either one breaks
  // this match.
  EXPECT_EQ(anim->transitionName(), "idle -> SitDown");
  // Thirty steps must be enough for the transition to end, so a much longer blend would fail the
  // next check.
  world.step(30);
  EXPECT_TRUE(anim->stateIs("SitDown"));
  anim->setBool("SitDown", false);
  world.step(1);
  EXPECT_EQ(anim->transitionName(), "SitDown -> idle");
  world.step(30);
  EXPECT_TRUE(anim->stateIs("idle"));
  anim->setTrigger("Greet");
  world.step(1);
  // After a single step the greeting may be the current state or still the one being blended in,
  // and either will do.
  EXPECT_TRUE(anim->stateIs("Greet") || anim->nextStateName() == "Greet");
  // Nothing is set to end the greeting: the body has to come back to idle by itself within these
  // 90 steps.
  world.step(90);
  EXPECT_TRUE(anim->stateIs("idle"));
}

}  // namespace
