// Letting go of whoever the player holds: getting off a person sat astride, dropping or throwing a
// dead body, putting down a person dragged by a limb, and a person or a pet carried in the arms.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/animal.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Tries out the player's letting-go prompts by writing a hold field such as isStraddle, isDrag,
// isDrag2 or isDakko, then running one prompt line directly. A call without pads shows the prompt
// and must leave the hold alone; a call with A or L must end it, and -1 in the field means nobody
// is held. The held student c stands half a metre in front of the player p, and both are set up
// anew in makeWorld. Holds that need more than a number go through the real grab, so the tests
// start from the state the game itself leaves.
class DroppingPersons : public PlayerWorld {
 protected:
  // The student is placed after the two frames, so nothing those frames do to its position counts.
  // If the base world fails to build, the assert leaves before p is touched.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    p->distCamera = 0;
    Main::English = false;
    c = spawn(kind::student);
    step(2);
    c->transform().setPosition(p->transform().position() + p->transform().forward() * 0.5f);
  }
  // English is a static that outlives the world, so a test that switched it on would otherwise
  // hand English prompts to the next one.
  void dropWorld() override {
    Main::English = false;
    PlayerWorld::dropWorld();
  }

  // The result is that of dropCarriedLine itself: true when it took the step, false when the rest
  // of the prompts may follow. The recorded plays are cleared first, so clicked() answers for this
  // one call.
  bool dropLine(std::initializer_list<Pad> pads = {}) {
    engine::Audio::clearPlays();
    p->distCamera = 0;  // the camera follows the player: its sounds are heard
    return withClicks(*main, pads, [&] { return p->dropCarriedLine(frame); });
  }
  // The lambda's true only satisfies withClicks and says nothing about dragDropLine, so these
  // tests judge by the fields and the prompt.
  void deadBodyLine(std::initializer_list<Pad> pads = {}) {
    engine::Audio::clearPlays();
    p->distCamera = 0;  // the camera follows the player: its sounds are heard
    withClicks(*main, pads, [&] {
      p->dragDropLine(frame);
      return true;
    });
  }
  void getOffLine(std::initializer_list<Pad> pads = {}) {
    engine::Audio::clearPlays();
    p->distCamera = 0;  // the camera follows the player: its sounds are heard
    withClicks(*main, pads, [&] {
      p->getOffAstrideLine(frame);
      return true;
    });
  }
  // Direct calls do not clear this text beforehand, so it may still be that of an earlier call.
  // Tests that call twice switch the language in between to see that the prompt was written again.
  std::string prompt() const { return p->preAction2; }
  // Looks only at plays since the last helper call cleared the list.
  bool clicked() const {
    for (const auto& play : engine::Audio::plays())
      if (play.clip == main->se22) return true;
    return false;
  }
  // The person in the arms as the carry puts it there, a metre and a half up.
  void carried() {
    // The player is lifted, not the student. The student is then placed level with the raised
    // player, which gives the falling test its drop height of more than a metre.
    p->transform().setPosition(p->transform().position() + Vec3(0, 1.5f, 0));
    // R on a person in reach picks it up. A failed assert leaves only this helper, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(withClicks(*main, {&Main::_joypadR}, [&] {
      // A frame of its own, filled by hand with the student as the nearest person; the shared
      // frame stays as it is for the drop that follows.
      ActionFrame f;
      f.nearestNo = c->no;
      f.noNearest = false;
      f.nearestDistance = 0.5f;
      c->transform().setPosition(p->transform().position() + p->transform().forward() * 0.5f);
      return p->personInReachLine(f);
    }));
    ASSERT_EQ(p->isDakko, c->no);
  }
  // The action step as the player's frame runs it, on prompt lines cleared as the frame clears them.
  void wholeStep() {
    p->showActionText1("");
    p->showActionText2("");
    p->Player2();
  }
  // Takes the first animal in the scene, or null when there is none, which the caller must check.
  animal* aPet() {
    for (const auto& o : world->scene.objects())
      if (auto* a = o->getComponent<animal>()) return a;
    return nullptr;
  }

  Character* p = nullptr;
  Character* c = nullptr;
  ActionFrame frame;
};

TEST_F(DroppingPersons, NothingHeldNothingOffered) { EXPECT_FALSE(dropLine()); }

// In the whole step: astride, getting off stands for the talk prompt; with a dead body dragged, its
// line stands for putting down what the arms hold.
TEST_F(DroppingPersons, TheLettingGoLinesTakeThePlaceOfWhatFollows) {
  Character& other = *spawn(kind::student);
  step(2);
  // The second student takes the place in front of the player and c goes 20 m away, so the talk
  // prompt has one clear candidate. Being astride c depends on its number alone, not on the
  // distance.
  other.transform().setPosition(p->transform().position() + p->transform().forward() * 0.5f);
  c->transform().setPosition(p->transform().position() + Vec3(20, 0, 0));
  p->isStraddle = c->no;
  p->lookableNearestNo = other.no;
  wholeStep();
  EXPECT_EQ(prompt(), "(A)下马");
  EXPECT_EQ(p->preAction1.find("跟着我"), std::string::npos) << p->preAction1;

  // Two holds at once: c in the arms and a dead body dragged. Both lines write to the same prompt,
  // so the text tells which of them won.
  p->isStraddle = -1;
  p->isDakko = c->no;
  p->isDrag = other.no;
  other.isDead = true;
  wholeStep();
  EXPECT_EQ(prompt(), "尸体 (A)放下 (L)扔掉");
}

TEST_F(DroppingPersons, GettingOffLeavesTheMountWhereItIs) {
  // With the mount in this state, A on the person in reach climbs astride instead of doing
  // something else.
  c->_stateInfo = "CrouchIdle";
  ASSERT_TRUE(withClicks(*main, {&Main::_joypadA}, [&] {
    ActionFrame f;
    f.nearestNo = c->no;
    f.noNearest = false;
    f.nearestDistance = 0.5f;
    return p->personInReachLine(f);
  }));
  ASSERT_EQ(p->isStraddle, c->no);
  // Taken after the climb, so the last check measures only what getting off does to the mount.
  const Vec3 where = c->transform().position();

  getOffLine();
  EXPECT_EQ(prompt(), "(A)下马");
  EXPECT_EQ(p->isStraddle, c->no);
  Main::English = true;
  getOffLine({&Main::_joypadA});
  EXPECT_EQ(prompt(), "(A)Get off");
  EXPECT_TRUE(clicked());
  EXPECT_EQ(p->isStraddle, -1);
  // The mount must leave the player's hierarchy and still keep its world position, here to within
  // a millimetre.
  EXPECT_FALSE(c->transform().parent());
  EXPECT_FALSE(c->wait);
  EXPECT_FALSE(p->anim->getBool("SitDown"));
  EXPECT_LT(engine::distance(c->transform().position(), where), 1e-3f);
}

TEST_F(DroppingPersons, TheDeadBodyIsDroppedUnlessTheSwingIsOnAndThrownWithL) {
  c->isDead = true;
  p->isDrag = c->no;
  // Crouch is set so that the drop can be seen to clear it.
  p->isCrouch = true;
  p->_stateInfo = "Swing3";
  deadBodyLine({&Main::_joypadA});
  EXPECT_EQ(prompt(), "尸体 (A)放下 (L)扔掉");
  EXPECT_EQ(p->isDrag, c->no) << "no drop during the swing";
  EXPECT_FALSE(clicked());

  // Any change out of the swing frees A again; the same click that was ignored above now drops the
  // body.
  p->_stateInfo = "idle";
  Main::English = true;
  deadBodyLine({&Main::_joypadA});
  EXPECT_EQ(prompt(), "deadbody (A)Drop (L)Throw");
  EXPECT_TRUE(clicked());
  EXPECT_EQ(p->isDrag, -1);
  EXPECT_FALSE(p->isCrouch);

  // Held again by hand, since the drop set the field to -1. A is blocked in the swing, so with
  // both pads down the click and the release can only come from L.
  p->isDrag = c->no;
  p->_stateInfo = "Swing3";
  deadBodyLine({&Main::_joypadA, &Main::_joypadL});
  EXPECT_TRUE(clicked());
  // A throw lets go some frames later, unlike the drop, which is checked straight after the call.
  step(30);
  EXPECT_EQ(p->isDrag, -1) << "thrown";
}

// A limb hold is kept in isDrag2 and a dead body hold in isDrag. Once the person is dead, the line
// for the first offers the choices of the second.
TEST_F(DroppingPersons, ALimbDraggedPersonWhoDiedIsTheDeadBodyLine) {
  p->isDrag2 = c->no;
  c->isDead = true;
  EXPECT_TRUE(dropLine());
  EXPECT_EQ(prompt(), "尸体 (A)放下 (L)扔掉");
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_EQ(p->isDrag2, -1);

  // Thrown, it goes the way of a dragged dead body.
  p->isDrag2 = c->no;
  EXPECT_TRUE(dropLine({&Main::_joypadL}));
  EXPECT_EQ(p->isDrag2, -1);
  // The number moves from isDrag2 to isDrag and stays there until the throw lets go.
  EXPECT_EQ(p->isDrag, c->no);
  step(30);
  EXPECT_EQ(p->isDrag, -1);
}

TEST_F(DroppingPersons, ALimbDraggedLivingPersonIsPutDownWithItsHeight) {
  p->isDrag2 = c->no;
  // Lifted by 0.8 m, so a drop height taken from the ground would not match the one expected
  // below.
  c->transform().setPosition(c->transform().position() + Vec3(0, 0.8f, 0));
  EXPECT_TRUE(dropLine());
  EXPECT_EQ(prompt(), "(A)放下");
  EXPECT_EQ(p->isDrag2, c->no);
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_TRUE(clicked());
  EXPECT_EQ(p->isDrag2, -1);
  EXPECT_FLOAT_EQ(c->dropPositionY, c->transform().position().y);
}

TEST_F(DroppingPersons, OnTheGroundTheCarriedPersonIsFreeAgain) {
  ASSERT_NO_FATAL_FAILURE(carried());
  // Written by hand while the player is still lifted: the flag decides how the person is put down,
  // not the actual height.
  p->isGround = true;
  EXPECT_TRUE(dropLine());
  EXPECT_EQ(prompt(), "(A)放下");
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_TRUE(clicked());
  EXPECT_EQ(p->isDakko, -1);
  EXPECT_FALSE(c->transform().parent());
  EXPECT_FALSE(c->freeze);
  EXPECT_EQ(c->state, st::freetime);
}

TEST_F(DroppingPersons, InTheAirTheCarriedPersonFallsAsARagdollFromItsHeight) {
  ASSERT_NO_FATAL_FAILURE(carried());
  p->isGround = false;
  // Saved after the pickup, because the pickup may set a state of its own.
  const int stateBefore = c->state;
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_EQ(p->isDakko, -1);
  EXPECT_FALSE(c->transform().parent());
  EXPECT_FALSE(c->isNoRagDoll);
  // Above 1 because carried() lifted both by 1.5 m; the next check ties the value to the person's
  // position at the release.
  EXPECT_GT(c->dropPositionY, 1);
  EXPECT_FLOAT_EQ(c->dropPositionY, c->transform().position().y);
  EXPECT_EQ(c->state, stateBefore) << "no new goal while it falls";
}

TEST_F(DroppingPersons, OnTheBusTheCarriedPersonRidesOnAndThenGoesFree) {
  ASSERT_NO_FATAL_FAILURE(carried());
  ASSERT_TRUE(main->bus);
  p->isBus = true;
  p->busName = "bus";
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_EQ(p->isDakko, -1);
  EXPECT_EQ(c->transform().parent(), &main->bus->transform());
  // Measured in the bus's own space, so the limits hold wherever the bus stands: up to 1.2 to
  // either side, up to 5 to front or back, and 0.28 up for the floor.
  const Vec3 at = c->transform().localPosition();
  EXPECT_LE(std::abs(at.x), 1.2f);
  EXPECT_LE(std::abs(at.z), 5.0f);
  EXPECT_FLOAT_EQ(at.y, 0.28f);
  EXPECT_TRUE(c->isBus);
  EXPECT_FALSE(c->freeze);
  // The same limits are stored on the person for the ride, so they must agree with the position it
  // was given.
  EXPECT_FLOAT_EQ(c->rideRangeX, 1.2f);
  EXPECT_FLOAT_EQ(c->rideRangeZ, 5);
  EXPECT_FLOAT_EQ(c->rideFloorY, 0.28f);
  // On the bus free time is only queued behind the ride, whereas a person put down on the ground
  // gets it at once.
  EXPECT_EQ(c->state, st::mobile);
  EXPECT_EQ(c->nextState, st::freetime);
}

TEST_F(DroppingPersons, APetIsPutDownAndTheArmsTakeAPersonAfterIt) {
  animal* pet = aPet();
  ASSERT_TRUE(pet);
  // The pet starts the carry from its own side, and isDakko then holds a marker instead of a
  // person's number.
  pet->carry(p->no);
  ASSERT_EQ(p->isDakko, people::carriedPet);
  EXPECT_TRUE(dropLine());
  EXPECT_EQ(prompt(), "(A)放下");
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_EQ(p->isDakko, -1);
  EXPECT_FALSE(pet->transform().parent());
  EXPECT_FALSE(p->dakkoAnimal) << "the pet record goes with the pet";

  // A pet record left behind could make the arms seem to hold the pet still, so a person is picked
  // up straight after.
  ASSERT_NO_FATAL_FAILURE(carried());
  EXPECT_TRUE(c->isCarriedByPlayer());
}

TEST_F(DroppingPersons, ArmsHoldingNobodyKnownAreEmptiedWithALogLine) {
  p->isDakko = people::carriedPet;  // no pet recorded, and nobody has that number
  // The prompt goes by isDakko alone; whether anybody has that number matters only once A is
  // pressed.
  EXPECT_TRUE(dropLine());
  EXPECT_EQ(prompt(), "(A)放下");
  EXPECT_TRUE(dropLine({&Main::_joypadA}));
  EXPECT_EQ(p->isDakko, -1);
  EXPECT_TRUE(engine::log::contains("nobody carried"));
  EXPECT_FALSE(dropLine()) << "the rest of the list is offered again";
}

}  // namespace
}  // namespace test
