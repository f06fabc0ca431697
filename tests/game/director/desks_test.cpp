/*
 * Asks the director for people's seats in a populated world, then hands seats back to it to be set
 * up. getMyDesk goes by number or by kind and gives null where there is no seat; SetDeskChair ties
 * a student's seat anchor to the chair, and SetTeacherDesk does the teacher's side.
 */
#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

class DesksTest : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate();
    main->setCharaStatus(0);
  }
  engine::SceneObject* desk(int no) { return main->getMyDesk(no).get(); }
};

TEST_F(DesksTest, EveryoneFindsItsOwnSeat) {
  EXPECT_EQ(desk(13), world->find("/School/ClassRoom (1)/Chair (5)"));
  EXPECT_EQ(desk(48), world->find("/School/ClassRoom/Teacher"));
  EXPECT_EQ(desk(50), world->find("/School/ClassRoom (2)/Teacher"));
  EXPECT_EQ(desk(53), world->find("/School/ClassRoom (5)/Teacher"));
  EXPECT_EQ(desk(54), world->find("/School/shopChair"));
  EXPECT_EQ(desk(56), world->find("/WayPoint/nurse"));
  EXPECT_EQ(desk(64), world->find("/School/TeacherRoom/Chair (7)"));
  EXPECT_EQ(desk(57), nullptr);
  EXPECT_EQ(desk(-1), nullptr);
  person(10).type = kind::principal;  // the principal's chair goes by kind, whatever the number
  EXPECT_EQ(desk(10), world->find("/School/TeacherRoom/Chair (6)"));
  // find() gives null for a wrong path, and two nulls would compare equal above, so the seats are
  // also checked to exist.
  for (engine::SceneObject* seat : {desk(13), desk(48), desk(54), desk(56), desk(10)}) EXPECT_NE(seat, nullptr);
}

TEST_F(DesksTest, StudentChairCarriesItsAnchor) {
  engine::SceneObject* anchor = desk(13);
  ASSERT_NE(anchor, nullptr);
  const engine::Vec3 at = anchor->transform().position();
  main->SetDeskChair(anchor, 13);
  ASSERT_TRUE(person(13).myChair);
  ASSERT_TRUE(person(13).myDesk);
  EXPECT_EQ(person(13).myChair->name(), "Chair");
  EXPECT_EQ(person(13).myDesk->name(), "desk02");
  EXPECT_EQ(anchor->parent(), person(13).myChair.get());
  EXPECT_EQ(person(13).myDesk->parent(), nullptr);
  // Changing the parent must keep the anchor's place in the world; only later moves of the chair
  // carry it along, as the next step shows.
  EXPECT_LT(engine::length(anchor->transform().position() - at), 1e-4f);
  person(13).myChair->transform().translate(engine::Vec3(1, 0, 0));
  EXPECT_NEAR(anchor->transform().position().x, at.x + 1, 1e-4f);

  engine::SceneObject* teacher = desk(48);
  main->SetTeacherDesk(teacher);
  ASSERT_NE(teacher->child("desk01"), nullptr);
}

}  // namespace
}  // namespace test
