// The guns' ammunition and muzzles, and the spent case and the muzzle flash that firing makes.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/world/weapon.h"
#include "tests/support/world_test.h"

namespace {

// Makes each gun from its template and checks that it starts with full ammunition and has a muzzle
// child in front of it. Things that are not guns must lack the weapon component, and the spent
// case and the flash must exist as templates of their own.
class GunTemplates : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }
};

TEST_F(GunTemplates, EveryGunComesLoadedWithAMuzzle) {
  for (const char* gun :
       {"Pistol", "UZI", "Revolver", "Shotgun", "Mk98", "Ak-47", "M4_Rifle", "RocketLauncher", "flamegun"}) {
    SCOPED_TRACE(gun);
    auto made = engine::Templates::create(gun);
    ASSERT_TRUE(made);
    auto* record = made->getComponent<weapon>();
    ASSERT_TRUE(record);
    EXPECT_GT(record->maxBullets, 0);
    // Both counts are compared after the maximum is known to be above zero, so an empty gun cannot
    // pass as full.
    EXPECT_EQ(record->bullets, record->maxBullets);
    EXPECT_GT(record->magazine, 0);
    ASSERT_TRUE(made->child("gunFire"));
    // The position is local to the gun, whose front is positive z.
    EXPECT_GT(made->child("gunFire")->transform().localPosition().z, 0) << "at the front";
  }
  for (const char* other : {"Bat", "Spraycan", "Mine"})
    EXPECT_FALSE(engine::Templates::create(other)->getComponent<weapon>());
}

TEST_F(GunTemplates, TheSpentCaseAndTheMuzzleFlashExist) {
  auto spent = engine::Templates::create("cartridge");
  ASSERT_TRUE(spent);
  EXPECT_EQ(spent->name(), "cartridge(Clone)");
  ASSERT_TRUE(spent->getComponent<engine::RigidBody>());
  EXPECT_FALSE(spent->getComponent<engine::RigidBody>()->isKinematic()) << "it falls where it is thrown";
  auto flash = engine::Templates::create("GunFire");
  // This template is separate from the guns' child gunFire, whose name differs in case.
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->name(), "GunFire(Clone)");
}

}  // namespace
