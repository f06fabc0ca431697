/*
 * Checks the two sides of school clothing: setSchoolUniform, which picks a costume number from
 * kind, sex, body model, club, person number and the director's settings, and isUniform, which
 * tells whether a costume counts as proper dress. Persons are spawned once and then rewritten
 * field by field for each case. The two methods keep separate knowledge of the costume numbers, so
 * one test runs them against each other over many combinations.
 */
#include <set>

#include "tests/game/person/person_world.h"

namespace test {
namespace {

class SchoolUniform : public PersonWorld {
 protected:
  // Students 0 to 25 exist and have started, so the costume numbers that depend on the person
  // number can be read on the persons themselves.
  void makeWorld() override {
    // The base world must stand before the spawns, and a failure in it ends the set-up here.
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    while (Main::ch.size() < 26) ASSERT_NE(spawn(kind::student), nullptr);
    // Start must run before the tests write their fields, or it could overwrite them.
    world->step();
  }
  // Turns an existing person into the wanted student. The person is shared within a test, so all
  // the fields that the choice reads are set anew each time; at() throws if the number does not
  // exist.
  Character& student(int n, int sex, int model, int club = 0) {
    Character& c = *Main::chcc.at(n);
    c.type = kind::student;
    c.sex = sex;
    c.model = model;
    c.clubNo = club;
    return c;
  }
  // Dresses the person under the two settings, one for girls and one for boys, and returns the
  // costume chosen.
  int dressed(Character& c, int girls, int boys) {
    main->env1.uniform = girls;
    main->env1.uniform2 = boys;
    // 99 is a costume no case expects, so a call that chooses nothing shows up instead of passing
    // on the costume of the case before.
    c.cosNo = 99;
    c.setSchoolUniform();
    return c.cosNo;
  }
};

// Each row changes little from its neighbours, so a failure points at one rule. Under setting 5 a
// girl of model 0 gets 36 and one of model 1 gets 33, but a council member of model 0 gets 45.
// Setting 11 is outside the list and falls to 0, as does body model 2. The boy's row with 5 and 0
// gives 6, which shows that the girls' setting is not read for him.
TEST_F(SchoolUniform, StudentsWearTheCostumeTheSettingsChoose) {
  const struct Case {
    int n, sex, model, club, girls, boys, cosNo;
  } cases[] = {
      // Setting 0 varies a model-0 girl's summer uniform by her person number.
      {5, 0, 0, 0, 0, 0, 19},
      {3, 0, 0, 0, 0, 0, 16},
      {1, 0, 0, 0, 0, 0, 14},
      {6, 0, 0, 0, 0, 0, 13},
      {4, 0, 0, 0, 0, 0, 10},
      {9, 0, 0, 0, 0, 0, 1},
      {25, 0, 0, 0, 0, 0, 19},
      {5, 0, 1, 0, 0, 0, 1},
      {3, 0, 0, 0, 1, 0, 0},
      {3, 0, 1, 0, 1, 0, 0},
      {3, 0, 0, 0, 2, 0, 30},
      {3, 0, 1, 0, 3, 0, 31},
      {3, 0, 0, 0, 5, 0, 36},
      {3, 0, 1, 0, 5, 0, 33},
      {3, 0, 0, 0, 6, 0, 37},
      {3, 0, 1, 0, 6, 0, 34},
      {3, 0, 0, 0, 7, 0, 38},
      {3, 0, 1, 0, 7, 0, 35},
      {3, 0, 0, 0, 8, 0, 42},
      {3, 0, 1, 0, 8, 0, 39},
      {3, 0, 0, 0, 9, 0, 43},
      {3, 0, 1, 0, 9, 0, 40},
      {3, 0, 0, 0, 10, 0, 44},
      {3, 0, 1, 0, 10, 0, 41},
      {3, 0, 0, 0, 11, 0, 0},
      {3, 0, 2, 0, 2, 0, 0},
      // The council's own uniform under settings 2 to 7; the library committee is not the council.
      {3, 0, 0, 101, 2, 0, 45},
      {3, 0, 1, 100, 7, 0, 46},
      {3, 0, 0, 110, 5, 0, 45},
      {3, 0, 0, 103, 2, 0, 30},
      {5, 0, 0, 102, 0, 0, 19},
      {3, 0, 0, 101, 8, 0, 42},
      {3, 0, 1, 101, 1, 0, 0},
      // Boys go by their own setting, council or not.
      {3, 1, 0, 0, 5, 0, 6},
      {3, 1, 0, 0, 0, 1, 0},
      {3, 1, 0, 0, 0, 2, 7},
      {3, 1, 0, 101, 2, 3, 7},
      {3, 1, 0, 0, 0, 5, 8},
      {3, 1, 0, 0, 0, 6, 9},
      {3, 1, 0, 0, 0, 7, 10},
      {3, 1, 0, 0, 0, 8, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "person " << k.n << " sex " << k.sex << " model " << k.model << " club "
                                    << k.club << " settings " << k.girls << "/" << k.boys);
    EXPECT_EQ(dressed(student(k.n, k.sex, k.model, k.club), k.girls, k.boys), k.cosNo);
  }
}

// Setting 4 draws anew on each call, giving costume 0 or the summer one of that body: 19 for
// person 5 with model 0, 1 for model 1, 6 for a boy.
TEST_F(SchoolUniform, TheMixedSettingDrawsSummerOrWinterAtEvenOdds) {
  const struct Case { int sex, model, summer; } cases[] = {{0, 0, 19}, {0, 1, 1}, {1, 0, 6}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "sex " << k.sex << " model " << k.model);
    Character& c = student(5, k.sex, k.model);
    int summer = 0;
    for (int i = 0; i < 200; ++i) {
      const int cosNo = dressed(c, 4, 4);
      ASSERT_TRUE(cosNo == 0 || cosNo == k.summer) << cosNo;
      summer += cosNo == k.summer;
    }
    // Of 200 even draws about 100 are summer, with a standard deviation near 7. The bounds 60 and
    // 140 lie more than five deviations out, so chance hardly ever fails the test.
    EXPECT_GT(summer, 60);
    EXPECT_LT(summer, 140);
  }
}

TEST_F(SchoolUniform, EveryCostumeGivenToAModelZeroOrOneStudentCountsAsUniform) {
  // 528 combinations in all. A costume number added to setSchoolUniform but not to isUniform fails
  // here. Models 2 and 3 are left out: a girl of model 2 gets costume 0, which does not count as
  // uniform for her.
  for (int sex : {0, 1})
    for (int model : {0, 1})
      for (int setting = 0; setting <= 10; ++setting)
        for (int n : {1, 3, 4, 5, 6, 9})
          for (int club : {0, 101}) {
            Character& c = student(n, sex, model, club);
            // The same value goes to both settings, so whichever one the sex selects is the one
            // under test. Setting 4 draws at random, and either result has to count.
            dressed(c, setting, setting);
            EXPECT_TRUE(c.isUniform(n)) << "sex " << sex << " model " << model << " setting " << setting << " person "
                                        << n << " costume " << c.cosNo;
          }
}

// Costume 3 differs from the work clothes 2, 12 and 11, so a staff member who was not changed is
// noticed, and so is another kind that was.
TEST_F(SchoolUniform, StaffGoBackToWorkClothesAndOthersAreLeftAsTheyAre) {
  const struct Case {
    int kind, cosNo;
  } cases[] = {{kind::classTeacher, 2},
               {kind::clerk, 2},
               {kind::principal, 2},
               {kind::nurse, 12},
               {kind::lecturer, 11},
               // dressed again in what they wear, or not touched at all
               {kind::crowd, 3},
               {kind::crowd2, 3},
               {kind::badGirl, 3},
               {kind::badBoy, 3},
               {kind::hairdresser, 3},
               {kind::vuruzu, 3},
               {kind::naoko, 3},
               {kind::divaz, 3},
               {kind::zombieMan, 3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    Character& c = *Main::chcc.at(10);
    c.type = k.kind;
    c.cosNo = 3;
    c.setSchoolUniform();
    EXPECT_EQ(c.cosNo, k.cosNo);
  }
}

TEST_F(SchoolUniform, WithoutTheDirectorNobodyIsDressed) {
  Character& c = student(3, 0, 0);
  // The settings are read through main. Without it the method must return before it chooses, and
  // 99 stays.
  c.main = nullptr;
  c.cosNo = 99;
  c.setSchoolUniform();
  EXPECT_EQ(c.cosNo, 99);
}

// The student rows stand on both sides of each edge. For girls of model 1, 9 and 11 count but 8
// and 12 do not. 45, the council costume of model 0, does not count for model 1, whose own is 46.
// For boys 0 and the numbers from 6 to 10 count, the same ones the settings give them.
TEST_F(SchoolUniform, WhichCostumesCountAsUniform) {
  const struct Case {
    int kind, sex, model, cosNo;
    bool uniform;
  } cases[] = {
      {kind::classTeacher, 0, 0, 2, true},
      {kind::classTeacher, 0, 0, 0, false},
      {kind::clerk, 0, 0, 2, true},
      {kind::principal, 1, 0, 3, false},
      {kind::nurse, 0, 0, 12, true},
      {kind::nurse, 0, 0, 2, false},
      {kind::lecturer, 1, 0, 11, true},
      {kind::lecturer, 1, 0, 2, false},
      {kind::badGirl, 0, 0, 41, true},
      {kind::badGirl, 0, 0, 0, false},
      {kind::crowd, 0, 0, 7, true},
      {kind::crowd2, 1, 0, 2, false},
      {kind::hairdresser, 1, 0, 99, true},
      {kind::vuruzu, 0, 0, 0, true},
      {kind::naoko, 0, 2, 5, true},
      {kind::badBoy, 1, 0, 3, true},
      {kind::divaz, 0, 0, 1, true},
      {kind::zombieMan, 1, 0, 0, true},
      // girls of body model 0
      {kind::student, 0, 0, 0, true},
      {kind::student, 0, 0, 2, false},
      {kind::student, 0, 0, 7, false},
      {kind::student, 0, 0, 8, true},
      {kind::student, 0, 0, 11, false},
      {kind::student, 0, 0, 13, true},
      {kind::student, 0, 0, 23, true},
      {kind::student, 0, 0, 24, false},
      {kind::student, 0, 0, 25, true},
      {kind::student, 0, 0, 26, false},
      {kind::student, 0, 0, 31, true},
      {kind::student, 0, 0, 32, false},
      {kind::student, 0, 0, 36, true},
      {kind::student, 0, 0, 48, true},
      {kind::student, 0, 0, 49, false},
      // girls of body model 1
      {kind::student, 0, 1, 8, false},
      {kind::student, 0, 1, 9, true},
      {kind::student, 0, 1, 11, true},
      {kind::student, 0, 1, 12, false},
      {kind::student, 0, 1, 32, false},
      {kind::student, 0, 1, 33, true},
      {kind::student, 0, 1, 41, true},
      {kind::student, 0, 1, 42, false},
      {kind::student, 0, 1, 45, false},
      {kind::student, 0, 1, 46, true},
      {kind::student, 0, 1, 50, true},
      {kind::student, 0, 1, 51, false},
      // boys, and girls of the other bodies
      {kind::student, 1, 0, 0, true},
      {kind::student, 1, 0, 1, false},
      {kind::student, 1, 1, 5, false},
      {kind::student, 1, 0, 6, true},
      {kind::student, 1, 0, 10, true},
      {kind::student, 1, 0, 11, false},
      {kind::student, 0, 2, 0, false},
      {kind::student, 0, 3, 1, false},
  };
  // Person 0 asks about person 10, so the answer must come from the number passed in and not from
  // the asker's own fields.
  Character& asker = *Main::chcc.at(0);
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind << " sex " << k.sex << " model " << k.model << " costume "
                                    << k.cosNo);
    Character& c = *Main::chcc.at(10);
    c.type = k.kind;
    c.sex = k.sex;
    c.model = k.model;
    c.cosNo = k.cosNo;
    EXPECT_EQ(asker.isUniform(10), k.uniform);  // asked about another person
  }
  // Numbers below zero or past the last person give false instead of a lookup outside the list.
  EXPECT_FALSE(asker.isUniform(-1));
  EXPECT_FALSE(asker.isUniform(999));
}

}  // namespace
}  // namespace test
