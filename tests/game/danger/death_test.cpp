// The two deaths: what is let go at the call, the delay before the body falls, the pools of blood, the
// throw, the vehicle and its passenger, and burning.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "game/schedule/states.h"
#include "tests/game/danger/danger_world.h"

namespace {

using Death = test::DangerWorld;
using test::nameOf;

// Lets one loop or table run the same checks on both deaths. Where the two must differ, a test
// compares against the value, as in `way == Way::bloodless`.
enum class Way { bloody, bloodless };

// Both deaths get the same push, strength 10 along the person's own forward, so a difference in
// outcome comes from the kind of death alone. The delay is in seconds. Tests that need another
// direction or strength call kill themselves.
void die(Character& c, Way way, float delay = 0) {
  if (way == Way::bloody) c.kill(c.transform().forward(), 10, delay);
  else
    c.noBloodkill(c.transform().forward(), 10, delay);
}

TEST_F(Death, TheCallLetsGoOfSeatsAndFarToiletsAndMarksTheDead) {
  const struct {
    Way way;
    float fromToilet;
    // State 0 stands in the rows where distance alone decides. At 5 m the toilet is let go and at
    // 1 m it is kept, but actToilet keeps it even at 5 m, since the person is then using it.
    int state;
    bool toiletKept;
  } table[] = {
      {Way::bloody, 5, 0, false},
      {Way::bloody, 1, 0, true},  // waiting close by
      {Way::bloody, 5, ScheduleStates::actToilet, true},
      {Way::bloodless, 5, 0, false},
      {Way::bloodless, 1, 0, true},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::to_string(row.fromToilet) + " m, state " + std::to_string(row.state));
    freshWorld();
    Character& c = spawned(kind::student);
    Character& other = spawned(kind::student);
    main->FreeSeats.assign(6, -1);
    main->sittingSeat.assign(6, -1);
    // Seat 3 belongs to the one who dies and seat 4 to somebody else, so clearing the whole list
    // would fail as surely as clearing nothing. A free seat holds -1.
    main->FreeSeats[3] = main->sittingSeat[3] = c.no;
    main->FreeSeats[4] = main->sittingSeat[4] = other.no;
    auto toilet = world->scene.create("toilet", c.transform().position() + engine::Vec3(row.fromToilet, 0, 0));
    main->Toilet01Pos = toilet;
    main->Toilet01 = c.no;
    c.state = row.state;
    // All of these point at a real person first, so a -1 found later was put there by the death
    // and is not a leftover default.
    c.murderNo = c.deadNo = c.reportNo = c.targetNo = c.goodRumorNo = c.badRumorNo = other.no;

    die(c, row.way);
    EXPECT_TRUE(c.isDead);
    // Seats and toilet are checked before any step, because they must be free as soon as the call
    // returns.
    EXPECT_EQ(main->FreeSeats[3], -1);
    EXPECT_EQ(main->sittingSeat[3], -1);
    EXPECT_EQ(main->FreeSeats[4], other.no);
    EXPECT_EQ(main->Toilet01, row.toiletKept ? c.no : -1);
    // The remembered people and the goal are only checked after two frames, unlike the seats.
    world->step(2);
    for (int n : {c.murderNo, c.deadNo, c.reportNo, c.goodRumorNo, c.badRumorNo}) EXPECT_EQ(n, -1);
    EXPECT_EQ(c.goalNo, -1);
    EXPECT_TRUE(c.isGoal);
  }
}

TEST_F(Death, ASecondDeathDoesNothing) {
  for (Way way : {Way::bloody, Way::bloodless}) {
    freshWorld();
    Character& c = spawned(kind::student);
    // The flag is set by hand, so no death has run yet: the seats are still taken and the standing
    // model is still in place. Whatever changes after this would be the work of the second call.
    c.isDead = true;
    main->FreeSeats.assign(2, c.no);
    die(c, way);
    EXPECT_EQ(main->FreeSeats[0], c.no) << "not even the seat is let go";
    // With no delay a real death would have put the ragdoll in place within these frames, so the
    // standing model still being there shows that no fall was started.
    world->step(3);
    EXPECT_EQ(nameOf(c.mecanim), "f02_h_noRag");
  }
}

TEST_F(Death, TheBodyFallsOnceTheDelayIsOverWhileTheDeathCountsAtOnce) {
  for (Way way : {Way::bloody, Way::bloodless}) {
    freshWorld();
    Character& c = spawned(kind::student);
    // The local variable hides the method of the same name, hence `this->`. It is fetched anew on
    // each pass because freshWorld replaces the people.
    Character* player = this->player();
    die(c, way, 1);
    EXPECT_TRUE(c.isDead);
    world->step(20);  // 0.67 s
    EXPECT_EQ(nameOf(c.mecanim), "f02_h_noRag");
    // 20 and 12 steps make 32, about 1.07 s at 30 frames a second, just past the delay of 1 s.
    world->step(12);
    EXPECT_EQ(nameOf(c.mecanim), "f02_h_rag");

    // The player's bloodless death ends the game at the call; the bloody one leaves it to the caller.
    Main::isGameOver = false;
    die(*player, way, 1);
    EXPECT_TRUE(player->isDead);
    // No step is taken after the call, so the flag must be set inside noBloodkill itself, without
    // waiting for the delay of 1 s.
    EXPECT_EQ(Main::isGameOver, way == Way::bloodless);
  }
}

TEST_F(Death, ABloodyDeathLeavesTwoPoolsTwoFramesApart) {
  ensureBloodPool();
  const struct {
    const char* why;
    int kind;
    bool bloodOn, iced;
    // Pools counted after the first and after the third frame. Ice holds back only the first pool,
    // so that row goes 0, then 1, where an ordinary death goes 1, then 2.
    int first, second;
  } table[] = {
      {"blood on", kind::student, true, false, 1, 2},
      {"frozen in ice", kind::student, true, true, 0, 1},
      {"blood off", kind::student, false, false, 0, 0},
      {"zombie girl", kind::zombieGirl, true, false, 0, 0},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.why);
    freshWorld();
    Character& c = spawned(row.kind);
    Main::BloodOk = row.bloodOn;
    c.isIced = row.iced;
    // Only the increase counts, so pools that are already in the world do no harm.
    const int before = poolCount();
    die(c, Way::bloody);
    world->step();
    EXPECT_EQ(poolCount() - before, row.first);
    world->step();
    // The count must not move in the second frame: the second pool belongs to the third, two
    // frames after the first.
    EXPECT_EQ(poolCount() - before, row.first);
    world->step();
    EXPECT_EQ(poolCount() - before, row.second);
    EXPECT_FALSE(c.isNoRagDoll) << "without blood it is still this death";
    // Spawned zombies get 600 s and everybody else stays at 0. The tolerance of 0.2 leaves room
    // for the 0.1 s that the three steps take.
    EXPECT_NEAR(c.ztimer, kind::isSpawnedZombie(row.kind) ? 600 : 0, 0.2f) << "until the body is removed";
  }
}

TEST_F(Death, ABloodlessDeathLeavesNoPool) {
  ensureBloodPool();
  Character& c = spawned(kind::student);
  const int before = poolCount();
  die(c, Way::bloodless);
  // One frame more than a bloody death needs for both of its pools, so a late pool would be seen
  // too.
  world->step(4);
  EXPECT_EQ(poolCount(), before);
  EXPECT_FALSE(c.isNoRagDoll);
}

TEST_F(Death, TheBlowThrowsTheRagdollAlongThePush) {
  float speed[2] = {0, 0};
  // Two runs that differ only in the strength of the push, 0 and then 10. The first measures how
  // fast a body moves along x by merely falling over, and the check at the end compares the two.
  for (int blow : {0, 1}) {
    freshWorld();
    Character& c = spawned(kind::student);
    // The same facing in both runs makes the falls comparable. The push goes along world x, which
    // is why only that part of the velocity is read.
    c.transform().setRotation(engine::kIdentity);
    c.kill(engine::vec3::right, blow * 10.0f);
    // The ragdoll replaces the standing model after the call, so the hips are looked up only after
    // these steps.
    world->step(2);
    engine::RigidBody* hips = bodyAt(c.mecanim.get(), "Hips");
    ASSERT_TRUE(hips);
    speed[blow] = hips->velocity().x;
  }
  EXPECT_GT(speed[1] - speed[0], 0.3f) << "a falling body alone does not move so fast along the push";
}

TEST_F(Death, ThePlayerDiesDrivingAndTheLoverLandsBehindTheCar) {
  for (Way way : {Way::bloody, Way::bloodless}) {
    SCOPED_TRACE(way == Way::bloody ? "bloody" : "bloodless");
    freshWorld();
    Character* p = player();
    Character& lover = spawned(kind::student);
    auto car = p->mobiles.at(5);
    ASSERT_TRUE(car);
    // The ride is recorded on the rider (isMobile, mobileNo, Mobile), in the scene tree and in the
    // main table of riders. All of it is set by hand here, so each check below shows which part a
    // death undoes.
    p->isMobile = true;
    p->mobileNo = 5;
    p->Mobile = car;
    p->transform().setParent(&car->transform(), true);
    p->lover = lover.no;
    lover.transform().setParent(&car->transform(), true);
    lover.freeze = lover.wait = true;
    main->mobiles[5] = p->no;

    die(*p, way);
    // 1.5 m behind the car, worked out from where the car is after the death.
    const engine::Vec3 behind = car->transform().position() - car->transform().forward() * 1.5f;
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_NEAR(engine::distance(p->transform().position(), car->transform().position()), 0, 1e-3f);
    EXPECT_FALSE(p->isMobile);
    EXPECT_EQ(lover.transform().parent(), nullptr);
    // The bloodless death ends the game at once, and the lover, in sight, comes over to look.
    const bool gameOver = way == Way::bloodless;
    // After the bloody death the lover must be on the spot itself. After the bloodless one it may
    // already have set off, so up to 1 m is allowed.
    EXPECT_NEAR(engine::distance(lover.transform().position(), behind), 0, gameOver ? 1 : 1e-3f);
    EXPECT_FALSE(lover.freeze);
    if (gameOver) {
      EXPECT_EQ(lover.state, Character::st::Call);
      EXPECT_EQ(lover.fukidasi->text(), Main::English ? "Are you OK?" : "大丈夫？");
    } else {
      EXPECT_EQ(lover.fukidasi->text(), Main::English ? "Oh!\nno!!!" : "哇——!");
    }
    if (way == Way::bloody) {
      EXPECT_EQ(main->mobiles[5], -1);
      EXPECT_EQ(p->mobileNo, -1);
      EXPECT_FALSE(lover.wait);
    } else {
      EXPECT_EQ(main->mobiles[5], p->no) << "the bloodless death leaves the rider entry";
      EXPECT_EQ(p->mobileNo, 5);
    }
  }
}

TEST_F(Death, AKilledRiderLeavesItsVehicleFree) {
  Character* p = player();
  Character& rider = spawned(kind::badBoy);
  auto bike = p->mobiles.at(4);
  ASSERT_TRUE(bike);
  // The controller is added if the bike has none and then switched off, so finding it enabled at
  // the end proves that the death switched it back on.
  auto* controller = bike->getComponent<engine::CharacterController>();
  if (!controller) controller = bike->addComponent<engine::CharacterController>();
  controller->setEnabled(false);
  // Here the bike hangs below the rider, the other way round from the car test, where the people
  // hang below the vehicle. The death has to cut this link as well.
  bike->transform().setParent(&rider.transform(), true);
  rider.isMobile = true;
  rider.mobileNo = 4;
  main->mobiles[4] = rider.no;
  rider.kill(rider.transform().forward(), 10);
  EXPECT_EQ(bike->transform().parent(), nullptr);
  EXPECT_EQ(main->mobiles[4], -1);
  EXPECT_EQ(rider.mobileNo, -1);
  EXPECT_FALSE(rider.isMobile);
  EXPECT_TRUE(controller->enabled());
}

TEST_F(Death, ABurningBodyIsJoltedTenTimesThenCharredByKind) {
  const struct {
    int kind;
    bool charred;
    bool countJolts;
  } table[] = {{kind::student, true, true}, {kind::badBoy, true, false}, {kind::zombified, false, false}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.kind);
    freshWorld();
    Character& c = spawned(row.kind);
    c.noBloodkill(c.transform().forward(), 10);
    c.shake0();
    const float step = test::GameWorld::kFrameMicros / 1e6f;
    int jolts = 0, frame = 0, firstJoltFrame = -1;
    float lastVy = 0;
    // 12.5 s is long enough for the first jolt at about 1.1 s and the nine that follow, yet ends
    // before the fire goes out at 15 s, so the flames can still be checked after the loop.
    for (; frame < 12.5f / step; ++frame) {
      world->step();
      // Looked up again in every frame because the fall swaps the model, and a pointer taken
      // before that would belong to the old one. Frames without a rigid body on the spine are
      // skipped.
      engine::SceneObject* spine = c.mecanim ? engine::findDeepByName(c.mecanim.get(), "Spine") : nullptr;
      auto* rb = spine ? spine->getComponent<engine::RigidBody>() : nullptr;
      if (!rb) continue;
      // Gravity only lowers the upward speed, so a gain of more than 2.5 m/s from one frame to the
      // next is counted as a jolt.
      if (rb->velocity().y - lastVy > 2.5f) {
        ++jolts;
        if (firstJoltFrame < 0) firstJoltFrame = frame;
      }
      lastVy = rb->velocity().y;
    }
    const bool burning = engine::findDeepByName(&c.object(), "Eff_Fire_Fix(Clone)") != nullptr;
    if (row.countJolts) {
      EXPECT_EQ(jolts, 10);
      // The tolerance is about two frames at 30 frames a second.
      EXPECT_NEAR(firstJoltFrame * step, 1.1f, 0.07f);
    }
    EXPECT_TRUE(burning) << "the fire burns for 15 s";
    ASSERT_TRUE(c.skinRender);
    EXPECT_EQ(c.skinRender->material() == main->black, row.charred);
  }
}

}  // namespace
