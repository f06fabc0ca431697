// The player's situations past the general pick-up: pets, the claw machines, the pumpkin cure, dead
// bodies close by, the rubbish box, the basement hatches, the gravel pile and a classmate's pistol.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/animal.h"
#include "game/world/craw_trigger.h"
#include "game/world/point.h"
#include "game/world/suna.h"
#include "game/world/syringe.h"
#include "game/world/weapon.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

constexpr int kStrokeFrames = 31;  // the shovel's second, and the frame it ends in

// Each test calls the player's petsAndBodiesLine directly. What the player stands in, holds or
// reaches is written into the player's fields by hand, and the nearest person is passed through a
// new ActionFrame per call. The return value tells whether the line used up the step: true ends
// it, false lets what follows go on, even when a prompt was written.
class PetsAndBodies : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    p->distCamera = 0;  // the camera follows the player: its sounds and floating texts are heard and seen
    Main::English = false;
    Main::isZombie = false;
  }
  // Both flags are static and would carry over into the next test's world.
  void dropWorld() override {
    Main::English = false;
    Main::isZombie = false;
    PlayerWorld::dropWorld();
  }

  // The line once, with those pads clicked, the nearest person as given (-1 none).
  bool line(std::initializer_list<Pad> pads = {}, int nearest = -1, float distance = 0) {
    ActionFrame f;
    // Without a person the frame keeps its defaults, which must therefore mean that nobody is
    // near.
    if (nearest >= 0) {
      f.nearestNo = nearest;
      f.noNearest = false;
      f.nearestDistance = distance;
    }
    // Emptied first, so an empty prompt after the call means that the line wrote nothing, not that
    // an old text was left alone.
    p->preAction1.clear();
    p->distCamera = 0;  // the frames between may have moved the camera off
    return withClicks(*main, pads, [&] { return p->petsAndBodiesLine(f); });
  }
  bool nearTo(const Character& c, std::initializer_list<Pad> pads = {}, float distance = 0.5f) {
    return line(pads, c.no, distance);
  }

  engine::SceneObject* held(const std::string& name) {
    auto item = world->scene.create(name, p->transform().position());
    p->holdItem = item;
    // Any number but -1 would do to mark the hand as full; the tests look for -1 once the item is
    // used up.
    p->isItemHave = 7;
    return item.get();
  }
  // A started student made of that kind, beside the player.
  Character& person(int kind, Vec3 off = Vec3(0.5f, 0, 0)) {
    // The kind is changed after the person has started, so the body is built as a student's
    // whatever kind is asked for. The two frames run the whole world, so a test that depends on
    // exact state should set it after this call.
    Character* c = spawn(kind::student);
    step(2);
    c->type = kind;
    c->transform().setPosition(p->transform().position() + off);
    return *c;
  }
  Character& deadBody(int kind) {
    Character& c = person(kind);
    c.isDead = true;
    // With no o2 left, dragging the body leaves no blood. The test of the pools sets its own
    // value.
    c.o2 = 0;
    return c;
  }
  void standIn(const char* path) {
    engine::SceneObject* trigger = world->find(path);
    // A failed ASSERT leaves this helper, not the test that called it, and the player's trigger
    // then stays as it was.
    ASSERT_TRUE(trigger) << path;
    p->triggerItemObj = trigger;
  }
  static std::string balloonOf(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }

  Character* p = nullptr;
};

// ---- Pets ----

class PetsInReach : public PetsAndBodies {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PetsAndBodies::makeWorld());
    engine::SceneObject* ob = world->find("/animal");
    ASSERT_TRUE(ob);
    pet = ob->getComponent<animal>();
    ASSERT_TRUE(pet);
    // The pet is offered through two fields: the trigger the player stands in and the animal's
    // record. Both are needed, as the test without the record shows.
    p->triggerItemObj = ob;
    p->animal = pet;
  }
  animal* pet = nullptr;
};

TEST_F(PetsInReach, ThePromptTellsWhetherThePetFollows) {
  const struct {
    bool follows, english;
    const char* prompt;
  } cases[] = {
      {false, false, "(A)抱起 (B)跟我来"},
      {false, true, "(A)carry (B)follow me"},
      {true, false, "(A)抱起 (B)再见"},
      {true, true, "(A)carry (B)ByeBye"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    Main::English = c.english;
    // A pet follows when its goalNo is the player's number; -1 means that it goes after nobody.
    pet->goalNo = c.follows ? p->no : -1;
    EXPECT_TRUE(line());
    EXPECT_EQ(p->preAction1, c.prompt);
  }
}

TEST_F(PetsInReach, BCallsThePetAndSendsItAwayInChineseWhateverTheLanguage) {
  Main::English = true;
  // Lowered before each press, so that finding it raised proves the press gave the pet a new goal.
  pet->isGoal = false;
  EXPECT_TRUE(line({&Main::_joypadB}));
  EXPECT_EQ(pet->goalNo, p->no);
  EXPECT_TRUE(pet->isGoal);
  EXPECT_EQ(balloonOf(*p), "Follow me");
  EXPECT_NE(p->isDakko, people::carriedPet) << "B alone does not carry";

  pet->isGoal = false;
  // The first press left goalNo at the player's number, so the same button now sends the pet away
  // and sets -1. A goes down in the same call and is ignored, because B is looked at first.
  EXPECT_TRUE(line({&Main::_joypadB, &Main::_joypadA}));
  EXPECT_EQ(pet->goalNo, -1);
  EXPECT_TRUE(pet->isGoal);
  EXPECT_EQ(balloonOf(*p), "再见");
  EXPECT_NE(p->isDakko, people::carriedPet) << "B was pressed: A is not looked at";
}

TEST_F(PetsInReach, ATakesThePetInTheArmsAndNoOtherPetIsOfferedMeanwhile) {
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_EQ(p->isDakko, people::carriedPet);
  EXPECT_EQ(p->dakkoAnimal.get(), pet);
  EXPECT_TRUE(pet->wait);

  // A second pet takes over both fields while isDakko still says that a pet is carried. The line
  // then returns false without a prompt, and the first pet stays in the arms.
  engine::SceneObject* other = world->scene.create("animal", p->transform().position()).get();
  p->animal = other->addComponent<animal>();
  p->triggerItemObj = other;
  EXPECT_FALSE(line({&Main::_joypadA}));
  EXPECT_EQ(p->preAction1, "");
  EXPECT_EQ(p->dakkoAnimal.get(), pet);
}

TEST_F(PetsInReach, ACarriedPersonLeavesThePetOnOffer) {
  // A person's number is not people::carriedPet, and only that value withholds the offer.
  p->isDakko = 5;
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)抱起 (B)跟我来");
}

TEST_F(PetsInReach, APetTriggerWithoutItsRecordOffersNothing) {
  p->animal = nullptr;
  EXPECT_FALSE(line({&Main::_joypadA}));
  EXPECT_EQ(p->preAction1, "");
  EXPECT_EQ(p->isDakko, -1);
}

// ---- Claw machines ----

class ClawMachines : public PetsAndBodies {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PetsAndBodies::makeWorld());
    // Three machines leave number 1 for the tests and number 0 as a bystander that must not start.
    ASSERT_EQ(main->craw.size(), 3u);
    use(1);
  }
  // The director's list and kMachines have to be in the same order, since the index picks the
  // record from one and the object in reach from the other. A machine is found through
  // pickupItemObj, not through the trigger used for pets and places.
  void use(size_t i) {
    machine = main->craw[i].get();
    ASSERT_TRUE(machine);
    p->pickupItemObj = world->find(std::string("/ToyCraws/") + CrawTrigger::kMachines[i]);
    ASSERT_TRUE(p->pickupItemObj);
  }
  CrawTrigger* machine = nullptr;
};

TEST_F(ClawMachines, FiftyPaysForAPlayAndFortyNineDoesNot) {
  // One short of the price: the prompt turns into the refusal and A takes nothing. With exactly 50
  // the play is paid for and the money ends at 0.
  p->money = 49;
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_EQ(p->preAction1, "钱不够(50元)");
  EXPECT_EQ(p->money, 49);
  EXPECT_EQ(machine->crawState, CrawTrigger::kIdle);

  p->money = 50;
  // A call without a pad shows the offer and must not charge for it.
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)↑前进(50元)");
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_EQ(p->money, 0);
  EXPECT_TRUE(played(main->se11));
  EXPECT_EQ(machine->crawState, CrawTrigger::kAway) << "the play starts at once";
  EXPECT_EQ(main->craw[0]->crawState, CrawTrigger::kIdle) << "only the machine in reach plays";
}

TEST_F(ClawMachines, ThePlayersStepsAndTheirPrompts) {
  // Each state listens to one button: B while the claw goes away, A while it goes sideways. The
  // rows with the other button end in the state they began in.
  const struct {
    float state;
    bool english;
    const char* prompt;
    Pad pad;
    float after;
  } cases[] = {
      {CrawTrigger::kAway, false, "(B)→右", &Main::_joypadB, CrawTrigger::kSideways},
      {CrawTrigger::kAway, true, "(B)RIGHT", &Main::_joypadB, CrawTrigger::kSideways},
      {CrawTrigger::kAway, false, "(B)→右", &Main::_joypadA, CrawTrigger::kAway},
      {CrawTrigger::kSideways, false, "(A)↓下降", &Main::_joypadA, CrawTrigger::kLowering},
      {CrawTrigger::kSideways, true, "(A)DOWN", &Main::_joypadA, CrawTrigger::kLowering},
      {CrawTrigger::kSideways, false, "(A)↓下降", &Main::_joypadB, CrawTrigger::kSideways},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    Main::English = c.english;
    // The state is forced before each row, so no row depends on how the one before it ended.
    machine->crawState = c.state;
    EXPECT_TRUE(line({c.pad}));
    EXPECT_EQ(p->preAction1, c.prompt);
    EXPECT_EQ(machine->crawState, c.after);
  }
  Main::English = true;
  machine->crawState = CrawTrigger::kIdle;
  p->money = 100;
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)FORWARD($0.5)");
  p->money = 0;
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "Not enough money($0.5)");
}

TEST_F(ClawMachines, WhileTheMachineWorksOnItsOwnTheStepGoesOn) {
  for (const float state : {CrawTrigger::kLowering, CrawTrigger::kLifting, CrawTrigger::kOpening}) {
    machine->crawState = state;
    // While lowering, lifting or opening the machine takes no orders. The line returns false, so
    // the same pads stay free for whatever comes later in the step.
    EXPECT_FALSE(line({&Main::_joypadA, &Main::_joypadB}));
    EXPECT_EQ(p->preAction1, "");
    EXPECT_EQ(machine->crawState, state);
  }
}

TEST_F(ClawMachines, APaidPlayRunsToItsEndWhateverStopsThePlayersRoutines) {
  p->money = 50;
  line({&Main::_joypadA});
  ASSERT_EQ(machine->crawState, CrawTrigger::kAway);
  // The play must not hang on a routine of the player's: with those stopped and no button pressed,
  // the machine still has to find its way back to idle.
  p->stopAllRoutines();
  // The loop ends as soon as the machine is idle. The limit of 1800 steps keeps a stuck machine
  // from hanging the test and lets the check below fail instead.
  for (int i = 0; i < 30 * 60 && machine->crawState != CrawTrigger::kIdle; ++i) step();
  EXPECT_EQ(machine->crawState, CrawTrigger::kIdle) << "the machine is free for the next play";
}

TEST_F(ClawMachines, AMachineTheDirectorDoesNotKnowOffersNothing) {
  // The object stays in reach but its entry in the list is null. The line must pass it over and
  // leave the money alone.
  main->craw[1] = nullptr;
  p->money = 100;
  EXPECT_FALSE(line({&Main::_joypadA}));
  EXPECT_EQ(p->money, 100);
  EXPECT_EQ(p->preAction1, "");
}

// ---- The pumpkin cure ----

TEST_F(PetsAndBodies, APumpkinTurnsAZombieBackAndTheStepGoesOn) {
  Character& z = person(kind::zombified);
  // Set by hand to show that the cure also sets the person free to move.
  z.freeze = true;
  held("Pumpkin");
  // The prompt is written and the line still returns false: unlike the other offers, the cure does
  // not end the step.
  EXPECT_FALSE(nearTo(z));
  EXPECT_EQ(p->preAction1, "(A)将僵尸恢复成人类");
  EXPECT_TRUE(kind::isZombie(z.type)) << "not without A";

  Main::English = true;
  EXPECT_FALSE(nearTo(z, {&Main::_joypadA}));
  EXPECT_TRUE(kind::isHuman(z.type));
  EXPECT_FALSE(z.freeze);
  EXPECT_EQ(p->holdItem.get(), nullptr);
  EXPECT_EQ(p->isItemHave, -1);
}

TEST_F(PetsAndBodies, TheSamePressActsOnWhatFollowsTheCure) {
  Character& z = person(kind::zombified);
  held("Pumpkin");
  standIn("/FamilyHouses/basement");
  const Vec3 basement = main->main2->wayPoints.at(6)->transform().position();
  // One click does two things. The cure turns the zombie human and lets the step go on; the hatch
  // then sees the same A, writes its prompt over the cure's and moves the player to way point 6.
  EXPECT_TRUE(nearTo(z, {&Main::_joypadA}));
  EXPECT_TRUE(kind::isHuman(z.type));
  EXPECT_EQ(p->preAction1, "(A)去地下室");
  EXPECT_LT(engine::distance(p->transform().position(), basement), 0.01f);
}

TEST_F(PetsAndBodies, ThePumpkinLeavesHumansTheOldManAndTheZombieGirlAlone) {
  held("Pumpkin");
  // The first three rows are kinds that the pumpkin does not change. The last two are a zombie it
  // would cure, but dead in one row and a full metre off in the other.
  const struct {
    int kind;
    bool dead;
    float distance;
  } cases[] = {
      {kind::student, false, 0.5f},  {kind::zombieMan, false, 0.5f}, {kind::zombieGirl, false, 0.5f},
      {kind::zombified, true, 0.5f}, {kind::zombified, false, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Character& z = person(c.kind);
    z.isDead = c.dead;
    // The return value is not checked, because the dead zombie is offered as a body to drag and so
    // gives true.
    line({&Main::_joypadA}, z.no, c.distance);
    EXPECT_NE(p->preAction1, "(A)将僵尸恢复成人类");
    EXPECT_EQ(z.type, c.kind);
    EXPECT_TRUE(p->holdItem);
  }
}

// ---- Dead bodies ----

TEST_F(PetsAndBodies, ADeadBodyIsOfferedByNameOrAsADeadZombie) {
  Character& human = deadBody(kind::student);
  // 1.9 m is still within reach of a body, where the cure stops at 1.0. At 2.0 nothing is offered,
  // as the next test shows.
  EXPECT_TRUE(nearTo(human, {}, 1.9f));
  EXPECT_EQ(p->preAction1, "(A)拖拽 " + p->getName(human.no) + "(尸体)");
  Main::English = true;
  EXPECT_TRUE(nearTo(human, {}, 1.9f));
  EXPECT_EQ(p->preAction1, "(A)Drag " + p->getName(human.no) + "(Dead)");
  EXPECT_EQ(p->lookTarget, human.no) << "the head turns to the body";

  Character& zombie = deadBody(kind::zombified);
  EXPECT_TRUE(nearTo(zombie));
  EXPECT_EQ(p->preAction1, "(A)Drag DeadZombie");
  // With isExit set a dead zombie is no longer nameless and gets the same wording as a human.
  zombie.isExit = true;
  EXPECT_TRUE(nearTo(zombie));
  EXPECT_EQ(p->preAction1, "(A)Drag " + p->getName(zombie.no) + "(Dead)");
}

TEST_F(PetsAndBodies, NoBodyIsOfferedWhileDraggingWithTheCartOrFarOff) {
  Character& body = deadBody(kind::student);
  const struct {
    const char* why;
    int drag, drag2;
    const char* item;
    float distance;
    bool dead;
  } cases[] = {
      {"dragging a body", 9, -1, "", 0.5f, true},
      {"dragging by a limb", -1, 9, "", 0.5f, true},
      {"the cart in the hand", -1, -1, "cart", 0.5f, true},
      {"two metres off", -1, -1, "", 2.0f, true},
      {"alive", -1, -1, "", 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Both ways of dragging and the hand are set anew for each row, so that a single reason stands
    // against the offer.
    p->isDrag = c.drag;
    p->isDrag2 = c.drag2;
    p->holdItem = nullptr;
    if (*c.item) held(c.item);
    body.isDead = c.dead;
    EXPECT_FALSE(nearTo(body, {&Main::_joypadA}, c.distance));
    EXPECT_EQ(p->preAction1, "");
    // An unchanged number proves that the press took hold of nothing, also in the rows where the
    // hand was free.
    EXPECT_EQ(p->isDrag, c.drag);
  }
  p->isDrag = -1;
  held("Shovel");
  body.isDead = true;
  EXPECT_TRUE(nearTo(body)) << "any other item leaves the hand free enough";
}

TEST_F(PetsAndBodies, ATakesTheBodyByThePartItsRigHas) {
  // The part depends on the kind. Where several names stand, the body may be taken by any one of
  // them, so the test asks only that the choice is in the set.
  const struct {
    int kind;
    std::set<std::string> parts;
  } cases[] = {
      {kind::vuruzu, {"Knee_L", "Knee_R", "Root_M"}},
      {kind::naoko, {"Knee_L", "Knee_R", "Root_M"}},
      {kind::zombieGirl, {"Knee_L", "Knee_R", "Root_M"}},
      {kind::divaz, {"RightKnee"}},
      {kind::zombieDivaz, {"RightKnee"}},
      {kind::badBoy, {"RightLeg"}},
      {kind::zombieBadBoy, {"RightLeg"}},
      {kind::zombieMan, {"Torso"}},
      {kind::student, {"RightFoot", "Spine", "LeftFoot"}},
      {kind::zombified, {"RightFoot", "Spine", "LeftFoot"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Character& body = deadBody(c.kind);
    // While the last body is still held no other is offered, so the hand is emptied for each kind.
    // The part is cleared too, or an old name could satisfy the check.
    p->isDrag = -1;
    p->isCrouch = false;
    p->dragPart.clear();
    EXPECT_TRUE(nearTo(body, {&Main::_joypadA}));
    EXPECT_EQ(p->isDrag, body.no);
    EXPECT_TRUE(p->isCrouch);
    EXPECT_TRUE(c.parts.count(p->dragPart)) << p->dragPart;
    ASSERT_TRUE(p->anim);
    EXPECT_TRUE(p->anim->getBool("Crouch"));
  }
}

TEST_F(PetsAndBodies, OnlyABodyThatStillBleedsLeavesAPool) {
  // Templates are shared by the whole program, so the name is added only when no one has done so
  // yet.
  if (!engine::Templates::has("Blood"))
    engine::Templates::add("Blood", [](engine::Scene& scene) { return scene.create("Blood"); });
  // Counts the objects whose name begins with Blood and that have no parent, so blood fixed to
  // somebody's body is left out.
  auto pools = [&] {
    int n = 0;
    for (const auto& o : world->scene.objects())
      if (o && !o->transform().parent() && o->name().rfind("Blood", 0) == 0) ++n;
    return n;
  };
  Main::BloodOk = true;
  for (const float o2 : {0.0f, 30.0f}) {
    SCOPED_TRACE(o2);
    Character& body = deadBody(kind::student);
    body.o2 = o2;
    ASSERT_TRUE(body.playerHead);
    p->isDrag = -1;
    // Pools from the round before stay in the world, so the test counts the difference, not the
    // total.
    const int before = pools();
    EXPECT_TRUE(nearTo(body, {&Main::_joypadA}));
    EXPECT_EQ(pools() - before, o2 > 0 ? 1 : 0);
  }
}

TEST_F(PetsAndBodies, TheHeadKeepsTurningToTheSameBodyFrameAfterFrame) {
  Character& body = deadBody(kind::student);
  nearTo(body);
  // Values that a fresh look would reset to zero. They survive a second call for the same body,
  // and turning to another body clears them.
  p->lookWeight = 0.5f;
  p->lookCount = 1;
  nearTo(body);
  EXPECT_EQ(p->lookWeight, 0.5f) << "the look builds up while the prompt stays";
  EXPECT_EQ(p->lookCount, 1);
  Character& other = deadBody(kind::student);
  nearTo(other);
  EXPECT_EQ(p->lookTarget, other.no);
  EXPECT_EQ(p->lookWeight, 0);
  EXPECT_EQ(p->lookCount, 0);
}

class DeadBodyInjection : public PetsAndBodies {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PetsAndBodies::makeWorld());
    body = &deadBody(kind::student);  // its frames come before the syringe is put in the hand
    // The player needs the syringe twice, as the object in the hand and as the record in `syr`;
    // both must mean the same one.
    syringe = held("syringe")->addComponent<Syringe>();
    syringe->empty = false;
    syringe->no = 1;
    p->syr = syringe;
  }
  Character* body = nullptr;
  Syringe* syringe = nullptr;
};

TEST_F(DeadBodyInjection, AFilledSyringeInjectsTheBodyFromBehindItsLeft) {
  Character& body = *this->body;
  Main::English = true;
  EXPECT_TRUE(nearTo(body));
  EXPECT_EQ(p->preAction1, "(X)Injection");
  // The line still returns true, since the injection's prompt stands, but A has no part in it.
  EXPECT_TRUE(nearTo(body, {&Main::_joypadA}));
  EXPECT_EQ(p->isDrag, -1) << "A does not drag while the syringe is offered";

  EXPECT_TRUE(nearTo(body, {&Main::_joypadX}));
  const engine::Transform& me = p->transform();
  // The spot is measured from the body along the player's own axes, read after the press: half a
  // metre back and 0.2 m to the left.
  const Vec3 expected = body.transform().position() - me.forward() * 0.5f - me.right() * 0.2f;
  EXPECT_LT(engine::distance(me.position(), expected), 1e-3f);
  EXPECT_TRUE(syringe->empty) << "the injection has begun";
}

TEST_F(DeadBodyInjection, ASpentSyringeOrTheCarriedBodyIsDraggedInstead) {
  Character& body = *this->body;
  const std::string drag = "(A)拖拽 " + p->getName(body.no) + "(尸体)";
  syringe->empty = true;
  EXPECT_TRUE(nearTo(body));
  EXPECT_EQ(p->preAction1, drag);
  syringe->empty = false;
  // The syringe is full again here, so it is the body's being carried that brings back the drag
  // prompt.
  p->isDakko = body.no;
  EXPECT_TRUE(nearTo(body));
  EXPECT_EQ(p->preAction1, drag);
}

// ---- The places the player stands in ----

TEST_F(PetsAndBodies, TheTrayGoesIntoTheRubbishBox) {
  standIn("/Town/FastFood/trashbox2");
  EXPECT_FALSE(line({&Main::_joypadA})) << "only with a tray";
  Main::English = true;
  // The Ref reads as false once the object is gone. The frame run after the press gives the
  // removal time to happen.
  engine::Ref<engine::SceneObject> tray = held("tray");
  EXPECT_TRUE(line());
  EXPECT_EQ(p->preAction1, "(A)take out the trash");
  EXPECT_TRUE(line({&Main::_joypadA}));
  step();
  EXPECT_FALSE(tray);
  EXPECT_EQ(p->holdItem.get(), nullptr);
  EXPECT_EQ(p->isItemHave, -1);
}

TEST_F(PetsAndBodies, TheHatchesTakeThePlayerDownAndBackUp) {
  const struct {
    const char* hatch;
    const char* chinese;
    const char* english;
    // An index into the director's way points: 6 lies in the basement, 5 in the room above.
    size_t to;
  } cases[] = {
      {"/FamilyHouses/basement", "(A)去地下室", "(A)go to basement", 6},
      {"/FamilyHouses/basement2", "(A)回到我的房间", "(A)return to my room", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hatch);
    standIn(c.hatch);
    Main::English = true;
    EXPECT_TRUE(line());
    EXPECT_EQ(p->preAction1, c.english);
    Main::English = false;
    ASSERT_TRUE(p->anim);
    // The player is made to sit first, to show that the trip also ends the sitting pose.
    p->anim->setBool("SitDown", true);
    EXPECT_TRUE(line({&Main::_joypadA}));
    EXPECT_EQ(p->preAction1, c.chinese);
    EXPECT_LT(engine::distance(p->transform().position(), main->main2->wayPoints.at(c.to)->transform().position()),
              0.01f);
    EXPECT_FALSE(p->anim->getBool("SitDown"));
  }
}

TEST_F(PetsAndBodies, AMissingWayPointLeavesThePlayerWhereItIs) {
  standIn("/FamilyHouses/basement");
  // Six points leave the indices 0 to 5, so the 6 that the hatch asks for does not exist. The
  // press still counts as used, and the player does not move at all.
  main->main2->wayPoints.resize(6);
  const Vec3 here = p->transform().position();
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_EQ(p->transform().position(), here);
}

// The other tests set the trigger by hand. Here the frames have to find it from the player's place
// alone, which shows that the scene's triggers can really be met.
TEST_F(PetsAndBodies, ThePlayerMeetsTheNewPlacesWhereTheyStand) {
  for (const char* path : {"/FamilyHouses/basement", "/FamilyHouses/basement2", "/Town/FastFood/trashbox2"}) {
    SCOPED_TRACE(path);
    engine::SceneObject* place = world->find(path);
    ASSERT_TRUE(place);
    p->transform().setPosition(place->transform().position());
    step(10);
    ASSERT_TRUE(p->triggerItemObj);
    EXPECT_EQ(p->triggerItemObj->name(), place->name());
  }
}

// If a landing point touched a hatch, the next A would send the player straight back. All four
// directions are tried, because what the player touches may depend on where it faces.
TEST_F(PetsAndBodies, ThePlayerLandsClearOfTheOtherHatch) {
  for (const size_t point : {5, 6}) {
    SCOPED_TRACE(point);
    p->transform().setPosition(main->main2->wayPoints.at(point)->transform().position());
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      p->transform().setRotation(engine::euler(0, yaw, 0));
      step(10);
      EXPECT_FALSE(p->triggerItemObj) << "facing " << yaw << ": " << nameOf(p->triggerItemObj);
    }
  }
}

class GravelPile : public PetsAndBodies {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PetsAndBodies::makeWorld());
    // The trigger and the pile's record are both set, as with the pets; the last test of this
    // group takes the record away again.
    standIn("/GravelPile/gravel");
    pile = p->triggerItemObj->getComponent<suna>();
    ASSERT_TRUE(pile);
    p->sunaObj = pile;
    held("Shovel");
  }
  suna* pile = nullptr;
};

TEST_F(GravelPile, AShovelDigsOnAAndFillsOnBOnceThePitIsDug) {
  EXPECT_TRUE(line({&Main::_joypadB}));
  EXPECT_EQ(p->preAction1, "(A)挖掘");
  // The count changes when the stroke ends, not at the press, so a whole stroke has to pass before
  // it means anything, also where nothing should happen.
  step(kStrokeFrames);
  EXPECT_EQ(pile->count, 0) << "B does not dig";
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_TRUE(played(main->se36));
  step(kStrokeFrames);
  EXPECT_EQ(pile->count, 1);

  // A count of 5 with the flag up is a finished pit. The buttons change places from here on: B
  // takes the count from 5 to 4, and A leaves it alone.
  pile->count = 5;
  pile->flag = true;
  Main::English = true;
  EXPECT_TRUE(line({&Main::_joypadA}));
  EXPECT_EQ(p->preAction1, "(B)Fill");
  step(kStrokeFrames);
  EXPECT_EQ(pile->count, 5) << "A does not fill";
  EXPECT_TRUE(line({&Main::_joypadB}));
  step(kStrokeFrames);
  EXPECT_EQ(pile->count, 4);
}

TEST_F(GravelPile, NothingWithoutTheShovelOrThePilesRecord) {
  // The new item replaces the shovel in the hand, while the trigger and the record stay in place.
  held("Pistol");
  EXPECT_FALSE(line({&Main::_joypadA}));
  held("Shovel");
  p->sunaObj = nullptr;
  EXPECT_FALSE(line({&Main::_joypadA}));
  step(kStrokeFrames);
  EXPECT_EQ(pile->count, 0);
}

// ---- A classmate's pistol ----

class ClassmatesPistol : public PetsAndBodies {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PetsAndBodies::makeWorld());
    mate = &person(kind::student);
    // The ammunition is kept twice, as reload and magazine on the classmate and as bullets and
    // magazine on the gun. Both start at 0 rounds and 2 magazines so that they agree.
    auto gun = world->scene.create("Pistol", mate->transform().position());
    gun->addComponent<weapon>();
    w = gun->getComponent<weapon>();
    w->maxBullets = 8;
    w->bullets = 0;
    w->magazine = 2;
    mate->holdItem = gun;
    mate->reload = 0;
    mate->magazine = 2;
    Main::isZombie = true;  // after the frames, in which the director looks for zombies about
  }
  bool nearTheMate(std::initializer_list<Pad> pads = {}, float distance = 0.5f) {
    // Reset before each call because the frames may have moved the camera away, and the reload's
    // sound and floating text come from the classmate.
    mate->distCamera = 0;
    return nearTo(*mate, pads, distance);
  }
  Character* mate = nullptr;
  weapon* w = nullptr;
};

TEST_F(ClassmatesPistol, AReloadsItFromASpareMagazine) {
  EXPECT_TRUE(nearTheMate());
  // The number here is the bare `no`, without the one added in the talk prompt's label.
  EXPECT_EQ(p->preAction1, "(A) " + p->getName(mate->no) + "(#" + std::to_string(mate->no) + ") Reload");
  mate->showTalkText("help");
  EXPECT_TRUE(nearTheMate({&Main::_joypadA}));
  // The rounds come from the gun's maxBullets, 0 to 8, and one magazine is spent, 2 to 1. The
  // classmate's figures and the gun's must move together.
  EXPECT_EQ(mate->reload, 8);
  EXPECT_EQ(w->bullets, 8);
  EXPECT_EQ(mate->magazine, 1);
  EXPECT_EQ(w->magazine, 1);
  EXPECT_TRUE(played(main->se9));
  EXPECT_NE(pointTexts().find("换弹"), std::string::npos);
  EXPECT_EQ(balloonOf(*mate), "");
}

TEST_F(ClassmatesPistol, OnlyDuringTheAlarmForAnEmptyGunWithAMagazineInReach) {
  // Each row breaks one condition of the offer and keeps the rest. The reach has a lower end too:
  // 0.05 m is too close.
  const struct {
    const char* why;
    bool alarm;
    int kind, reload, magazine;
    bool dead;
    float distance;
  } cases[] = {
      {"no zombies about", false, kind::student, 0, 2, false, 0.5f},
      {"a zombie", true, kind::zombified, 0, 2, false, 0.5f},
      {"a round still in", true, kind::student, 1, 2, false, 0.5f},
      {"no spare magazine", true, kind::student, 0, 0, false, 0.5f},
      {"out of reach", true, kind::student, 0, 2, false, 1.0f},
      {"too close", true, kind::student, 0, 2, false, 0.05f},
      {"dead", true, kind::student, 0, 2, true, 0.5f},  // offered as a body to drag instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Main::isZombie = c.alarm;
    mate->type = c.kind;
    mate->reload = c.reload;
    mate->magazine = c.magazine;
    mate->isDead = c.dead;
    // What the line returns is left unchecked, as the dead classmate gives a prompt of its own.
    // Only the reload text and the ammunition matter.
    nearTheMate({&Main::_joypadA}, c.distance);
    EXPECT_EQ(p->preAction1.find("Reload"), std::string::npos) << p->preAction1;
    EXPECT_EQ(mate->reload, c.reload);
    EXPECT_EQ(w->magazine, 2);
  }
}

}  // namespace
}  // namespace test
