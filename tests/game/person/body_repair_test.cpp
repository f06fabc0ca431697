/*
 * Damages a bound person by switching parts off or dropping references, then calls setupNPC2() and
 * checks what it restores. The same call also makes the club armband when one is wanted, and keeps
 * it once it exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using BodyRepair = StageWorld;

TEST_F(BodyRepair, TurnsPartsBackOnBelowLevelThree) {
  Character& c = person(3);
  // The person may have no hair of its own, so a bare renderer is supplied to have something to
  // switch.
  if (!c.myHair) c.myHair = world->scene.create("hair", &object(3))->addComponent<engine::render::MeshRenderer>();
  c.myHair->setEnabled(false);
  c.Baloon->setActive(false);
  // At level 3 the call must leave both parts off; the same call at level 2 then turns them on, so
  // the level alone makes the difference.
  c.useLOD = 3;
  c.setupNPC2(3, false);
  EXPECT_FALSE(c.myHair->enabled());
  EXPECT_FALSE(c.Baloon->activeSelf());
  c.useLOD = 2;
  c.setupNPC2(3, false);
  EXPECT_TRUE(c.myHair->enabled());
  EXPECT_TRUE(c.Baloon->activeSelf());
}

TEST_F(BodyRepair, RebindsLostBones) {
  Character& c = person(3);
  const std::string hips = c.playerHipmaster->name();
  c.playerHipmaster = {};
  c.playerTorso = {};
  c.playerHead = {};
  c.setupNPC2(3, false);
  ASSERT_TRUE(c.playerHipmaster && c.playerTorso && c.playerHead);
  EXPECT_EQ(c.playerHipmaster->name(), hips);
  EXPECT_EQ(c.playerTorso->name(), "Spine");
}

TEST_F(BodyRepair, ArmBandByClub) {
  // Clubs 101 and 102 share a material, and 103 and 0 both get the plain one.
  struct Case {
    int club;
    const char* material;
  } cases[] = {{100, "ArmBandPresident"}, {101, "ArmBandCouncil"}, {102, "ArmBandCouncil"},
               {103, "ArmBand"},          {110, "ArmBandSafety"},  {0, "ArmBand"}};
  Character& c = person(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.club);
    // The old band is destroyed and forgotten, since one already present would be kept with the
    // previous club's material.
    if (c.armBand) engine::destroy(&c.armBand->object());
    c.armBand = nullptr;
    c.clubNo = k.club;
    c.isArmBand = true;
    c.setupNPC2(3, false);
    ASSERT_TRUE(c.armBand);
    EXPECT_EQ(c.armBand->object().name(), "ArmBand");
    EXPECT_EQ(c.armBand->object().parent()->name(), "LeftArm");
    EXPECT_TRUE(c.armBand->enabled());
    ASSERT_TRUE(c.armBand->material());
    EXPECT_EQ(c.armBand->material()->name(), k.material);
  }
  // Made once: a disabled armband is only switched back on.
  engine::render::MeshRenderer* band = c.armBand.get();
  band->setEnabled(false);
  c.setupNPC2(3, false);
  EXPECT_EQ(c.armBand.get(), band);
  EXPECT_TRUE(band->enabled());
}

}  // namespace
}  // namespace test
