// A witness's news reaching staff and the police: who goes after the culprit, who to the body, and
// who does not listen.
#include <gtest/gtest.h>

#include "tests/game/danger/crime_world.h"

namespace test {
namespace {

using st = Character::st;
using Report = CrimeWorld;

// The three arguments of report come back as murderNo, deadNo and reportNo: culprit, body and
// witness. With a culprit named, the goal is that person and not the body.
TEST_F(Report, AKillingReportedToATeacherSendsItAfterTheCulpritAndTellsThePlayer) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Chinese");
    freshWorld();
    Main::English = english;
    Character& teacher = at(kind::classTeacher, 0, 0);
    Character& body = at(kind::student, 5, 0);
    teacher.report(people::player, body.no, 0);
    // The names are asked for after the language is set and joined into the expected text, so the
    // test does not depend on what the people are called.
    const std::string who = teacher.getName(teacher.no), witness = teacher.getName(0);
    EXPECT_EQ(message(),
              english ? who + " got a report from " + witness + "(#1)" : who + "收到来自" + witness + "(#1)的报告");
    EXPECT_EQ(teacher.state, st::gotoCapture);
    EXPECT_EQ(teacher.murderNo, people::player);
    EXPECT_EQ(teacher.goalNo, people::player);
    EXPECT_EQ(teacher.deadNo, body.no);
    EXPECT_EQ(teacher.reportNo, 0);
    EXPECT_EQ(teacher.captureReason, 0);
  }
}

// A culprit of -1 means that a body was found but nobody was seen. The receiver then goes to the
// place, murderNo stays -1 and no message appears.
TEST_F(Report, ABodyReportedSendsTheReceiverToTheBodyWithoutAMessage) {
  const struct {
    const char* who;
    int receiver, body;
  } table[] = {{"teacher, student's body", kind::classTeacher, kind::student},
               {"nurse", kind::nurse, kind::student},
               {"officer, officer's body", kind::vuruzu, kind::vuruzu}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.who);
    freshWorld();
    Character& receiver = at(row.receiver, 0, 0);
    Character& body = at(row.body, 5, 3);
    receiver.report(-1, body.no, 1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(receiver.state, st::gotoAccident);
    EXPECT_EQ(receiver.deadNo, body.no);
    EXPECT_EQ(receiver.murderNo, -1);
    EXPECT_EQ(receiver.reportNo, 1);
    // The goal may differ slightly from the body's own position because it is a point on the mesh,
    // hence the tolerance of 0.1.
    EXPECT_LT(engine::distance(receiver.goalPos, body.transform().position()), 0.1f) << "on the nav mesh by the body";
  }
}

// The state, murderNo and deadNo of a row are what the receiver already has in mind, and the last
// two columns are the news. A refusal must leave the receiver as it was.
TEST_F(Report, ReportsThatAreNotListenedTo) {
  const struct {
    const char* why;
    int receiver, state, murderNo, deadNo;
    int reportedCulprit, bodyKind;
  } table[] = {
      {"teacher already chasing", kind::classTeacher, st::gotoCapture, -1, -1, people::player, kind::student},
      {"teacher with a culprit of its own", kind::classTeacher, st::freetime, 0, -1, people::player, kind::student},
      {"a student", kind::student, st::freetime, -1, -1, people::player, kind::student},
      {"a townsperson", kind::crowd, st::freetime, -1, -1, people::player, kind::student},
      {"officer told of a student's body", kind::vuruzu, st::freetime, -1, -1, -1, kind::student},
      {"teacher already at an accident", kind::classTeacher, st::gotoAccident, -1, -1, -1, kind::student},
      {"teacher with a body of its own", kind::classTeacher, st::freetime, -1, 1, -1, kind::student},
      {"no culprit, no body", kind::classTeacher, st::freetime, -1, -1, -1, -1},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.why);
    freshWorld();
    Character& receiver = at(row.receiver, 0, 0);
    // A negative kind stands for a report without a body, and no second person is placed.
    const int body = row.bodyKind < 0 ? -1 : at(row.bodyKind, 5, 0).no;
    receiver.state = row.state;
    receiver.murderNo = row.murderNo;
    receiver.deadNo = row.deadNo;
    receiver.report(row.reportedCulprit, body, 0);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(receiver.state, row.state);
    EXPECT_EQ(receiver.murderNo, row.murderNo);
    // An accepted report would leave the witness's number 0 here, so -1 shows that the news was
    // refused, even in rows where the state alone could not tell.
    EXPECT_EQ(receiver.reportNo, -1);
  }
}

}  // namespace
}  // namespace test
