#pragma once
// Person kinds (`Character::type`) and the ranges the game's rules test. Kinds are plain ints; every test
// of a kind goes through these names.

namespace kind {

// School people: the timetable's own.
inline constexpr int student = 0;
inline constexpr int classTeacher = 1;
inline constexpr int clerk = 2;
inline constexpr int principal = 3;
inline constexpr int nurse = 4;
inline constexpr int lecturer = 5;

// Townspeople and special characters.
inline constexpr int crowd = 40;
inline constexpr int crowd2 = 41;
inline constexpr int hairdresser = 44;
inline constexpr int vuruzu = 45;  // the armed police
inline constexpr int badGirl = 46;
inline constexpr int naoko = 47;  // cafe and shop staff
inline constexpr int badBoy = 48;
inline constexpr int divaz = 49;

// Zombies: the two spawned kinds and the kinds a human is turned into.
inline constexpr int zombieMan = 50;  // the old man, spawned
inline constexpr int zombified = 51;  // any ordinary person turned
inline constexpr int zombieVuruzu = 52;
inline constexpr int zombieNaoko = 53;
inline constexpr int zombieGirl = 54;  // spawned
inline constexpr int zombieBadBoy = 55;
inline constexpr int zombieDivaz = 56;
inline constexpr int zombieBadGirl = 57;

inline constexpr int lastHuman = divaz;
inline constexpr int lastTimetabled = 39;  // the timetable moves kinds 0 to 39

constexpr bool isZombie(int k) { return k > lastHuman; }
constexpr bool isHuman(int k) { return k <= lastHuman; }
constexpr bool isSpawnedZombie(int k) { return k == zombieMan || k == zombieGirl; }
// Students, class teachers and the school staff.
constexpr bool isSchool(int k) { return k >= student && k <= lecturer; }
// The class teachers and the school staff.
constexpr bool isStaff(int k) { return k >= classTeacher && k <= lecturer; }
// The class teachers, the clerk, the principal and the lecturer: the staff who leave a body to the nurse.
constexpr bool isStaffButNurse(int k) { return isStaff(k) && k != nurse; }
constexpr bool isTimetabled(int k) { return k >= 0 && k <= lastTimetabled; }
constexpr bool isCrowd(int k) { return k == crowd || k == crowd2; }
constexpr bool isDelinquent(int k) { return k == badGirl || k == badBoy; }
// The crowd, the hairdresser and the shop staff: townspeople who keep out of trouble.
constexpr bool isTownsperson(int k) { return (k >= crowd && k <= hairdresser) || k == naoko; }
// A zombie that was a human (kinds 51 to 57 but the zombie girl).
constexpr bool isTurnedZombie(int k) { return k > zombieMan && k != zombieGirl; }
// The police, the shop staff and the zombie girl are never frozen in ice nor turned to stone.
constexpr bool resistsIceAndStone(int k) { return k == vuruzu || k == naoko || k == zombieGirl; }

}  // namespace kind
