#pragma once
// Mission numbers: the rows of the mission table (game/director/tables_missions.cpp), from 0.

namespace mission {

inline constexpr int sitOnOwnSeat = 0;
inline constexpr int lessonToTheEnd = 1;
inline constexpr int praiseSomeone = 2;
inline constexpr int buySweetAtSchoolStore = 3;
inline constexpr int stealSweet = 5;
inline constexpr int killOneZombie = 6;
inline constexpr int classmateKillsZombie = 10;
inline constexpr int restoreZombie = 11;
inline constexpr int joinClub = 16;
inline constexpr int askOut = 18;
inline constexpr int kissSomeone = 19;
inline constexpr int makeLover = 21;
inline constexpr int askOutBeforeLover = 22;
inline constexpr int kissBeforeLover = 23;
inline constexpr int intelligenceOver100 = 24;

// Missions completed by a count of kills reaching a number.
struct KillCount {
  int kills;
  int mission;
};
inline constexpr KillCount zombieKills[] = {{10, 7}, {100, 8}, {200, 9}};  // by the player
inline constexpr KillCount unseenKills[] = {{1, 12}, {5, 13}, {30, 14}};   // people killed with nobody looking

}  // namespace mission
