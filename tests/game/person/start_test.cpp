/*
 * Checks what a person looks like after the first frame, when its start step has run. The tests
 * spawn a person or give the player a new body, change fields while the start is still pending,
 * step the world once, and read the result. That order matters: a field set before the step shows
 * whether start reads, keeps or resets it. The player is made first, so that the persons under
 * test get numbers from 3 upwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/person/person_world.h"

namespace {

using test::nameOf;
using PersonStart = test::PersonWorld;
using PersonStartPlayer = test::PersonWorld;

// One spawn and what its first frame must give: the state, the length of the reputation list and,
// for the zombie kinds, the animator flag.
struct FirstState {
  int kind;
  int number;  // -1: the next person number
  int state;   // -1: waits for the timetable
  size_t opinions;
  bool zombieAnimation;
};

TEST_F(PersonStart, FirstStateAndOpinionsByKind) {
  ASSERT_TRUE(player());
  const FirstState table[] = {
      {kind::crowd, -1, Character::st::freetime, 70, false},
      {kind::crowd2, -1, Character::st::freetime, 70, false},
      {kind::vuruzu, -1, Character::st::freetime, 70, false},
      {kind::naoko, -1, Character::st::cafeMaid, 70, false},
      {kind::naoko, 68, Character::st::clothes, 70, false},
      {kind::zombieGirl, -1, Character::st::zombie2, 0, true},
      {kind::zombieMan, -1, Character::st::zombie, 0, true},
      {kind::zombified, -1, Character::st::zombie, 0, true},
      {kind::student, -1, -1, 70, false},
      {kind::classTeacher, -1, -1, 70, false},
      {kind::clerk, -1, -1, 70, false},
      {kind::principal, -1, -1, 70, false},
      {kind::nurse, -1, -1, 70, false},
      {kind::lecturer, -1, -1, 70, false},
      {kind::hairdresser, -1, -1, 70, false},
      {kind::badGirl, -1, -1, 70, false},
      {kind::badBoy, -1, -1, 70, false},
      {kind::divaz, -1, -1, 70, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " number " << row.number);
    Character* c = spawn(row.kind);
    ASSERT_TRUE(c);
    // The number must change before the step, because start chooses by it: a naoko with number 68
    // begins in clothes instead of cafeMaid. The person's place in Main::ch stays as it was.
    if (row.number >= 0) c->no = row.number;
    world->step();
    EXPECT_EQ(c->state, row.state);
    EXPECT_EQ(c->reputation.size(), row.opinions);
    for (float opinion : c->reputation) EXPECT_EQ(opinion, 0.0f);
    // The state stack has its full 80 entries after the start, whatever the kind, and the first
    // one is zero.
    ASSERT_EQ(c->stateStack.size(), 80u);
    EXPECT_EQ(c->stateStack[0].state, 0);
    if (row.zombieAnimation) {
      ASSERT_TRUE(c->anim);
      EXPECT_TRUE(c->anim->getBool("Zombie"));
    }
  }
}

TEST_F(PersonStart, TalkCoolDownByNumberAndKind) {
  ASSERT_TRUE(player());
  Character* third = spawn(kind::student);  // number 3
  world->step();
  // Persons 0 to 3 start without a wait, unlike the later ones below.
  for (int n = 0; n <= 3; ++n) EXPECT_EQ(Main::chcc[n]->timer2, 0.0f) << "person " << n;
  // The waits are drawn at random, so twelve pairs sample the ranges. A student gets about 10 to
  // 29 and a teacher three times that, 30 to 87; the lower bounds leave 0.1 for the counted frame.
  for (int i = 0; i < 12; ++i) {
    Character* student = spawn(kind::student);
    Character* teacher = spawn(kind::classTeacher);
    world->step();
    // The frame step may already have counted a frame off.
    EXPECT_GE(student->timer2, 9.9f);
    EXPECT_LE(student->timer2, 29.0f);
    EXPECT_GE(teacher->timer2, 29.9f);
    EXPECT_LE(teacher->timer2, 87.0f);
    EXPECT_GE(student->timerFast, 0.0f);
    EXPECT_LE(student->timerFast, 0.4f);
  }
  EXPECT_TRUE(third->skipFlag);
}

TEST_F(PersonStart, LongerOpinionArrayIsKeptAndCountersAreReset) {
  ASSERT_TRUE(player());
  Character* c = spawn(kind::student);
  // 75 entries are more than the usual 70. Start may lengthen the list but must not cut it or
  // clear its values, so entry 74 still holds 3.
  c->reputation.assign(75, 3.0f);
  // These three are given values that start has to replace: talkingNo goes to -1, mp to 10 and
  // goal to null.
  c->talkingNo = 7;
  c->mp = 0;
  c->goal = world->find("/Main");
  world->step();
  EXPECT_EQ(c->reputation.size(), 75u);
  EXPECT_EQ(c->reputation[74], 3.0f);
  EXPECT_EQ(c->talkingNo, -1);
  EXPECT_EQ(c->mp, 10.0f);
  EXPECT_FALSE(c->goal);
  EXPECT_TRUE(c->main);
}

TEST_F(PersonStart, DeadOnFirstFrameStaysStill) {
  ASSERT_TRUE(player());
  Character* c = spawn(kind::vuruzu);
  // Set before the first frame, so start itself meets a dead person and must leave both animator
  // and agent switched off.
  c->isDead = true;
  world->step();
  ASSERT_TRUE(c->anim);
  EXPECT_FALSE(c->anim->enabled());
  ASSERT_TRUE(c->agent);
  EXPECT_FALSE(c->agent->enabled());
}

TEST_F(PersonStart, ZombiePlayerStartsAsStudent) {
  // The body arrives with type 51. Start turns that into 0 and gives the 70 opinions of a student,
  // where the zombie kinds in the table above get none.
  Character* p = replacePlayer("f02_h_zizade", 0, 0, 51);
  ASSERT_TRUE(p);
  world->step();
  EXPECT_EQ(p->type, 0);
  EXPECT_EQ(p->reputation.size(), 70u);
}

// A player template and the names start must find in it. The bodies use two naming schemes for
// their bones, such as Head and Head_M, so a lookup that knows one of them fails on the other
// rows.
struct PlayerBody {
  const char* body;  // the player's template
  int sex, model;
  const char* head;
  const char* torso;
  const char* hips;
  const char* hand;
  const char* skin;  // "" for none
  const char* locker;
};

TEST_F(PersonStartPlayer, BonesBalloonAndLockerByBody) {
  const PlayerBody table[] = {
      {"f02_h_zizade", 0, 0, "Head", "Spine", "Hips", "RightHand", "f02_h_Merged", "/SCHOOL_ALL/lockers/locker3"},
      {"m01_h_satosi", 1, 0, "Head", "Spine", "Hips", "RightHand", "m01_schoolwear_000_h",
       "/SCHOOL_ALL/Menslockers/locker1"},
      {"f05_h_satomi", 0, 1, "Head", "Spine", "Hips", "RightHand", "f02_h_Merged", "/SCHOOL_ALL/lockers/locker3"},
      {"p_Naoko", 0, 2, "Head_M", "Spine1_M", "Root_M", "Wrist_R", "", "/SCHOOL_ALL/lockers/locker3"},
      {"p_Vuruzu", 0, 3, "Head_M", "Spine1_M", "Root_M", "Wrist_R", "", "/SCHOOL_ALL/lockers/locker3"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.body);
    // Each body gets a world of its own, so nothing found or made for the row before can satisfy
    // the checks.
    freshWorld();
    Character* p = replacePlayer(row.body, row.sex, row.model);
    ASSERT_TRUE(p);
    world->step();
    EXPECT_EQ(nameOf(p->playerHead), row.head);
    EXPECT_EQ(nameOf(p->playerTorso), row.torso);
    EXPECT_EQ(nameOf(p->playerHipmaster), row.hips);
    EXPECT_EQ(nameOf(p->playerRightHand), row.hand);
    // The neck bone is not in the table; it is enough that its name contains Neck.
    EXPECT_NE(nameOf(p->playerNeck).find("Neck"), std::string::npos);
    // A body without a skin renderer gives the empty name, which the last two rows expect.
    EXPECT_EQ(p->skinRender ? p->skinRender->object().name() : "", row.skin);
    EXPECT_EQ(p->myLocker.get(), world->find(row.locker));
    EXPECT_TRUE(p->fukidasi && p->StatusText && p->FukidasiImage && p->Baloon);
    EXPECT_FALSE(p->FukidasiImage->enabled());
    EXPECT_TRUE(p->RIK && p->LIK && p->gunTarget);
    ASSERT_TRUE(p->ob1);
    EXPECT_FALSE(p->ob1->activeSelf());
    ASSERT_EQ(p->mobiles.size(), 10u);
    // The player moves by the character controller, so an agent may be absent but must not be
    // enabled.
    EXPECT_TRUE(p->cc && p->cc->enabled());
    EXPECT_FALSE(p->agent && p->agent->enabled());
  }
}

TEST_F(PersonStart, PlayerFindsThePlayScreenAndLeavesItHiddenInTheTopMenu) {
  // Must come before player(), which steps the world and so runs the start that reads the flag.
  main->isTopMenu = true;
  Character* p = player();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->StatusText2);
  EXPECT_TRUE(p->gameMessage);
  EXPECT_TRUE(p->ActionText && p->ActionText1 && p->ActionText2 && p->ActionStatic);
  EXPECT_TRUE(p->Text);
  // The lookup by path gives null for the play screen, although the person already holds its text
  // lines. Code that needs those lines in the top menu has to use the person's own references.
  EXPECT_EQ(world->find("/Canvas/Game"), nullptr);
}

}  // namespace
