/*
 * Binds people to different body templates and checks which bones, renderer, balloon parts, joint
 * and animator the record then refers to. Most tests make a person, let the world step so that its
 * first frame runs, and then call setupNPC() with the animated flag they want to examine. The
 * FindDeep tests cover the name searches and the child switch on the same kind of person.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "tests/game/person/person_world.h"

namespace {

using test::nameOf;
using BodyBinding = test::PersonWorld;
using FindDeep = test::PersonWorld;

// One body template with the names expected after binding. An empty name means that nothing may be
// bound there, so a row also states what a family lacks.
struct Family {
  const char* model;  // body template
  int kind, sex, bodyModel;
  bool animated;  // the binding's flag
  const char* head;
  const char* torso;
  const char* hips;
  const char* rightHand;
  const char* skin;  // "" for none
  bool balloon;      // balloon parts and name tag bound
  bool tiedToHips;   // the person's fixed joint holds the hip bone's body
};

TEST_F(BodyBinding, BonesRendererBalloonAndAnimationByFamily) {
  // Bone names differ by rig: "Head", "Head_M" and "joint_Head" all have to end up in playerHead.
  // Several templates come both animated and as a ragdoll, since the flag decides the state of the
  // animator and agent.
  const Family table[] = {
      {"f02_h_noRag", kind::student, 0, 0, true, "Head", "Spine", "Hips", "RightHand", "f02_h_Merged", true, true},
      {"f05_h_noRag", kind::classTeacher, 0, 1, true, "Head", "Spine", "Hips", "RightHand", "f02_h_Merged", true, true},
      {"m01_h_noRag", kind::student, 1, 0, true, "Head", "Spine", "Hips", "RightHand", "m01_schoolwear_000_h", true,
       true},
      {"furyo_norag", kind::badBoy, 1, 0, true, "Head", "Spine", "Hips", "RightHand", "m01_schoolwear_000_h", true,
       true},
      {"f02_h_rag", kind::student, 0, 0, false, "Head", "Spine", "Hips", "RightHand", "f02_h_Merged", true, true},
      {"Vuruzu_noRag", kind::vuruzu, 0, 0, true, "Head_M", "Spine1_M", "Root_M", "Wrist_R", "", true, false},
      {"Vuruzu_rag", kind::vuruzu, 0, 0, false, "Head_M", "Spine1_M", "Root_M", "Wrist_R", "", true, false},
      {"Naoko_noRag", kind::naoko, 0, 0, true, "Head_M", "Spine1_M", "Root_M", "Wrist_R", "", true, false},
      {"Divaz_norag", kind::divaz, 1, 0, true, "joint_Head", "joint_Torso", "joint_HipMaster", "RightHand", "U_Char",
       true, true},
      {"Divaz_rag", kind::zombieDivaz, 1, 0, false, "joint_Head", "joint_Torso", "joint_HipMaster", "RightHand",
       "U_Char", true, true},
      // The old man's animated body binds head and hips only; its torso falls back to the hips.
      {"zomOyaji", kind::zombieMan, 1, 0, true, "joint_Head", "joint_HipMaster", "joint_HipMaster", "", "U_Char", false,
       false},
      {"ZomOyaji_rag", kind::zombieMan, 1, 0, false, "joint_Head", "joint_Torso", "joint_HipMaster", "RightHand",
       "U_Char", false, true},
      {"zgirl_noRag", kind::zombieGirl, 0, 0, true, "Head_M", "Spine1_M", "Root_M", "Wrist_R", "", false, true},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.model);
    Character* c = makePerson(row.model, row.kind, row.sex, row.bodyModel);
    ASSERT_TRUE(c);
    // A ragdoll body belongs to a dead person; a living one would be re-bound animated by its frame.
    if (!row.animated) c->isDead = true;
    world->step();
    // The first frame has already run, so this call binds again with the row's own flag, and the
    // checks below describe the result of this call.
    c->setupNPC(c->no, row.animated);

    if (row.kind != kind::zombieGirl) {
      // rfind() with start 0 gives 0 only when the name begins with the template's name, so
      // anything added after it is accepted.
      EXPECT_EQ(nameOf(c->mecanim).rfind(row.model, 0), 0u) << nameOf(c->mecanim);
    }
    EXPECT_EQ(nameOf(c->playerHead), row.head);
    EXPECT_EQ(nameOf(c->playerTorso), row.torso);
    EXPECT_EQ(nameOf(c->playerHipmaster), row.hips);
    EXPECT_EQ(nameOf(c->playerRightHand), row.rightHand);
    EXPECT_EQ(c->skinRender ? c->skinRender->object().name() : "", row.skin);
    // True only when all four parts are bound. A row with false therefore passes as soon as one of
    // them is missing.
    EXPECT_EQ(bool(c->Baloon && c->fukidasi && c->StatusText && c->FukidasiImage), row.balloon);
    if (row.balloon) {
      EXPECT_FALSE(c->StatusText->text().empty());
    }
    // The heart goes with the balloon except for kind vuruzu, which has a balloon and no heart.
    EXPECT_EQ(bool(c->heart), row.balloon && row.kind != kind::vuruzu);
    auto* joint = c->object().getComponent<engine::FixedJoint>();
    ASSERT_TRUE(joint);
    // The joint itself must exist in every family; only its connected body may be empty. For a
    // tied row it has to be the hip bone's own rigid body, not just some body.
    EXPECT_EQ(joint->connectedBody() != nullptr, row.tiedToHips);
    if (row.tiedToHips) {
      EXPECT_EQ(joint->connectedBody(), c->playerHipmaster->getComponent<engine::RigidBody>());
    }
    if (row.kind == kind::vuruzu) {
      EXPECT_EQ(nameOf(c->gunfire), "gunFire");
    }
    if (row.kind == kind::zombieGirl) {
      ASSERT_TRUE(c->anim);
      EXPECT_EQ(c->anim->object().name().rfind("zgirl_noRag", 0), 0u);  // on the model child
      continue;                                                         // its animator and agent are left as they are
    }
    if (row.animated) {
      ASSERT_TRUE(c->anim);
      EXPECT_TRUE(c->anim->enabled());
      EXPECT_TRUE(c->agent->enabled());
      // Animated binding leaves this timer at -1, lower than any period that decisionTick() writes
      // to it.
      EXPECT_EQ(c->timer5, -1.0f);
    } else {
      // A ragdoll may have no animator at all or one that is switched off, and both are accepted.
      // The agent must exist and be off.
      EXPECT_FALSE(c->anim && c->anim->enabled());
      EXPECT_FALSE(c->agent->enabled());
    }
  }
}

// Binds once, leaves the animator and record in a seated, arrested, crouching state, and binds
// again to see all of it cleared.
TEST_F(BodyBinding, AnimatedHumanComesBackStanding) {
  Character* c = makePerson("f02_h_noRag", kind::student);
  ASSERT_TRUE(c);
  world->step();
  c->setupNPC(c->no, true);
  c->anim->setBool("SitDown", true);
  c->anim->setBool("APPREHENDED", true);
  c->anim->setFloat("speed", 2);
  c->isCrouch = true;
  c->setupNPC(c->no, true);
  EXPECT_FALSE(c->anim->getBool("SitDown"));
  EXPECT_FALSE(c->anim->getBool("APPREHENDED"));
  EXPECT_EQ(c->anim->getFloat("speed"), 0.0f);
  EXPECT_FALSE(c->isCrouch);
  // Both objects must be found by the binding and be inactive; the assertion comes first because
  // the next lines go through the pointers.
  ASSERT_TRUE(c->ob1 && c->ob2);
  EXPECT_FALSE(c->ob1->activeSelf());
  EXPECT_FALSE(c->ob2->activeSelf());
}

TEST_F(BodyBinding, MaskedGirlGetsHerHairAndHeight) {
  Character* c = makePerson("f05_h_noRag", kind::badGirl, 0, 1);
  ASSERT_TRUE(c);
  world->step();
  c->setupNPC(c->no, true);
  // Neither number is passed to makePerson(), so both have to come from binding a badGirl on body
  // model 1.
  EXPECT_EQ(c->hairNo, 34);
  EXPECT_EQ(c->height, 1.0f);
}

TEST_F(BodyBinding, PlayerIsNeverBoundHere) {
  Character* p = player();
  ASSERT_TRUE(p);
  // The references are emptied first, so if the call bound anything for the player it would show
  // as a reference that is set again.
  p->playerTorso = nullptr;
  p->mecanim = nullptr;
  p->setupNPC(2, true);
  EXPECT_FALSE(p->playerTorso);
  EXPECT_FALSE(p->mecanim);
}

TEST_F(BodyBinding, GirlBodyWithoutItsRendererIsLogged) {
  // A girl's record on a boy's body: the standard rig binds, the girl's renderer is missing.
  Character* c = makePerson("m01_h_noRag", kind::student, 0, 0);
  ASSERT_TRUE(c);
  // Cleared before the step and not before the explicit call, because the first frame may already
  // write the one message looked for below.
  engine::log::clear();
  world->step();  // its first frame binds the body, and says what is missing once
  c->setupNPC(c->no, true);
  // The missing renderer must not stop the binding: the bones are still found, and only skinRender
  // stays empty.
  EXPECT_EQ(nameOf(c->playerTorso), "Spine");
  EXPECT_FALSE(c->skinRender);
  EXPECT_TRUE(engine::log::contains("Error #" + std::to_string(c->no)));
}

TEST_F(FindDeep, MatchesPartOfNamesDepthFirstAndExactNames) {
  Character* c = makePerson("Vuruzu_noRag", kind::vuruzu);
  ASSERT_TRUE(c);
  engine::SceneObject* root = &c->object();
  // "Spine" is part of the humanoid bone's name, met before the "_M" anchor below it.
  EXPECT_EQ(nameOf(Character::FindDeep(root, "Spine")), "Spine");
  // FindDeep accepts a match in the middle of a name, so "pine1_" finds "Spine1_M". FindDeep2
  // wants the whole name, so even "pine1_M" gives null.
  EXPECT_EQ(nameOf(Character::FindDeep(root, "pine1_")), "Spine1_M");
  EXPECT_EQ(Character::FindDeep2(root, "pine1_M"), nullptr);
  EXPECT_EQ(nameOf(Character::FindDeep2(root, "Spine1_M")), "Spine1_M");
  EXPECT_EQ(Character::FindDeep(root, "NoSuchBone"), nullptr);
  // The search tests the root as well as what is below it, so a matching root is returned itself.
  EXPECT_EQ(Character::FindDeep(root, "npc"), root);

  engine::log::clear();
  // A null root gives null and a log line with the name that was wanted, not a crash.
  EXPECT_EQ(Character::FindDeep(nullptr, "Head"), nullptr);
  EXPECT_TRUE(engine::log::contains("FindDeep:Head=null"));
}

TEST_F(FindDeep, SetActiveSwitchesOnlyADirectChild) {
  Character* c = makePerson("f02_h_noRag", kind::student);
  ASSERT_TRUE(c);
  engine::SceneObject* root = &c->object();
  Character::SetActive(root, "characterUI", false);
  EXPECT_FALSE(root->child("characterUI")->activeSelf());
  Character::SetActive(root, "characterUI", true);
  EXPECT_TRUE(root->child("characterUI")->activeSelf());
  Character::SetActive(root, "FukidasiImage", false);  // a grandchild: untouched
  EXPECT_TRUE(Character::FindDeep(root, "FukidasiImage"));
  // Nothing is expected afterwards; the check is that a null root can be passed and the call
  // returns.
  Character::SetActive(nullptr, "Game", true);
}

}  // namespace
