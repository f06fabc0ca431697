// The music corner's piano stool: sitting on it plays the piano, and walking off stands up again.
#include "engine/input/scripted.h"
#include "engine/scene/object.h"
#include "game/director/main2.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(220, ThePianoStoolPlaysThePiano) {
  Character& p = t.me();
  engine::SceneObject* stool = t.game().find("/Main2/libChairs/pianoChair");
  ASSERT_TRUE(stool);
  t.standAt(stool->transform().position(), 0);
  for (int i = 0; i < 30 && t.prompt1() != "(A)坐下"; ++i) t.frames();
  EXPECT_EQ(p.pickupItemObj.get(), stool) << "the stool is in reach by its own trigger";
  ASSERT_EQ(t.prompt1(), "(A)坐下");
  t.tap("j");
  EXPECT_EQ(t.director().playMusic, 1);
  EXPECT_TRUE(p.isSitdown);
  const Main2& spots = *t.director().main2;
  for (size_t i = 0; i < spots.libChairs.size(); ++i)
    if (spots.libChairs[i].get() == stool) {
      EXPECT_EQ(spots.libChairsOwn.at(i), p.no) << "the stool is the player's";
    }
  EXPECT_NE(t.prompt1(), "(A)坐下") << "a taken stool is offered no more";

  engine::ScriptedInput::press("s");  // walking off the stool stands the player up
  t.frames(20);
  engine::ScriptedInput::release("s");
  t.frames(5);
  EXPECT_FALSE(p.isSitdown);
  EXPECT_EQ(t.director().playMusic, -1);
}
