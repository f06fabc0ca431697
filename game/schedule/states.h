/*
 * Gives each activity a fixed number and offers the way back from number to name. The constants
 * are plain ints, so they compare directly with Character::state and serve as case labels. The
 * routine switch and the pace table use them by name, but the name table relies on their values,
 * so renumbering has to keep its order in step.
 */
#pragma once
// The schedule's activities, nested in Character as Character::st. Character::state stays a plain int:
// -1 before the first dispatch, and other code stores and compares raw numbers.
#include <string_view>

struct ScheduleStates {
  // Zero is a real activity, the one the toilet routines hand over to, so a state of 0 must not be
  // read as unset.
  static constexpr int freetime = 0;
  static constexpr int escape = 1;
  static constexpr int escape2 = 2;
  static constexpr int gotoAccident = 3;
  static constexpr int gotoCapture = 4;
  static constexpr int gotoLocker = 5;
  static constexpr int gotoLocker2 = 6;
  static constexpr int gotoGate = 7;
  static constexpr int gotoGate2 = 8;
  static constexpr int toTennisClub = 9;
  static constexpr int toSwimmingClub = 10;
  static constexpr int gotoClassRoom = 11;
  static constexpr int gotoSchool = 12;
  static constexpr int afterSchool = 13;
  static constexpr int finStudy = 14;
  static constexpr int finStudyAll = 15;
  static constexpr int gotoShop = 16;
  static constexpr int waitShop = 17;
  static constexpr int actToilet = 18;
  static constexpr int talking = 19;
  static constexpr int FollowMe = 20;
  static constexpr int Call = 21;
  static constexpr int zombie = 22;
  static constexpr int toGameClub = 23;
  static constexpr int home = 24;
  static constexpr int toKarateClub = 25;
  static constexpr int gotoShop2 = 26;
  static constexpr int waitShop2 = 27;
  static constexpr int attack = 28;
  static constexpr int toBaskeClub = 29;
  static constexpr int allSchoolMeetings = 30;
  static constexpr int physicalMeasure = 31;
  static constexpr int home2 = 32;
  // This is an activity number; kind::vuruzu, which the walking paces test, is a person's type and
  // a separate value.
  static constexpr int vuruzu = 33;
  static constexpr int cafe = 34;
  static constexpr int cafeMaid = 35;
  static constexpr int zombie2 = 36;
  static constexpr int mensToilet = 37;
  static constexpr int library = 38;
  static constexpr int council = 39;
  static constexpr int sea = 40;
  static constexpr int bad = 41;
  static constexpr int divaz = 42;
  static constexpr int toMusicClub = 43;
  static constexpr int toSoccerClub = 44;
  static constexpr int toCookingClub = 45;
  static constexpr int toGardeningClub = 46;
  static constexpr int basement = 47;
  static constexpr int catchball = 48;
  static constexpr int inBox = 49;
  static constexpr int cleanSchool = 50;
  static constexpr int toBaseBallClub = 51;
  static constexpr int shrine = 52;
  static constexpr int sadouClub = 53;
  static constexpr int barber = 54;
  static constexpr int clothes = 55;
  static constexpr int mobile = 56;
  static constexpr int busStop1 = 57;
  static constexpr int busStop2 = 58;
  static constexpr int liftStop1 = 59;
  // Highest of the consecutive numbers. A state added as 61 needs a 62nd entry in name()'s table,
  // and either a case in createStateRoutine or a place among the exceptions in stateHasOwnRoutine.
  static constexpr int ski = 60;
  // Stands apart from the run 0 to 60, so a loop over that run misses it and name() has to test
  // for it before the range check.
  static constexpr int idle = 99;

  // The enumeration name of a state, or empty for a number that is none of them (-1 included).
  static std::string_view name(int state);
};
