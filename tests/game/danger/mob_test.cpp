// The scene gunman in its walled yard: it walks at the player, shoots when it sees the player near
// enough, bleeds when hit and never dies.
#include "game/danger/mob.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/police_bullet.h"
#include "game/vocab/people.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

using engine::Vec3;

// The yard's middle, where the gunman stands at the start, and a spot in its north part; the south
// wall runs along z = -165.
const Vec3 kYard{-185, 0, -150};
const Vec3 kNorth{-185, 0, -142};

class Gunman : public EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    p->hp = p->hpMax = 100000;  // shots alone never kill here
    mobObject = world->find("/ShootingRange/Gunman");
    ASSERT_TRUE(mobObject);
    mob = mobObject->getComponent<Mob>();
    ASSERT_TRUE(mob);
  }

  // The gunman at `at` facing south (-z), and the player at `offset` from it.
  void place(const Vec3& offset, const Vec3& at = kYard) {
    for (int i = 0; i < 2; ++i) {
      mobObject->transform().setPosition(at);
      mobObject->transform().setRotation(engine::euler(0, 180, 0));
      if (i == 0) {
        object(people::player).transform().setPosition(at + offset);
        world->step();  // colliders follow
      }
    }
  }

  int gunshots() const {
    int n = 0;
    for (const auto& play : engine::Audio::plays()) n += play.clip == main->se2 && play.object == "Gunman" ? 1 : 0;
    return n;
  }

  engine::SceneObject* mobObject = nullptr;
  Mob* mob = nullptr;
};

TEST_F(Gunman, StandsInAWalledYardWithItsModelMuzzleAndEffects) {
  EXPECT_EQ(mob->ob.get(), mobObject);
  EXPECT_TRUE(mob->anim);
  EXPECT_TRUE(mob->agent);
  EXPECT_TRUE(mob->audioSource);
  ASSERT_TRUE(mob->gunfire);
  EXPECT_TRUE(mob->main);
  EXPECT_TRUE(engine::Templates::has(mob->ps3));
  EXPECT_TRUE(engine::Templates::has(mob->ps));
  // The player started far off, so it gave up looking at once; it still walks at the player and shoots.
  EXPECT_EQ(mob->lookTarget, -1);
  // No way out of the yard: the path from its middle to the road ends inside the walls.
  engine::NavPath out;
  ASSERT_TRUE(engine::NavMesh::calculatePath(kYard, Vec3(-92, 0, -33), engine::kNavAllAreas, out));
  EXPECT_EQ(out.status, engine::NavPathStatus::Partial);
}

TEST_F(Gunman, SeesThePlayerOnlyNearInFrontAndInTheOpen) {
  const struct {
    const char* where;
    Vec3 offset;
    bool seen;
    Vec3 at = kNorth;
  } cases[] = {
      {"in front", {0, 0, -8}, true},
      {"just within reach", {0, 0, -14.9f}, true},
      {"at the reach", {0, 0, -15}, false},
      {"beside, a little behind", {-6, 0, 0.1f}, true},
      {"beside, further behind", {-6, 0, 0.2f}, false},
      {"behind", {0, 0, 5}, false},
      {"beyond the south wall", {0, 0, -6}, false, {-185, 0, -162}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    freshWorld();
    place(c.offset, c.at);
    EXPECT_EQ(mob->lookable(people::player, 15), c.seen);
  }
  EXPECT_FALSE(mob->lookable(-1, 15));
}

TEST_F(Gunman, FiresHalfASecondAfterTheFireAnimationAndThenStandsFiveSeconds) {
  for (float speed4 : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed4);
    freshWorld();
    Main::speed4 = speed4;
    place(Vec3(0, 0, -8));
    engine::Audio::clearPlays();
    std::vector<int> aimed, fired;
    for (int frame = 0; frame < 30 * 20; ++frame) {
      const int before = gunshots();
      world->step();
      if (mob->timer2 == 5) aimed.push_back(frame);
      if (gunshots() > before) fired.push_back(frame);
    }
    ASSERT_GE(aimed.size(), 3u);
    ASSERT_EQ(fired.size(), aimed.size());
    EXPECT_LE(aimed[0], 30);                                                       // within the first sight period
    for (size_t i = 0; i < aimed.size(); ++i) EXPECT_EQ(fired[i] - aimed[i], 15);  // 0.5 s of real time
    for (size_t i = 1; i < aimed.size(); ++i) {
      EXPECT_GT(aimed[i] - aimed[i - 1], 5 * 30);
      EXPECT_LE(aimed[i] - aimed[i - 1], 6 * 30 + 1);
    }
  }
}

TEST_F(Gunman, APlayerOutsideTheYardIsNeverShotAt) {
  place(Vec3(0, 0, -18));  // 3 m beyond the south wall
  engine::Audio::clearPlays();
  world->step(30 * 18);
  EXPECT_EQ(gunshots(), 0);
  // It walked to the wall nearest the player and stands there.
  EXPECT_LT(mobObject->transform().position().z, -163.0f);
}

TEST_F(Gunman, TheShotFliesStraightAtTheHipsFromTheMuzzle) {
  place(Vec3(3, 0, -8));
  engine::Audio::clearPlays();
  mob->NPCfire();
  engine::SceneObject* shot = lastNamed("PoliceBullet");
  ASSERT_TRUE(shot);
  auto* bullet = shot->getComponent<PoliceBullet>();
  ASSERT_TRUE(bullet);
  const Vec3 muzzle = mob->gunfire->transform().position();
  EXPECT_LT(engine::distance(shot->transform().position(), muzzle), 1e-4f);
  const Vec3 hips = p->playerHipmaster->transform().position();
  EXPECT_LT(engine::distance(bullet->fw, engine::normalized(hips - muzzle)), 1e-5f);
  EXPECT_EQ(bullet->owner, people::sceneGunman);
  // The shot starts clear of the gunman's own body, which would stop it at once.
  for (engine::Collider* c :
       engine::Physics::overlapSphere(muzzle, 0.1f, engine::Layers::kAll, engine::QueryTriggers::Collide))
    EXPECT_NE(c->object().root(), mobObject) << c->object().name();
  EXPECT_EQ(gunshots(), 1);
  EXPECT_EQ(countNamed("GunFire(Clone)"), 1);
  world->step(16);
  EXPECT_EQ(countNamed("GunFire(Clone)"), 0);
}

TEST_F(Gunman, ADelayedShotAtAPersonWhoHasGoneIsSkipped) {
  place(Vec3(0, 0, -8));
  engine::Audio::clearPlays();
  const int shots = countNamed("PoliceBullet");
  engine::destroy(&object(people::player));
  world->step();
  mob->NPCfire();
  EXPECT_EQ(countNamed("PoliceBullet"), shots);
  EXPECT_EQ(gunshots(), 0);
}

TEST_F(Gunman, AHitOnlyBleedsAndFlinchesWhateverTheBloodSetting) {
  place(Vec3(0, 0, 5));
  mob->timer2 = 100;  // it stands and does not shoot meanwhile
  Main::BloodOk = false;
  const Vec3 at = mobObject->transform().position() + Vec3(0, 1.2f, 0);
  mob->getDamage2(people::player, "Spine1_M", at, Vec3(0, 0, 1), 30, 20);
  engine::SceneObject* blood = lastNamed("Eff_Blood_1(Clone)");
  ASSERT_TRUE(blood);
  EXPECT_EQ(blood->transform().position(), at);
  world->step(12);  // after the walk's cross-fade
  EXPECT_TRUE(mob->anim->stateIs("damage"));
  world->step(3 * 30);
  EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), 0);
  EXPECT_TRUE(mobObject->activeInHierarchy());
  EXPECT_TRUE(mob->enabled());
}

TEST_F(Gunman, WalksAtTheGameSpeedToThePlayer) {
  float walked[2] = {};
  for (int i = 0; i < 2; ++i) {
    freshWorld();
    Main::speed4 = static_cast<float>(i + 1);
    place(Vec3(0, 0, -18));  // beyond the south wall, out of sight
    const Vec3 from = mobObject->transform().position();
    world->step(45);
    walked[i] = engine::distance(from, mobObject->transform().position());
  }
  EXPECT_GT(walked[0], 0.5f);
  EXPECT_NEAR(walked[1], 2 * walked[0], 0.1f * walked[0]);
}

TEST_F(Gunman, AGoalOffTheMeshIsPlannedUnsnappedAndAPathWithoutCornersLeavesItStanding) {
  place(Vec3(0, 0, 5));
  mob->goal = {};
  mob->goalPos = kYard + Vec3(0, 30, 0);
  mob->calcPath();
  EXPECT_EQ(mob->goalPos, kYard + Vec3(0, 30, 0));
  EXPECT_TRUE(mob->path.empty());
  EXPECT_EQ(mob->NextPos, Vec3(0));
  const Vec3 at = mobObject->transform().position();
  world->step(30);
  EXPECT_LT(engine::distance(at, mobObject->transform().position()), 0.05f);
}

TEST_F(Gunman, TurnsItsHeadToThePlayerNearInFrontAndGivesUpOnceThePlayerWasFar) {
  place(Vec3(0, 0, -3));
  mob->lookTarget = people::player;  // as when it was made
  mob->timer2 = 100;                 // it stands still and does not shoot
  world->step(40);
  EXPECT_FLOAT_EQ(mob->lookWeight, 1);
  EXPECT_EQ(mob->lookCount, 1);
  EXPECT_EQ(mob->lookTarget, people::player);

  object(people::player).transform().setPosition(mobObject->transform().position() + Vec3(0, 0, -12));
  world->step();
  EXPECT_EQ(mob->lookWeight, 0);
  EXPECT_EQ(mob->lookTarget, -1);
  object(people::player).transform().setPosition(mobObject->transform().position() + Vec3(0, 0, -3));
  world->step(40);
  EXPECT_EQ(mob->lookWeight, 0);
}

}  // namespace
}  // namespace test
