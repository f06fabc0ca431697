// The places the player uses where it stands: their prompts and reaches, the scales and the height
// gauge, the mission reward, the costume rack, the balls, the bus stops, the shop counter, the
// vehicles, reloading and the photo booth.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/vocab/vehicles.h"
#include "game/world/point.h"
#include "game/world/weapon.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Calls placesInReachLine, which looks at the places near the player in order, writes a prompt
// into preAction1 or preAction2 and acts when a button is clicked. Its result tells whether the
// action step ends there: a place that answers true hides the later ones, while false lets the
// search go on. A test puts the player beside a place, reads the prompt without a click and then
// the effect with one. A fresh world builds the player and the places anew, so pointers into the
// old one must not be kept, and the language is chosen after it.
class PlacesInReach : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    Main::English = false;
  }
  void dropWorld() override {
    // English is static and outlives the world, so it is put back for the tests that follow.
    Main::English = false;
    PlayerWorld::dropWorld();
  }

  // The line on its own, as the action step calls it.
  bool line() {
    p->distCamera = 0;  // the camera follows the player: its sounds and floating texts are heard and seen
    ActionFrame f;
    return p->placesInReachLine(f);
  }
  // The line with A tapped in this frame only.
  bool lineWithA() {
    main->_joypadA->onClicked = true;
    const bool ends = line();
    // Taken back at once, or the next line() would still see the click and act instead of just
    // prompting.
    main->_joypadA->onClicked = false;
    return ends;
  }
  // A quaternion and its negative are the same rotation, hence the absolute value; 0.9999 allows a
  // difference of about 1.6 degrees.
  static bool sameRotation(const engine::Quat& a, const engine::Quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
  // The default offset of 0.3 m is within reach of the places tried with it; the scales, the gauge
  // and the bus stop no longer answer at 0.65 m.
  void standAt(const engine::SceneObject* place, Vec3 off = Vec3(0.3f, 0, 0)) {
    ASSERT_TRUE(place);
    p->transform().setPosition(place->transform().position() + off);
  }
  engine::SceneObject* wayPoint(size_t i) const { return main->main2->wayPoints.at(i).get(); }
  // A null fukidasi gives a text that no case expects, so the check fails with a readable message
  // instead of reading through null.
  std::string balloon() const { return p->fukidasi ? p->fukidasi->text() : "(no balloon)"; }
  static std::string balloonOf(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }
  // A gun of that kind in the player's hand.
  weapon& holdGun(const char* name, int maxBullets, int bullets, int magazine) {
    auto gun = world->scene.create(name);
    auto* w = gun->addComponent<weapon>();
    w->maxBullets = maxBullets;
    w->bullets = bullets;
    w->magazine = magazine;
    p->holdItem = gun;
    return *w;
  }

  Character* p = nullptr;
};

TEST_F(PlacesInReach, EachPlaceInReachShowsItsPromptInEitherLanguage) {
  const struct {
    const char* place;
    const char *english, *chinese;
    bool ends;  // without A
  } cases[] = {
      {"liftStart", "(A)ride lift", "(A)乘坐升降机", true},
      {"scales", "(A)Mesure Weight", "(A)测量体重", true},
      {"gauge", "(A)Mesure Height", "(A)测量身高", true},
      {"rack", "(A)Change Costume", "(A)更换衣服", false},
      {"ball", "(A)踢球", "(A)踢球", true},
      {"ball2", "(A)击球", "(A)击球", true},
      {"ball3", "(A)踢球", "(A)踢球", true},
      {"town stop", "(A)Take the Bus", "(A)乘坐公交车", true},
      {"sea stop", "(A)Take the Bus", "(A)乘坐公交车", true},
  };
  for (const auto& c : cases) {
    for (const bool english : {true, false}) {
      SCOPED_TRACE(std::string(c.place) + (english ? " in English" : " in Chinese"));
      freshWorld();
      Main::English = english;
      // The place is looked up by name after freshWorld, because a pointer stored in the table
      // would belong to the world just dropped.
      const std::string place = c.place;
      const engine::SceneObject* at = place == "liftStart"   ? main->liftStart.get()
                                      : place == "scales"    ? p->nurse3.get()
                                      : place == "gauge"     ? p->nurse2.get()
                                      : place == "rack"      ? p->dress.get()
                                      : place == "ball"      ? p->ball.get()
                                      : place == "ball2"     ? p->ball2.get()
                                      : place == "ball3"     ? p->ball3.get()
                                      : place == "town stop" ? wayPoint(29)
                                                             : wayPoint(30);
      standAt(at);
      EXPECT_EQ(line(), c.ends);
      EXPECT_EQ(p->preAction1, english ? c.english : c.chinese);
    }
  }
}

TEST_F(PlacesInReach, NothingIsOfferedOutOfReach) {
  // These pointers can stay in the table because the loop keeps the same world. Reaches differ by
  // place: the scales are out of reach at 0.65 m, the lift at 2.05 m.
  const struct {
    const char* what;
    engine::SceneObject* place;
    float away;
  } cases[] = {
      {"lift", main->liftStart.get(), 2.05f}, {"scales", p->nurse3.get(), 0.65f}, {"gauge", p->nurse2.get(), 0.65f},
      {"rack", p->dress.get(), 1.05f},        {"ball2", p->ball2.get(), 1.05f},   {"town stop", wayPoint(29), 0.65f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    standAt(c.place, Vec3(c.away, 0, 0));
    // Cleared first, so that the empty text afterwards shows that this call wrote no prompt.
    p->preAction1.clear();
    EXPECT_FALSE(line());
    EXPECT_EQ(p->preAction1, "");
  }
}

TEST_F(PlacesInReach, TheScalesWeighThePlayerAndWhomItCarries) {
  // A carried person adds weight by its own height: the boy with one of height 0.9 shows 117.8,
  // his 62.0 plus 55.8, which is 62.0 times 0.9. A carried pet adds nothing, so the last case
  // stays at 62.0.
  const struct {
    const char* what;
    int sex, model;
    float height;
    float carriedHeight;  // 0: nobody carried
    bool pet;
    bool english;
    const char* says;
  } cases[] = {
      {"a boy of height 1", 1, 0, 1, 0, false, true, "My weight is\n62.0kg"},
      {"a girl of height 1.1 on model 1", 0, 1, 1.1f, 0, false, true, "My weight is\n57.1kg"},
      {"a girl on model 2", 0, 2, 1, 0, false, false, "体重47.7kg"},
      {"a boy carrying a person of height 0.9", 1, 0, 1, 0.9f, false, true, "My weight is\n117.8kg"},
      {"a girl carrying a person of height 1", 0, 0, 1, 1, false, false, "体重106.0kg"},
      {"a boy carrying a pet", 1, 0, 1, 0, true, true, "My weight is\n62.0kg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    Main::English = c.english;
    p->sex = c.sex;
    p->model = c.model;
    p->height = c.height;
    if (c.carriedHeight > 0) {
      Character* carried = spawn(kind::student);
      carried->height = c.carriedHeight;
      p->isDakko = carried->no;
    }
    if (c.pet) p->isDakko = people::carriedPet;
    standAt(p->nurse3.get());
    EXPECT_TRUE(lineWithA());
    EXPECT_EQ(balloon(), c.says);
    EXPECT_LT(engine::distance(p->transform().position(), p->nurse3->transform().position()), 1e-4f) << "on the scales";
    EXPECT_TRUE(played(main->se22));
  }
}

TEST_F(PlacesInReach, TheGaugeMeasuresThePlayersHeight) {
  // The shown height depends on sex, model and height together: a boy of height 1 measures 170.0
  // on model 0 and 153.0, nine tenths of that, on model 2.
  const struct {
    int sex, model;
    float height;
    bool english;
    const char* says;
  } cases[] = {
      {1, 0, 1, true, "My height is\n170.0cm"},
      {0, 1, 1.1f, true, "My height is\n165.1cm"},
      {0, 3, 1, false, "身高142.2cm"},
      {1, 2, 1, false, "身高153.0cm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    freshWorld();
    Main::English = c.english;
    p->sex = c.sex;
    p->model = c.model;
    p->height = c.height;
    standAt(p->nurse2.get());
    EXPECT_TRUE(lineWithA());
    EXPECT_EQ(balloon(), c.says);
    EXPECT_TRUE(sameRotation(p->transform().rotation(), p->nurse2->transform().rotation())) << "stands on the gauge";
  }
}

TEST_F(PlacesInReach, TheMissionRewardIsOfferedOnlyWithThePrincipalAtTheDesk) {
  Character& principal = spawnAs(*main, people::principal, kind::principal);
  step();
  ASSERT_TRUE(p->principalDesk);
  const Vec3 desk = p->principalDesk->transform().position();
  standAt(p->principalDesk.get(), Vec3(1.1f, 0, 0));

  // The player stands 1.1 m from the desk on the same side, so the principal is 3.9 m from it
  // here, and the desk gives no prompt although the player is in reach.
  principal.transform().setPosition(desk + Vec3(5, 0, 0));
  p->preAction1.clear();
  EXPECT_FALSE(line()) << "the principal away: the later places are looked at";
  EXPECT_EQ(p->preAction1, "");

  principal.transform().setPosition(p->transform().position() + Vec3(0, 0, 1.4f));
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)领取任务奖励");
  // The entries are zeroed first, so the one set to 1 is the single reward to collect; paying
  // moves it on to 2.
  main->mis1.locked.assign(main->mis1.locked.size(), 0);
  main->mis1.locked[0] = 1;  // the first mission achieved, not yet paid
  EXPECT_TRUE(lineWithA());
  EXPECT_EQ(main->mis1.locked[0], 2) << "paid";
}

TEST_F(PlacesInReach, TheCostumeRackTurnsThePlayerIntoTheNextCostume) {
  p->sex = 1;
  p->cosNo = 0;
  standAt(p->dress.get());
  EXPECT_TRUE(lineWithA());
  EXPECT_EQ(p->cosNo, 1);
  EXPECT_TRUE(p->anim->applyRootMotion);
  EXPECT_TRUE(played(main->se22));
  // The animator takes up the move when the world steps, and a blend may still be running then, so
  // the move counts as the current or as the next state.
  step();
  EXPECT_TRUE(p->anim->stateIs("Roll") || p->anim->nextStateName() == "Roll");
}

TEST_F(PlacesInReach, ALaterPlaceReplacesTheCostumeRacksPrompt) {
  standAt(p->dress.get());
  // The ball lies within reach of the spot at the rack. Without A the rack answers false, the
  // search goes on, and the ball writes its prompt over the rack's in the same preAction1.
  p->ball->transform().setPosition(p->transform().position() + Vec3(0, 0, 0.3f));
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)踢球");
}

TEST_F(PlacesInReach, ABallIsKickedOrPunchedAMomentAfterA) {
  const struct {
    // A pointer to member names the ball without binding it to a world, so it can be applied to
    // the new player after freshWorld.
    engine::Ref<engine::SceneObject> Character::*ball;
    const char* move;
  } cases[] = {{&Character::ball2, "Punch"}, {&Character::ball3, "Kick2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    freshWorld();
    engine::SceneObject& ball = *(p->*c.ball);
    standAt(&ball, Vec3(0, 0, -0.5f));
    p->isCrouch = true;
    EXPECT_TRUE(lineWithA());
    EXPECT_FALSE(p->isCrouch);
    step();
    EXPECT_TRUE(p->anim->stateIs(c.move) || p->anim->nextStateName() == c.move);
    const Vec3 before = ball.transform().position();
    world->step(15);
    EXPECT_GT(engine::distance(ball.transform().position(), before), 0.05f) << "struck after 0.4 s";
  }
}

TEST_F(PlacesInReach, TheBusTakesThePlayerAndWhomItDrags) {
  Character* dragged = spawn(kind::student);
  step();
  p->isDrag = dragged->no;
  standAt(wayPoint(30));
  EXPECT_TRUE(lineWithA());
  engine::SceneObject* seat = world->find("/bus/seat");
  ASSERT_TRUE(seat);
  EXPECT_TRUE(p->isBus);
  EXPECT_EQ(p->busName, "bus");
  // As children of the seat both travel with the bus; the zero local position puts the player
  // exactly on it.
  EXPECT_EQ(p->transform().parent(), &seat->transform());
  EXPECT_EQ(p->transform().localPosition(), Vec3(0));
  EXPECT_EQ(dragged->transform().parent(), &seat->transform());
}

// Starts each test with the player at the counter. The tests add what decides the line there: the
// clerk near or away, a dead zombie being dragged or a gun in the hand. With nothing to trade, the
// line goes on to the vehicles.
class ShopCounter : public PlacesInReach {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlacesInReach::makeWorld());
    ASSERT_TRUE(p->shop);
    standAt(p->shop.get());
  }
  Character& clerkAtTheCounter() {
    Character& clerk = spawnAs(*main, people::clerk, kind::clerk);
    step();
    clerk.transform().setPosition(p->shop->transform().position() + Vec3(0, 0, 1.5f));
    Main::shopperNo = clerk.no;
    return clerk;
  }
  // A dead zombie of that kind dragged by the player.
  Character& draggedZombie(int kind) {
    Character& z = *spawn(kind);
    step();
    z.isDead = true;
    p->isDrag = z.no;
    return z;
  }
};

// The zombie girl fetches $2 and any other zombie $1, in either language.
TEST_F(ShopCounter, ASoldZombiePaysByItsKindInEitherLanguage) {
  // Money counts in hundredths of the shown dollars, so +$2 is a gain of 200.
  const struct {
    int kind;
    bool english;
    const char *prompt, *thanks, *shown;
    int gain;
  } cases[] = {
      {kind::zombieGirl, true, "(A)sell zombie(+$2)", "谢谢你", "+$2", 200},
      {kind::zombieMan, true, "(A)sell zombie(+$1)", "谢谢你", "+$1", 100},
      {kind::zombieGirl, false, "(A)卖僵尸(+$2)", "谢谢\n我买了", "+$2", 200},
      {kind::zombieMan, false, "(A)卖僵尸(+$1)", "谢谢\n我买了", "+$1", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    freshWorld();
    Main::English = c.english;
    Character& clerk = clerkAtTheCounter();
    // The number is kept and not a reference: the sale takes the body out of the scene, and the
    // check afterwards looks it up by number.
    const int zombie = draggedZombie(c.kind).no;
    p->money = 0;
    EXPECT_TRUE(line());
    EXPECT_EQ(p->preAction1, c.prompt);
    EXPECT_EQ(p->money, 0) << "nothing without A";

    EXPECT_TRUE(lineWithA());
    EXPECT_EQ(p->money, c.gain);
    EXPECT_EQ(balloonOf(clerk), c.thanks);
    EXPECT_EQ(pointTexts(), c.shown);
    EXPECT_TRUE(played(main->se11));
    EXPECT_EQ(p->isDrag, -1);
    EXPECT_FALSE(Main::objectAt(zombie)) << "the body leaves the scene";
    step();
    EXPECT_TRUE(clerk.anim->stateIs("Greet") || clerk.anim->nextStateName() == "Greet");
  }
}

TEST_F(ShopCounter, WithoutTheClerkNothingIsSoldOrBought) {
  const struct {
    bool zombie, english;
    const char* prompt;
  } cases[] = {
      {true, true, "你买不到\n，因为没有店员"},
      {true, false, "没有店员\n买不到"},
      {false, true, "bullets:You can't buy\nbecause no clerk"},
      {false, false, "子弹:没有店员\n所以买不到。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    freshWorld();
    Main::English = c.english;
    Character& clerk = clerkAtTheCounter();
    clerk.transform().setPosition(p->shop->transform().position() + Vec3(0, 0, 2.5f));  // away from the counter
    if (c.zombie) draggedZombie(kind::zombieGirl);
    else
      holdGun("Pistol", 12, 12, 0);
    // Twice the price of the bullets, so a lack of money cannot be what stops the purchase.
    p->money = 1000;
    EXPECT_TRUE(lineWithA());
    EXPECT_EQ(p->preAction1, c.prompt);
    EXPECT_EQ(p->money, 1000);
  }
}

TEST_F(ShopCounter, BulletsCostFiveHundred) {
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english);
    freshWorld();
    Main::English = english;
    Character& clerk = clerkAtTheCounter();
    clerk.money = 0;
    // The magazines are counted twice, on the player and on the gun. Both start at 1, and one
    // purchase must raise both to 2.
    weapon& gun = holdGun("Pistol", 12, 12, 1);
    p->magazine = 1;
    // 499 is one short of the price and 500 meets it exactly, so the comparison must let equal
    // money through.
    p->money = 499;
    EXPECT_TRUE(line());
    EXPECT_EQ(p->preAction1, english ? "bullets:Not enough money($5)" : "子弹:带的钱不够(500)");

    p->money = 500;
    EXPECT_TRUE(line());
    EXPECT_EQ(p->preAction1, english ? "(A)Buy bullets($5)" : "(A)买子弹(500)");
    EXPECT_TRUE(lineWithA());
    EXPECT_EQ(p->money, 0);
    EXPECT_EQ(clerk.money, 500);
    EXPECT_EQ(p->magazine, 2);
    EXPECT_EQ(gun.magazine, 2);
    EXPECT_EQ(pointTexts(), english ? "-$5" : "-500");
  }
}

TEST_F(ShopCounter, WithNothingToSellOrBuyTheVehiclesAreLookedAt) {
  clerkAtTheCounter();
  Main::English = true;
  // The player neither drags a zombie nor holds a gun, so the clerk at the counter does not end
  // the search, and the scooter 0.5 m away gets the prompt.
  engine::SceneObject& scooter = *p->mobiles.at(vehicle::scooter);
  scooter.transform().setPosition(p->transform().position() + Vec3(0.5f, 0, 0));
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)Ride Vespa");
}

TEST_F(PlacesInReach, OfTwoFreeVehiclesTheLowerNumberIsOffered) {
  Main::English = true;
  // Both stand at the same spot, so distance cannot decide between them and the number does. Later
  // the entry in main->mobiles marks the car as taken, and the motorbike is offered from the same
  // place.
  for (const int v : {vehicle::car, vehicle::motorbike})
    p->mobiles.at(v)->transform().setPosition(p->transform().position() + Vec3(1, 0, 0));
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)Ride Car");
  main->mobiles[vehicle::car] = 60;  // someone else drives it
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)Ride Bike");
}

TEST_F(PlacesInReach, ReloadingFillsTheGunFromASpareMagazine) {
  // The gun is empty and has one spare magazine: A fills it to maxBullets, 30, sets the player's
  // reload to the same 30 and takes the magazine off both counts. This prompt goes to preAction2,
  // not preAction1.
  weapon& gun = holdGun("UZI", 30, 0, 1);
  p->reload = 0;
  p->magazine = 1;
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction2, "(A)再装填弹药");
  EXPECT_EQ(gun.bullets, 0) << "nothing without A";
  EXPECT_TRUE(lineWithA());
  EXPECT_EQ(p->reload, 30);
  EXPECT_EQ(gun.bullets, 30);
  EXPECT_EQ(p->magazine, 0);
  EXPECT_EQ(gun.magazine, 0);
  EXPECT_EQ(pointTexts(), "换弹");
  EXPECT_TRUE(played(main->se9));
}

TEST_F(PlacesInReach, AGunWithoutASpareMagazineIsNotReloaded) {
  // The two counts disagree here, 0 on the gun and 1 on the player, and the gun's count decides
  // that nothing is loaded.
  weapon& gun = holdGun("UZI", 30, 0, 0);
  p->reload = 0;
  p->magazine = 1;
  EXPECT_TRUE(lineWithA()) << "the prompt still shows";
  EXPECT_EQ(p->reload, 0);
  EXPECT_EQ(p->magazine, 1);
  EXPECT_EQ(gun.bullets, 0);
}

TEST_F(PlacesInReach, InThePhotoBoothThoseNearStrikeAPose) {
  main->inPrecra = true;
  Main::English = true;
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction2, "(A)capture (B)pose (R)cap+SNS");

  Character* near = spawn(kind::student);
  Character* far = spawn(kind::student);
  Character* fleeing = spawn(kind::student);
  step();
  near->transform().setPosition(p->transform().position() + Vec3(2, 0, 0));
  far->transform().setPosition(p->transform().position() + Vec3(3.5f, 0, 0));
  fleeing->transform().setPosition(p->transform().position() + Vec3(0, 0, 2));
  fleeing->state = st::escape;
  // Zeroed first, so that a value from 2 to 7 must come from this B click. The one 2 m away gets
  // it, 3.5 m is too far, and the fleeing one, also at 2 m, is left out by its state.
  for (Character* c : {p, near, far, fleeing}) c->timer4 = 0;
  const engine::Quat facing = p->transform().rotation();
  main->_joypadB->onClicked = true;
  EXPECT_TRUE(line());
  for (Character* c : {p, near}) {
    EXPECT_GE(c->timer4, 2) << c->no;
    EXPECT_LE(c->timer4, 7) << c->no;
    EXPECT_TRUE(c->isPoseDanceAnime) << c->no;
  }
  EXPECT_TRUE(sameRotation(near->transform().rotation(), engine::euler(0, 180, 0))) << "turned to the camera";
  EXPECT_TRUE(sameRotation(p->transform().rotation(), facing)) << "the player is not turned";
  EXPECT_EQ(far->timer4, 0);
  EXPECT_EQ(fleeing->timer4, 0);

  main->_joypadB->onClicked = false;
  EXPECT_TRUE(lineWithA());
  EXPECT_TRUE(played(main->se38));
}

// Through the whole action step: A at the scales in the play screen.
TEST_F(PlacesInReach, TheActionStepWeighsThePlayerOnA) {
  Main::English = true;
  p->sex = 1;
  p->model = 0;
  p->height = 1;
  standAt(p->nurse3.get());
  step();
  EXPECT_EQ(p->preAction1, "(A)Mesure Weight");
  main->_joypadA->onClicked = true;
  step();
  EXPECT_EQ(balloon(), "My weight is\n62.0kg");
}

// Every place the line looks up is in the scene.
TEST_F(PlacesInReach, ThePlacesAreInTheScene) {
  // Looks at the pointers directly, so that a null place is reported here by its name.
  for (const auto& [what, place] :
       {std::pair{"lift", main->liftStart.get()}, std::pair{"scales", p->nurse3.get()},
        std::pair{"gauge", p->nurse2.get()}, std::pair{"desk", p->principalDesk.get()},
        std::pair{"rack", p->dress.get()}, std::pair{"ball", p->ball.get()}, std::pair{"ball2", p->ball2.get()},
        std::pair{"ball3", p->ball3.get()}, std::pair{"town stop", wayPoint(29)}, std::pair{"sea stop", wayPoint(30)},
        std::pair{"counter", p->shop.get()}, std::pair{"bus seat", world->find("/bus/seat")}})
    EXPECT_TRUE(place) << what;
}

}  // namespace
}  // namespace test
