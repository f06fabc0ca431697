// The player's home door and the school's arrival point, the two ends of the way to school.
#include "engine/scene/object.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(210, TheHomeDoorLeadsToTheSchoolsArrivalPoint) {
  Character& p = t.me();
  ASSERT_TRUE(p.home);
  ASSERT_TRUE(p.spawnp);
  const engine::Vec3 school = p.spawnp->transform().position();
  t.standAt(p.home->transform().position() + engine::Vec3(0.4f, 0, 0), 270);
  EXPECT_EQ(t.prompt1(), "(A)去学校");
  t.tap("j");
  EXPECT_LT(engine::distance(p.transform().position(), school), 0.5f) << "at the school's arrival point";
  EXPECT_EQ(t.prompt1(), "(A)回家") << "and the way back is offered there";
  t.standAt(school + engine::Vec3(0, 0, -3));  // off the point, so that its prompt hides nothing later
  EXPECT_NE(t.prompt1(), "(A)回家");
}
