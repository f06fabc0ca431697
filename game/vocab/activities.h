#pragma once
// Clubs and physical-education activities share their numbers (`Character::clubNo`, `Character::taikuNo`):
// 1 tennis, 2 swimming, 3 game, 4 karate, 5 basketball, 6 gardening, 7 music, 8 cooking, 9 soccer and
// 10 the tea ceremony. One table holds what the rules need of each.
#include <span>

namespace activity {

inline constexpr int none = 0;
inline constexpr int tennis = 1;
inline constexpr int swimming = 2;
inline constexpr int game = 3;
inline constexpr int karate = 4;
inline constexpr int basketball = 5;
inline constexpr int gardening = 6;
inline constexpr int music = 7;
inline constexpr int cooking = 8;
inline constexpr int soccer = 9;
inline constexpr int teaCeremony = 10;

// Offices a student holds in place of a club: the student council and the committees.
inline constexpr int councilPresident = 100;
inline constexpr int councilSecretary = 101;
inline constexpr int councilTreasurer = 102;
inline constexpr int libraryCommittee = 103;
inline constexpr int safetyCommittee = 110;

// A club number of a club (1 to 99), not of a committee or of none.
constexpr bool isClub(int clubNo) { return clubNo >= tennis && clubNo < councilPresident; }

struct Activity {
  int number;
  int state;                    // the schedule state of the club or the lesson
  int costumeBoy, costumeGirl;  // -1: played in the school uniform
  const char* chinese;          // the name in the physical-education message
  const char* english;

  bool needsCostume() const { return costumeBoy >= 0; }
  int costumeFor(int sex) const { return sex == 1 ? costumeBoy : costumeGirl; }
};

// Every activity, by number from 1.
std::span<const Activity> all();
// The activity of a number, or none.
const Activity* of(int number);
// Whether a schedule state is a club's own (not a lesson's).
bool isClubState(int state);

}  // namespace activity
