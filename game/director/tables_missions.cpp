// The mission table: text and rewards of each mission, kept as triplets per language.
#include <string>

#include "game/director/tables.h"

namespace director_tables {

namespace {

// One row carries both languages and one set of rewards, so the Chinese and English tables cannot
// differ in order or amounts. triplets() picks the language through a member pointer, and
// missionJ() and missionE() each keep one flattened result. A mission's number is its row's
// position in kMissions, which is why rows without content still take up a place.
struct Mission {
  const char* chinese;
  const char* english;
  int money;  // 元; shown divided by 100 as dollars in English
  int gp;
};

// Missions 15, 17 and 20 have no content: an empty English text marks them as not found.
constexpr Mission kMissions[] = {
    {"坐到自己的座位上", "Sitdown my seat", 500, 5},
    {"上课直到最后", "Take the lesson to the end", 500, 5},
    {"称赞某人", "Praise someone", 500, 5},
    {"在小卖部买零食", "Buy sweet at the school store", 500, 5},
    {"把零食送给某人", "Give sweet someone", 500, 5},
    {"偷走某人的零食", "Steal someone's sweet", 1000, 10},
    {"击败1个僵尸", "Kill one zombie", 500, 5},
    {"击败10个僵尸", "Kill 10 zombies", 1000, 5},
    {"击败100个僵尸", "Kill 100 zombies", 3000, 10},
    {"击败200个僵尸", "Kill 200 zombies", 5000, 30},
    {"同学击败僵尸", "Classmate kill zombie", 1000, 10},
    {"将僵尸同学恢复成人类", "Returning zombie classmate to human", 1000, 10},
    {"在没人看到的情况下杀死1个人", "Assassin one person", 500, 5},
    {"在没人看到的情况下杀死5个人", "Assassin five people", 1000, 10},
    {"在没人看到的情况下杀死30个人", "Assassin 30 people", 2000, 20},
    {"", "", 0, 0},
    {"加入一个社团", "Join club", 1000, 10},
    {"", "", 0, 0},
    {"告白", "Try Ask Out", 1000, 30},
    {"接吻", "Kiss someone", 2000, 30},
    {"empty", "", 0, 0},
    {"找一个恋人", "Make lover", 2000, 30},
    {"在恋人面前向别人告白", "AskOut another in front of my lover", 3000, 30},
    {"在恋人面前与别人接吻", "Kiss another in front of my lover", 3000, 30},
    {"智力超过100", "Intelligence exceeds 100", 3000, 30},
};

// Mission n fills elements 3n, 3n+1 and 3n+2 as text, money and gp. Mission 5 in English gives
// elements 15 to 17: "Steal someone's sweet", "1000", "10". The 25 rows make 75 strings.
std::vector<std::string> triplets(const char* Mission::*text) {
  std::vector<std::string> out;
  for (const Mission& m : kMissions) {
    // Empty rows are copied too, since skipping one would shift all later missions by three
    // elements. Row 20 has the Chinese text "empty", so only the English column marks it as having
    // no content.
    out.emplace_back(m.*text);
    // Rewards are stored as decimal text in the table's own unit: 500 becomes "500", with no
    // division by 100 here.
    out.push_back(std::to_string(m.money));
    out.push_back(std::to_string(m.gp));
  }
  return out;
}

}  // namespace

const std::vector<std::string>& missionJ() {
  // Filled once from the Chinese column, whatever the J in the name suggests; later calls skip
  // triplets().
  static const std::vector<std::string> table = triplets(&Mission::chinese);
  return table;
}

const std::vector<std::string>& missionE() {
  static const std::vector<std::string> table = triplets(&Mission::english);
  return table;
}

}  // namespace director_tables
