#include "game/world/animal.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

using GuardedGoal = PopulationTest;

// Carrying a pet marks the player's isDakko with 100, which is also a person's number once enough
// zombies have come; only the person in the arms is spared, not the one who shares the pet's mark.
TEST_F(GuardedGoal, SparesOnlyAPersonActuallyInThePlayersArms) {
  populate(3);
  Character& frozen = spawnAs(100, kind::student);
  auto pet = world->scene.create("Cat");
  const struct Case {
    bool carriesPet;
    bool switched;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.carriesPet ? "with the pet" : "with the person");
    Character& player = person(people::player);
    player.isDakko = 100;
    player.dakkoAnimal = k.carriesPet ? pet->addComponent<animal>() : nullptr;
    frozen.freeze = true;
    frozen.state = ScheduleStates::freetime;
    frozen.goalNo = 7;
    frozen.newGoal0(ScheduleStates::idle, {});
    EXPECT_EQ(frozen.state, k.switched ? ScheduleStates::idle : ScheduleStates::freetime);
    EXPECT_EQ(frozen.goalNo, k.switched ? -1 : 7);
  }
}

}  // namespace
}  // namespace test
