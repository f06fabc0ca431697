// Buying a drink at the vending machines: the prompt, the price and the drink that comes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/player/joypad.h"
#include "game/world/point.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The tests call autoBender() directly instead of waiting for the player's own frame. Its result
// tells whether the machine is in reach, while a sale shows in the money, the prompt and a new
// object named after the drink.
class VendingMachine : public PlayerWorld {
 protected:
  // The player `away` metres in front of the school's first machine with that money, the button A
  // tapped or not.
  Character& atMachine(int money, float away = 0.5f, bool tapA = false) {
    Character& p = *player();
    EXPECT_TRUE(p.drink);
    const engine::Transform& machine = p.drink->transform();
    p.transform().setPosition(machine.position() + machine.forward() * away);
    p.money = money;
    // Set by hand, so the press is already there when autoBender() is called without a step in
    // between.
    main->_joypadA->onClicked = tapA;
    return p;
  }
  // The pointers belong to the scene, so use them before anything there is destroyed.
  std::vector<engine::SceneObject*> named(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (const auto& o : world->scene.objects())
      if (o->name() == name) found.push_back(o.get());
    return found;
  }
};

// The price is 120 and the player has exactly that, so having just enough must still buy and leave
// 0.
TEST_F(VendingMachine, TheLastDollarTwentyBuysAColaAboveTheMachine) {
  Main::English = true;
  Character& p = atMachine(120, 0.5f, true);
  EXPECT_TRUE(p.autoBender(p.drink.get(), "Cola"));
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(p.ActionText1->text(), "(A)Buy Cola");
  const auto colas = named("Cola");
  ASSERT_EQ(colas.size(), 1u);
  // Compared before any frame runs, while the drink is still where it was created, half a metre
  // above the machine's origin.
  const Vec3 at = colas[0]->transform().position(), expected = p.drink->transform().position() + Vec3(0, 0.5f, 0);
  EXPECT_NEAR(engine::distance(at, expected), 0, 1e-4f);
  EXPECT_EQ(pointTexts(), "-$1.2");
  ASSERT_FALSE(engine::Audio::plays().empty());
  EXPECT_EQ(engine::Audio::plays().back().clip, main->se11);
}

TEST_F(VendingMachine, ThePromptNamesTheDrinkAndOnlyAPressBuys) {
  const struct {
    bool english;
    int money;
    const char* name;
    const char* prompt;
  } cases[] = {
      {true, 500, "water_bottle", "(A)Buy water_bottle"},
      {false, 500, "water_bottle", "(A)水瓶购买"},
      {true, 119, "Cola", "Cola:Not enough money($1.2)"},
      {false, 0, "water_bottle", "water_bottle:身上的钱不够(120元)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.english ? " in English with " : " in Chinese with ") +
                 std::to_string(c.money));
    freshWorld();
    Main::English = c.english;
    Character& p = atMachine(c.money);
    // True even when the money is short: the result stands for reach, not for a sale.
    EXPECT_TRUE(p.autoBender(p.drink.get(), c.name));
    EXPECT_EQ(p.ActionText1->text(), c.prompt);
    // The same call again, now with the press: it takes the 120 and creates one drink, or changes
    // nothing when the player cannot pay.
    main->_joypadA->onClicked = true;
    EXPECT_TRUE(p.autoBender(p.drink.get(), c.name));
    const bool affordable = c.money >= 120;
    EXPECT_EQ(p.money, affordable ? c.money - 120 : c.money);
    EXPECT_EQ(named(c.name).size(), affordable ? 1u : 0u);
  }
}

TEST_F(VendingMachine, AMetreAwayTheMachineIsNotInReach) {
  // Reach ends somewhere past 0.5 m and no later than 1 m. Money and press are both given, so
  // distance alone decides.
  Character& p = atMachine(500, 1.0f, true);
  EXPECT_FALSE(p.autoBender(p.drink.get(), "Cola"));
  EXPECT_EQ(p.money, 500);
  EXPECT_FALSE(p.autoBender(nullptr, "Cola"));
}

// Standing at any of the four machines, a buyer is within reach and the drink falls out in front.
TEST_F(VendingMachine, EveryMachineCanBeReachedFromItsFront) {
  Character& p = *player();
  // Pointers to the references themselves, so that each can be tested for being set before it is
  // used.
  for (const Character::ObjectRef* machine : {&p.drink, &p.drink2, &p.drink3, &p.drink4}) {
    ASSERT_TRUE(*machine);
    SCOPED_TRACE((*machine)->name());
    const engine::Transform& t = (*machine)->transform();
    EXPECT_NEAR(t.position().y, 0, 0.05f) << "stands on the ground";
    p.transform().setPosition(t.position() + t.forward() * 0.5f);
    // Exactly one drink's money again for every machine, so a balance of 0 proves one sale at
    // each.
    p.money = 120;
    main->_joypadA->onClicked = true;
    EXPECT_TRUE(p.autoBender(machine->get(), "Cola"));
    EXPECT_EQ(p.money, 0);
  }
  // About a second, while a fall of half a metre takes roughly a third of that under normal
  // gravity.
  step(30);
  for (engine::SceneObject* cola : named("Cola"))
    EXPECT_GT(cola->transform().position().y, -0.1f) << "did not fall through the floor";
}

}  // namespace
}  // namespace test
