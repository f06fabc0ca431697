// What the player leaves in a desk is found, taken and thanked for.
#include <gtest/gtest.h>

#include "game/danger/time_bomb.h"
#include "game/world/desk.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using DeskItem = RoutineWorld;
using st = Character::st;

// The check for done() comes before any frame is stepped, so with an empty desk the routine has to
// finish inside startRoutine itself, before its first wait and without saying anything.
TEST_F(DeskItem, AnEmptyDeskEndsAtOnce) {
  Character* c = person(5);
  giveSeat(c);
  auto looking = c->startRoutine(c->stateGetItemFromDesk());
  EXPECT_TRUE(looking.done());
  EXPECT_EQ(balloon(c), "");
}

TEST_F(DeskItem, TheItemIsTakenAndThePlayerThanked) {
  struct Case {
    const char* item;
    float least, most;
    bool even;
  };
  // The range and the parity go together: a gain from 20 to 49, doubled for choco, gives 40 to 98
  // and is always even.
  const Case cases[] = {{"choco", 40, 98, true}, {"Cola", 20, 49, false}, {"TimeBomb", 20, 49, false}};
  for (const Case& k : cases) {
    freshWorld();
    person(people::player);
    Character* c = person(5);
    giveSeat(c);
    world->step();  // the desk starts empty, before the player puts anything in
    c->goal = Main::studentChair[5];
    auto umbrella = world->scene.create("kasa");
    auto item = world->scene.create(k.item);
    made.push_back(umbrella);
    made.push_back(item);
    // The bomb component is put on each item, whatever its name, so the later check of its trigger
    // shows that the name TimeBomb decides, not the presence of the component.
    TimeBomb* bomb = item->addComponent<TimeBomb>();
    c->holdItem = umbrella;
    c->myDesk->getComponent<desk>()->item = item;
    // All entries start at zero, so what is read from entry 2 later is the gain itself.
    c->reputation.assign(10, 0);
    auto looking = c->startRoutine(c->stateGetItemFromDesk());
    seconds(1.1f);
    EXPECT_EQ(balloon(c), "桌子里有什么东西吗？") << k.item;
    seconds(2.1f);
    EXPECT_EQ(c->holdItem, item) << k.item;
    EXPECT_EQ(umbrella->transform().parent(), nullptr) << "dropped for the desk's item";
    EXPECT_FALSE(c->myDesk->getComponent<desk>()->item);
    const float thanks = c->reputation[2];
    EXPECT_GE(thanks, k.least) << k.item;
    EXPECT_LE(thanks, k.most) << k.item;
    if (k.even) {
      EXPECT_EQ(static_cast<int>(thanks) % 2, 0);
    }
    EXPECT_EQ(bomb->trigger, std::string(k.item) == "TimeBomb") << k.item;
    seconds(5.1f);
    EXPECT_TRUE(looking.done());
    EXPECT_TRUE(c->isSitdown);
  }
}

}  // namespace
