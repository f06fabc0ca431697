// The player turned zombie: X bites the human beside it, and a zombie has nothing else to do.
#include "engine/nav/nav_agent.h"
#include "game/vocab/kinds.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(10, TheZombiePlayerBitesTheHumanBesideIt) {
  Character& p = t.me();
  t.standAt(t.openGround());
  const int ownKind = p.type;
  const bool agentOn = p.agent && p.agent->enabled();  // the bite switches it on
  p.type = kind::zombified;
  Character& victim = t.personInFront(kind::student, 0.5f);
  t.frames();
  EXPECT_EQ(t.bitePrompt(), "(X)攻击");
  EXPECT_EQ(t.legend(), "") << "a zombie has no legend, nor any other line";

  t.tap("l");
  EXPECT_TRUE(p.freeze) << "the bite holds the zombie";
  EXPECT_TRUE(victim.freeze);
  EXPECT_GT(p.timer4, 1.8f);
  EXPECT_NEAR(engine::distance(p.transform().position(), victim.transform().position()), 0, 1e-3f)
      << "the zombie is on its victim";

  // The bite cut short lets both go; the player is human again for the stops that follow.
  p.stopAllRoutines();
  EXPECT_FALSE(p.freeze);
  p.type = ownKind;
  if (p.agent) p.agent->setEnabled(agentOn);
  t.putAway(victim);
  t.frames();
  EXPECT_EQ(t.bitePrompt(), "");
  EXPECT_NE(t.legend(), "");
}
