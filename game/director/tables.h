#pragma once
// The director's fixed instance tables. Each director copies them (main.h), so a scene load always
// starts from these contents whatever the last director changed in its own copies.
#include <string>
#include <vector>

namespace director_tables {

// Item object names: a food's code is its index, a weapon's 100 + index, another item's 200 + index.
const std::vector<std::string>& foods();
const std::vector<std::string>& weapons();
const std::vector<std::string>& items();
// Hat templates "hats/<name>"; hat number n is entry n - 1.
const std::vector<std::string>& hats();

// Indexed by day % 7; day 0 is a Monday.
const std::vector<std::string>& weekly();
const std::vector<std::string>& weeklyE();

// Help tips by platform and language (help_iOS is in Japanese).
const std::vector<std::string>& help();
const std::vector<std::string>& helpE();
const std::vector<std::string>& HelpSpa();
const std::vector<std::string>& help_iOS();
const std::vector<std::string>& helpE_iOS();
const std::vector<std::string>& HelpSpa_iOS();

// Mission n is entries 3n (text), 3n + 1 (money) and 3n + 2 (GP), the rewards as decimal texts.
const std::vector<std::string>& missionJ();
const std::vector<std::string>& missionE();

// The player's default name, as row 2 of the population tables gives it.
inline constexpr int playerFname = 23, playerLname = 103;

// Looks of the fixed population 0..58: nameNo[2n] family and [2n + 1] given name, hairEyeColor[2n]
// hair and [2n + 1] eye colour, revMeganeClubNo[3n] mirrored hair, [3n + 1] glasses, [3n + 2] club,
// hairNo[n] hair style (63 entries, the last four unused), sincho[n] height of students 0..47.
const std::vector<int>& nameNo();
const std::vector<int>& hairEyeColor();
const std::vector<int>& revMeganeClubNo();
const std::vector<int>& hairNo();
const std::vector<float>& sincho();

// The person numbers with a boy's body whatever their kind, and the girls on the second girl's body
// (model 1).
bool isBoyNumber(int n);
bool isSecondBodyGirl(int n);

}  // namespace director_tables
