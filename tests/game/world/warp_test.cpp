// Teleporting a person ends what it did where it stood and brings its vehicle and dragged bodies along.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/schedule/states.h"
#include "game/vocab/vehicles.h"
#include "game/world/trump.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

// Each test puts the person into a situation by setting its fields and parents directly, calls
// warp once, and mostly checks the outcome without running a frame.
class Warp : public test::EffectsWorld {
 protected:
  const Vec3 kTarget{-120, 0, 30};
  void startCardGame() {
    main->MiniGameMode = 1;
    if (!main->trumpGame) main->trumpGame = main->object().getComponent<trump>();  // bound when play starts
    ASSERT_TRUE(main->trumpGame);
    // The game only looks under way: nothing is dealt, and the state just has to differ from the 0
    // that quitting leaves. Seats holding -1 are empty.
    main->trumpGame->state = 3;
    main->trumpGame->member = {people::player, -1, -1, -1};
  }
  Vec3 at(const Character& c) const { return c.object().transform().position(); }
};

TEST_F(Warp, ClearsThePlaceFlagsAndMovesThePerson) {
  p->isJump = p->freeze = p->wait = true;
  p->inWomensToilet = p->inMensToilet = p->inWater = p->isSwim = p->inPool = true;
  main->inPrecra = main->inBatterBox = true;
  auto perch = world->scene.create("roof", Vec3(10, 5, 10));
  // The position in the world is kept while the parent changes, so the warp has to detach the
  // person as well as move it.
  p->object().transform().setParent(&perch->transform(), true);
  main->warp(p, kTarget);
  EXPECT_EQ(at(*p), kTarget);
  EXPECT_EQ(p->object().transform().parent(), nullptr);
  for (bool flag : {p->isJump, p->freeze, p->wait, p->inWomensToilet, p->inMensToilet, p->inWater, p->isSwim, p->inPool,
                    main->inPrecra, main->inBatterBox})
    EXPECT_FALSE(flag);
  ASSERT_TRUE(p->anim);
  EXPECT_EQ(p->anim->getInteger("FlyMove"), 0);
  world->step(5);  // and it stays there
  // The frames may let the person settle a little, hence the wide tolerance after the exact match
  // above.
  EXPECT_LT(glm::distance(at(*p), kTarget), 0.5f);
}

TEST_F(Warp, OnTheYachtIsRefusedButTheCardGameStillEnds) {
  startCardGame();
  auto yacht = world->find("/Mobiles/yacht");
  ASSERT_TRUE(yacht);
  p->isMobile = true;
  p->mobileNo = vehicle::yacht;
  p->Mobile = yacht;
  // Stays set to the end of the test, which shows that the refusal comes before the place flags
  // are cleared but after the card game is ended.
  p->inWater = true;
  const Vec3 was = at(*p), yachtWas = yacht->transform().position();
  main->warp(p, kTarget);
  EXPECT_EQ(main->MiniGameMode, 0);
  EXPECT_EQ(main->trumpGame->state, 0);
  EXPECT_EQ(at(*p), was);
  EXPECT_EQ(yacht->transform().position(), yachtWas);
  EXPECT_TRUE(p->inWater);
}

TEST_F(Warp, TheVehicleOrTheSkiBoardTravelsWithItsRider) {
  freshWorld();
  auto jeep = world->find("/Mobiles/Jeep");
  ASSERT_TRUE(jeep);
  p->isMobile = true;
  p->mobileNo = vehicle::jeep;
  p->Mobile = jeep;
  main->warp(p, kTarget);
  // A vehicle is set down 0.8 above the target, while the ski board below goes exactly to it.
  EXPECT_EQ(jeep->transform().position(), kTarget + Vec3(0, 0.8f, 0));

  freshWorld();
  auto board = world->scene.create("Ski", Vec3(0, 30, 0));
  p->object().transform().setParent(&board->transform(), true);
  p->isSki = true;
  main->warp(p, kTarget);
  EXPECT_EQ(board->transform().position(), kTarget);
  // Unlike the perch and the bus, the board remains the player's parent.
  EXPECT_EQ(p->object().transform().parent(), &board->transform());
}

TEST_F(Warp, ABusRiderLeavesTheBusButStaysMarkedAsRiding) {
  auto bus = world->find("/bus");
  ASSERT_TRUE(bus);
  p->object().transform().setParent(&bus->transform(), true);
  p->isBus = true;
  p->busName = "bus";
  main->warp(p, kTarget);
  EXPECT_EQ(p->object().transform().parent(), nullptr);
  EXPECT_TRUE(p->isBus);
  EXPECT_EQ(p->busName, "bus");
  EXPECT_EQ(at(*p), kTarget);
}

TEST_F(Warp, DraggedBodiesComeAlong) {
  Character* a = spawn(kind::student);
  Character* b = spawn(kind::student);
  world->step();
  // The drag fields hold the numbers of the bodies, and both bodies land on the target itself, not
  // beside it.
  p->isDrag = a->no;
  p->isDrag2 = b->no;
  main->warp(p, kTarget);
  EXPECT_EQ(at(*a), kTarget);
  EXPECT_EQ(at(*b), kTarget);
}

TEST_F(Warp, WithAutoPlayThePlayerStartsOverInFreeTime) {
  Character* other = spawn(kind::student);
  world->step();
  Main::Auto = true;
  // Any state other than free time would do, so that the change can be seen.
  p->state = Character::st::gotoClassRoom;
  main->warp(other, kTarget);  // whoever was moved
  EXPECT_EQ(p->state, Character::st::freetime);
}

TEST_F(Warp, QuittingTheCardGameSendsEveryoneOffWithAGoodBye) {
  Character* a = spawn(kind::student);
  world->step();
  startCardGame();
  // Replaces the table that startCardGame filled with the player alone.
  main->trumpGame->member = {people::player, a->no, -1, -1};
  a->wait = a->isCrouch = true;
  a->lookTarget2 = people::player;
  // Only the player is moved; the other member is released because the game ends.
  main->warp(p, kTarget);
  EXPECT_FALSE(a->wait || a->isCrouch);
  EXPECT_EQ(a->lookTarget2, -1);
  EXPECT_EQ(main->MiniGameMode, 0);
}

}  // namespace
