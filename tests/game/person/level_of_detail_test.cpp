/*
 * Sets one person's distance, visibility, kind and condition by hand, calls LOD() and checks the
 * level in useLOD together with the body, animator, hair and balloon it switches. The level alone
 * does not tell whether the body is drawn: a dead person can be hidden at level 0, and staff can
 * be visible again at level 3. LOD() also works from what the previous call left, so the tests
 * that call it several times depend on the order of those calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

// Person 3 with a body, an animator, a balloon and a hair renderer, all on at level 0.
class LevelOfDetail : public StageWorld {
 protected:
  // A person may come without hair. One is added then, so that reset() and hairOn() can use myHair
  // without a check.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    Character& c = person(3);
    ASSERT_TRUE(c.skinRender && c.anim && c.Baloon);
    if (!c.myHair) {
      auto hair = world->scene.create("hair", &object(3));
      c.myHair = hair->addComponent<engine::render::MeshRenderer>();
    }
  }
  // Undoes what the previous row switched. Without it the rows that expect LOD() to leave a person
  // alone would show the earlier row's level and switches. The mesh variant and materials are not
  // restored.
  void reset(Character& c) {
    c.useLOD = 0;
    c.skinRender->setEnabled(true);
    c.anim->setEnabled(true);
    c.myHair->setEnabled(true);
    c.Baloon->setActive(true);
  }
  bool bodyOn() { return person(3).skinRender->enabled(); }
  bool animatorOn() { return person(3).anim->enabled(); }
  bool hairOn() { return person(3).myHair->enabled(); }
};

TEST_F(LevelOfDetail, ByDistanceKindAndQuality) {
  struct Case {
    const char* what;
    int sex, kind;
    // Limits belong to the farther level: a girl is at level 1 at 9 m and level 2 at 10 m, a boy
    // changes at 15 m, and both reach level 3 at 40 m. Quality 2 or an aiming player holds a girl
    // at level 2 even at 45 m.
    float distance;
    // In the rows for the dead the level stays 0 and the animator is off; only the body varies.
    // When seen, it is drawn at 29 m and hidden at 30 m, but a zombified one is still drawn at 39
    // m.
    bool seen, dead, aiming;
    int quality;
    int level;  // expected
    bool body, animator;
  } cases[] = {
      {"girl near", 0, kind::student, 9, true, false, false, 0, 1, true, true},
      {"girl mid", 0, kind::student, 10, true, false, false, 0, 2, true, true},
      {"girl far", 0, kind::student, 40, true, false, false, 0, 3, false, false},
      {"girl far, quality 2", 0, kind::student, 45, true, false, false, 2, 2, true, true},
      {"girl far, player aiming", 0, kind::student, 45, true, false, true, 0, 2, true, true},
      {"boy near", 1, kind::student, 14.9f, true, false, false, 0, 1, true, true},
      {"boy mid", 1, kind::student, 15, true, false, false, 0, 2, true, true},
      {"boy far", 1, kind::student, 40, true, false, false, 0, 3, false, false},
      {"zombie boy far", 1, kind::zombified, 100, false, false, false, 0, 2, true, true},
      {"zombie girl far", 0, kind::zombified, 100, false, false, false, 0, 2, true, true},
      {"teacher far", 0, kind::classTeacher, 40, true, false, false, 0, 3, false, false},
      {"teacher mid keeps level 0", 0, kind::classTeacher, 20, true, false, false, 0, 0, true, true},
      {"Naoko untouched", 0, kind::naoko, 100, false, false, false, 0, 0, true, true},
      {"other living kinds untouched", 1, kind::badBoy, 100, false, false, false, 0, 0, true, true},
      {"girl's body, unseen beyond 15 m", 0, kind::student, 15.1f, false, true, false, 0, 0, false, false},
      {"girl's body, seen", 0, kind::student, 29, true, true, false, 0, 0, true, false},
      {"girl's body beyond 30 m", 0, kind::student, 30, true, true, false, 0, 0, false, false},
      {"boy's body, seen", 1, kind::student, 29, true, true, false, 0, 0, true, false},
      {"zombie boy's body, seen at 39 m", 1, kind::zombified, 39, true, true, false, 0, 0, true, false},
  };
  Character& c = person(3);
  auto gun = world->scene.create("Pistol");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset(c);
    c.sex = k.sex, c.type = k.kind, c.distCamera = k.distance, c.isRendere = k.seen, c.isDead = k.dead;
    main->env1.quality = k.quality;
    // Assigned in every row, because reset() does not touch the player and a held pistol would
    // carry over.
    person(people::player).holdItem = k.aiming ? gun : engine::Ref<engine::SceneObject>{};
    c.LOD();
    EXPECT_EQ(c.useLOD, k.level);
    EXPECT_EQ(bodyOn(), k.body);
    EXPECT_EQ(animatorOn(), k.animator);
  }
}

TEST_F(LevelOfDetail, StaffStayAtLevelThreeOnceHidden) {
  Character& c = person(3);
  c.type = kind::clerk;
  c.distCamera = 50;
  c.LOD();
  ASSERT_EQ(c.useLOD, 3);
  EXPECT_FALSE(hairOn());
  // Coming back to 5 m switches the parts on again but leaves useLOD at 3, so for staff a 3 does
  // not mean hidden.
  c.distCamera = 5;
  c.LOD();
  EXPECT_EQ(c.useLOD, 3);
  EXPECT_TRUE(bodyOn() && hairOn() && c.Baloon->activeSelf());
}

TEST_F(LevelOfDetail, GirlsSwapBodiesOnlyWhenTheLevelChanges) {
  Character& c = person(3);
  c.sex = 0, c.model = 0, c.cosNo = 0;
  auto variant = [&] { return c.skinRender->variantIndex("LODMESH") == c.skinRender->variant() ? "low" : "full"; };
  ASSERT_GE(c.skinRender->variantIndex("LODMESH"), 0);
  c.distCamera = 20;
  c.LOD();
  EXPECT_STREQ(variant(), "low");
  // In the pool she is at full detail, but the low body she wore in stays.
  c.inPool = true;
  c.LOD();
  EXPECT_EQ(c.useLOD, 1);
  EXPECT_STREQ(variant(), "low");
  // The pool has already set level 1, so walking up to 5 m changes no level and the low body
  // stays. Only the trip back to 20 m, level 2, followed by 5 m gives the change that brings the
  // full body back.
  c.distCamera = 5;
  c.LOD();
  EXPECT_STREQ(variant(), "low");
  c.inPool = false;
  c.distCamera = 20;
  c.LOD();
  c.distCamera = 5;
  c.LOD();
  EXPECT_EQ(c.useLOD, 1);
  EXPECT_EQ(c.skinRender->variant(), c.skinRender->variantIndex("humanoidMeshes0"));
}

TEST_F(LevelOfDetail, TheLowDetailBodyWearsItsFaceAndTheCostume) {
  Character& c = person(3);
  c.sex = 0, c.model = 0, c.cosNo = 13;
  c.distCamera = 20;
  c.LOD();
  EXPECT_EQ(c.skinRender->variant(), c.skinRender->variantIndex(main->LODMESH_L));
  // Slot order differs between the bodies: the low one has the face in slot 0 and the costume in
  // slot 1, the full one has the costume in slot 0. Mesh and materials therefore have to change
  // together.
  const std::vector<engine::render::Material*> low{main->LODFaceMat, main->costuneMaterials[13]};
  EXPECT_EQ(c.skinRender->sharedMaterials(), low);
  EXPECT_EQ(c.skinRender->drawnMaterial(), main->costuneMaterials[13]);  // the clothes, in slot 1 here
  c.distCamera = 5;
  c.LOD();
  EXPECT_EQ(c.skinRender->variant(), c.skinRender->variantIndex(main->humanoidMeshes[1]));
  EXPECT_EQ(c.skinRender->sharedMaterials()[0], main->costuneMaterials[13]);
}

TEST_F(LevelOfDetail, RegionCull) {
  struct Case {
    const char* what;
    engine::Vec3 at, person2;
    bool culled;
  } cases[] = {
      {"west hall", {-140, 3, 0}, {0, 0, 0}, true},
      {"north hall corner", {-148, 11, 20}, {0, 0, 0}, true},
      {"past the west edge", {-148.1f, 5, 20}, {0, 0, 0}, false},
      {"above", {-140, 11.1f, 0}, {0, 0, 0}, false},
      {"person 2 on the boundary", {-140, 5, 0}, {-134.9f, 0, 0}, false},
      {"person 2 inside too", {-140, 5, 0}, {-140, 0, 17}, false},
  };
  Character& c = person(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset(c);
    // At 1 m distance alone would not hide anyone, so level 3 here comes from the region. The rows
    // put -148 and height 11 inside it, -148.1 and 11.1 outside, and a player within it prevents
    // the cull.
    c.distCamera = 1;
    object(3).transform().setPosition(k.at);
    object(people::player).transform().setPosition(k.person2);
    c.LOD();
    EXPECT_EQ(c.useLOD == 3, k.culled);
    EXPECT_EQ(bodyOn(), !k.culled);
  }
}

}  // namespace
}  // namespace test
