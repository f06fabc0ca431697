// Switching a body between its animated model and its ragdoll: the pair by family, the pose kept, the
// old model gone, upright again on the way back, and the single rigs switched in place.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/danger/danger_world.h"

namespace {

using Ragdoll = test::DangerWorld;
using test::nameOf;

// The person's body models: its children but the balloon holder and the zone sensor.
int modelsUnder(engine::SceneObject& person) {
  int n = 0;
  for (auto* child : person.children())
    if (child->activeSelf() && child->name() != "characterUI" && child->name() != "zoneSensor") ++n;
  return n;
}

// One person goes down, up and down again on the same root object while the model under it is
// swapped. The joint and the kinematic flag are checked straight after the call, but the number of
// models only after two frames, when the replaced one must have left.
TEST_F(Ragdoll, TheStudentsBodyFallsInTheSamePoseAndStandsUpAgain) {
  Character& c = spawned(kind::student);
  c.transform().setRotation(engine::euler(0, 40, 0));
  world->step(3);
  // The two positions are copied before the switch, because afterwards the bones they were read
  // from belong to a model that is being removed.
  const engine::Vec3 head = c.playerHead->transform().position();
  const engine::Vec3 hand = c.playerRightHand->transform().position();

  c.isDead = true;  // a living body would be stood up again by its frame
  c.restoreRagDoll(c.no, false, false);
  EXPECT_EQ(nameOf(c.mecanim), "f02_h_rag");
  EXPECT_FALSE(c.isNoRagDoll);
  EXPECT_FALSE(c.rb->isKinematic());
  // The joint sits on the person's root, not on the model, so this pointer stays good through the
  // rounds below. Falling ties it to the ragdoll's hips, and standing up clears its connected body
  // but leaves the joint in place.
  auto* hold = c.object().getComponent<engine::FixedJoint>();
  EXPECT_EQ(hold->connectedBody(), bodyAt(c.mecanim.get(), "Hips"));
  // The bone is looked up by name in the new model instead of through playerHead, whose binding to
  // the ragdoll is checked only two frames later.
  EXPECT_NEAR(engine::distance(engine::findDeepByName(c.mecanim.get(), "Head")->transform().position(), head), 0,
              0.01f);
  EXPECT_NEAR(engine::distance(engine::findDeepByName(c.mecanim.get(), "RightHand")->transform().position(), hand), 0,
              0.01f);
  world->step(2);
  EXPECT_EQ(modelsUnder(c.object()), 1) << "the animated model is gone";
  EXPECT_TRUE(c.playerHead->transform().isChildOf(c.mecanim->transform())) << "bound again to the ragdoll";

  // The second round starts from a ragdoll that itself followed a revival, so state left over from
  // the first way up or down would show here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The body is tilted on all three axes. Of 30, 70 and 10 degrees, standing up must bring x and
    // z to 0 and keep y at 70.
    c.transform().setRotation(engine::euler(30, 70, 10));
    c.isDead = false;  // revived
    c.restoreRagDoll(c.no, true, true);
    EXPECT_EQ(nameOf(c.mecanim), "f02_h_noRag");
    EXPECT_TRUE(c.isNoRagDoll);
    EXPECT_TRUE(c.rb->isKinematic());
    EXPECT_EQ(hold->connectedBody(), nullptr);
    const engine::Vec3 angles = engine::eulerAngles(c.transform().rotation());
    EXPECT_NEAR(angles.x, 0, 0.01f);
    EXPECT_NEAR(angles.z, 0, 0.01f);
    EXPECT_NEAR(angles.y, 70, 0.01f) << "only the turn about the vertical stays";
    world->step(2);
    EXPECT_EQ(modelsUnder(c.object()), 1);
    ASSERT_TRUE(c.anim);
    EXPECT_TRUE(c.anim->enabled());
    // Dead again before the fall, or the frames stepped below would stand the body up.
    c.isDead = true;
    c.restoreRagDoll(c.no, false, false);
    EXPECT_EQ(nameOf(c.mecanim), "f02_h_rag");
    world->step(2);
    EXPECT_EQ(modelsUnder(c.object()), 1);
  }
}

// Each row dresses a person in a model, makes it fall and stand up, and checks the model's name
// both ways. Kind, sex, body model and head together choose the partner: zomOyaji falls as
// ZomOyaji_rag with its head and as ZomOyaji_nohead without, yet both come back as zomOyaji.
TEST_F(Ragdoll, EachFamilyTakesTheOtherModelOfItsPair) {
  const struct {
    const char* model;
    int kind, sex, bodyModel;
    bool head;
    const char* ragdoll;  // "" for no switch
    const char* back;
  } table[] = {
      {"f02_h_noRag", kind::student, 0, 0, true, "f02_h_rag", "f02_h_noRag"},
      // The new model follows from the person: a girl of body model 1 wearing the first body.
      {"f02_h_noRag", kind::student, 0, 1, true, "f05_h_rag", "f05_h_noRag"},
      {"m01_h_noRag", kind::student, 1, 0, true, "m01_h_rag", "m01_h_noRag"},
      {"furyo_norag", kind::badBoy, 1, 0, true, "furyo_rag", "furyo_norag"},
      {"Vuruzu_noRag", kind::vuruzu, 1, 0, true, "Vuruzu_rag", "Vuruzu_noRag"},
      {"Naoko_noRag", kind::naoko, 0, 0, true, "Naoko_rag", "Naoko_noRag"},
      {"Divaz_norag", kind::divaz, 1, 0, true, "Divaz_rag", "Divaz_norag"},
      {"zgirl_noRag", kind::zombieGirl, 0, 0, true, "zgirl_rag", "zgirl_noRag"},
      {"zomOyaji", kind::zombieMan, 1, 0, true, "ZomOyaji_rag", "zomOyaji"},
      {"zomOyaji", kind::zombieMan, 1, 0, false, "ZomOyaji_nohead", "zomOyaji"},
      // A standard body of a sex with no model, and a model outside every pair, stay as they are.
      {"f02_h_noRag", kind::student, 2, 0, true, "", ""},
      {"zgirl_noRag", kind::student, 0, 0, true, "", ""},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::string(row.model) + " kind " + std::to_string(row.kind) + " model " +
                 std::to_string(row.bodyModel));
    freshWorld();
    Character* c = wearing(row.model, row.kind, row.sex, row.bodyModel);
    ASSERT_TRUE(c);
    // Must be set before the fall, since the choice of the ragdoll depends on it.
    c->existHead = row.head;
    c->isDead = true;
    world->step(2);
    c->restoreRagDoll(c->no, false, false);
    // An empty name marks a row where the request must leave the model alone, so the way back is
    // not tried.
    if (!*row.ragdoll) {
      EXPECT_EQ(nameOf(c->mecanim), row.model);
      continue;
    }
    EXPECT_EQ(nameOf(c->mecanim), row.ragdoll);
    world->step(2);
    c->restoreRagDoll(c->no, false, false);  // already a ragdoll: nothing
    EXPECT_EQ(nameOf(c->mecanim), row.ragdoll);
    c->restoreRagDoll(c->no, true, true);
    EXPECT_EQ(nameOf(c->mecanim), row.back);
    world->step(2);
    EXPECT_EQ(modelsUnder(c->object()), 1);
  }
}

// This body does not carry its pose over as the student's does: an arm bent beforehand comes out
// straight on the ragdoll.
TEST_F(Ragdoll, DivazFallsInTheRagdollsOwnPose) {
  Character* c = wearing("Divaz_norag", kind::divaz, 1);
  c->isDead = true;
  world->step(2);
  // No frame runs between this turn and the switch, so the animator gets no chance to undo the
  // bend. If the pose were copied, the 80 degrees would be found on the new arm.
  engine::findDeepByName(c->mecanim.get(), "LeftUpperArm")->transform().setLocalRotation(engine::euler(0, 0, 80));
  c->restoreRagDoll(c->no, false, false);
  const engine::Quat fresh = engine::findDeepByName(c->mecanim.get(), "LeftUpperArm")->transform().localRotation();
  // A quaternion and its negative are the same rotation, hence the absolute value: 1 means no turn
  // at all, while 80 degrees would give cos 40, about 0.77.
  EXPECT_NEAR(std::abs(glm::dot(fresh, engine::kIdentity)), 1, 1e-4f);
}

TEST_F(Ragdoll, AnAnimatedBodyAskedToStandOnlyTurnsKinematicAndHidesItsMarks) {
  Character& c = spawned(kind::student);
  const auto model = c.mecanim;
  // Both values are set opposite to what is expected, so the checks show that the call changed
  // them although no model was switched.
  c.rb->setKinematic(false);
  c.SmileImage->setEnabled(true);
  c.restoreRagDoll(c.no, true, true);
  EXPECT_EQ(c.mecanim, model);
  EXPECT_TRUE(c.rb->isKinematic());
  EXPECT_FALSE(c.SmileImage->enabled());
}

// The player's rig holds animated body and ragdoll in one, so nothing is replaced. Falling frees
// the bones and makes their colliders solid, and standing up reverses both.
TEST_F(Ragdoll, ThePlayersOwnRigSwitchesItsBonesInPlace) {
  const struct {
    const char* playerTemplate;
    int sex, model;
    const char* hips;
  } table[] = {{"f02_h_zizade", 0, 0, "Hips"},
               {"m01_h_satosi", 1, 0, "Hips"},
               {"p_Naoko", 0, 2, "Root_M"},
               {"p_Vuruzu", 1, 3, "Root_M"}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.playerTemplate);
    freshWorld();
    Character* p = replacePlayer(row.playerTemplate, row.sex, row.model);
    ASSERT_TRUE(p);
    world->step(2);
    // These pointers are fetched once and used after both switches, which works because the bones
    // are never exchanged. The name differs by rig: Hips for two of them, Root_M for the others.
    engine::RigidBody* hips = bodyAt(&p->object(), row.hips);
    ASSERT_TRUE(hips);
    auto* hipCollider = hips->object().getComponent<engine::Collider>();
    ASSERT_TRUE(hipCollider);
    EXPECT_TRUE(hipCollider->isTrigger()) << "walking, the player never meets its own bones";
    p->restoreRagDoll(p->no, false, false);
    EXPECT_FALSE(p->isNoRagDoll);
    EXPECT_FALSE(hips->isKinematic());
    EXPECT_FALSE(hipCollider->isTrigger());
    EXPECT_FALSE(p->rb->isKinematic());
    p->restoreRagDoll(p->no, true, true);
    EXPECT_TRUE(p->isNoRagDoll);
    EXPECT_TRUE(hips->isKinematic());
    EXPECT_TRUE(hipCollider->isTrigger());
  }
}

TEST_F(Ragdoll, ASingleRigWithoutHipsIsReportedAndLeftAlone) {
  auto root = engine::Templates::create("Velmora/npc");
  Character& c = test::putAt(static_cast<int>(Main::ch.size()), root);
  // The person was put one past the end of the list, so its own number is now the last index: with
  // 6 people before, it is 6 in a list of 7.
  c.no = static_cast<int>(Main::ch.size()) - 1;
  // Emptied first, so that the message found below can only come from this call.
  engine::log::clear();
  c.restoreRagDoll(c.no, false, false);
  EXPECT_TRUE(engine::log::contains("not found Hips"));
  // The flag must not flip when the switch fails, or the person would pass for a ragdoll with no
  // loose bones.
  EXPECT_TRUE(c.isNoRagDoll);
}

}  // namespace
