#pragma once
// Person numbers (`Character::no`, the index into `Main::ch` and `Main::chcc`) from play start, and
// the names of the root objects people are recognised by when something touches them.
#include <string_view>

namespace people {

inline constexpr int player = 2;  // the player's person, always

inline constexpr int firstStudent = 0;
inline constexpr int students = 48;  // 0 to 47, eight per class
inline constexpr int perClass = 8;
inline constexpr int cafeMaidStudent = 5;     // waits at the cafe on an evening outing
inline constexpr int firstClassTeacher = 48;  // 48 + k teaches class k + 1
inline constexpr int classTeachers = 6;
inline constexpr int clerk = 54;
inline constexpr int principal = 55;
inline constexpr int nurse = 56;
inline constexpr int crowd = 57, crowd2 = 58;
inline constexpr int naoko = 59, naoko2 = 60;  // the cafe's staff
inline constexpr int badBoy = 61;
inline constexpr int divaz = 62;
inline constexpr int badGirl = 63;
inline constexpr int lecturer = 64;  // teaches class 7
inline constexpr int badGirl2 = 65;
inline constexpr int fastFoodNaoko = 66;
inline constexpr int hairdresser = 67;
inline constexpr int clothesShopNaoko = 68;
inline constexpr int firstPolice = 69;

// The owner of the scene gunman's shots: no person, so its hits have no attacker.
inline constexpr int sceneGunman = 90;

// A person's isDakko while it carries a pet in its arms (with dakkoAnimal set): a real person's
// number in a long game, so dakkoAnimal tells the two apart.
inline constexpr int carriedPet = 100;

// Stored records hold this many persons; people numbered from here on are never saved.
inline constexpr int recorded = 70;

constexpr bool isStudentNo(int n) { return n >= firstStudent && n < firstStudent + students; }
constexpr bool isClassTeacherNo(int n) { return n >= firstClassTeacher && n < firstClassTeacher + classTeachers; }
// The people whose animator may sit on their own object when the model child has none: the player's
// person and students 45 and 47.
constexpr bool mayAnimateOwnObject(int n) { return n == player || n == 45 || n == 47; }

// The roots of computer-driven people, and of the player's five bodies.
constexpr bool isComputerPersonRoot(std::string_view name) {
  return name == "npc" || name == "Vuruzu" || name == "Naoko";
}
constexpr bool isPlayerBodyRoot(std::string_view name) {
  return name == "f02_h_zizade" || name == "f05_h_satomi" || name == "m01_h_satosi" || name == "p_Naoko" ||
         name == "p_Vuruzu";
}
constexpr bool isPersonRoot(std::string_view name) { return isComputerPersonRoot(name) || isPlayerBodyRoot(name); }

}  // namespace people
