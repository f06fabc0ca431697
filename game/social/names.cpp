// People's shown names in the current language, from their name indexes and the director's tables,
// with the fixed names of the special characters, the delinquents, a masked face, the player and the
// player's lover.
#include <optional>
#include <string>
#include <vector>

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/name_mask.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

struct Pair {
  const char* english;
  const char* chinese;
};

std::string pick(const Pair& p) { return Main::pickText(p.english, p.chinese); }

// The labels shared by given and family names: kinds that are named by what they are.
const Pair* kindLabel(int type) {
  static const Pair sakura{"樱花", "樱花"}, naoko{"直子", "直子"};
  static const Pair badBoy{"Bad boy", "不良"}, badGirl{"Bad girl", "女不良"}, divaz{"Divaz", "灵梦"};
  switch (type) {
    case kind::vuruzu:
    case kind::zombieVuruzu: return &sakura;
    case kind::naoko:
    case kind::zombieNaoko: return &naoko;
    case kind::badBoy:
    case kind::zombieBadBoy: return &badBoy;
    case kind::badGirl:
    case kind::zombieBadGirl: return &badGirl;
    case kind::divaz:
    case kind::zombieDivaz: return &divaz;
    default: return nullptr;
  }
}

std::string tableEntry(const std::vector<std::string>& english, const std::vector<std::string>& chinese, int i) {
  const auto& table = Main::English ? english : chinese;
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : std::string();
}

// The player's chosen names: the lover's for the player's lover, the player's own for the player;
// only while this person knows its director and the name is not empty.
const std::string* chosenName(const Character& self, int no2) {
  if (!self.main) return nullptr;
  const Main::envData& env = self.main->env1;
  const Character* player = Main::personAt(self.playerNo);
  if (player && player->lover == no2 && !env.loverName.empty()) return &env.loverName;
  if (no2 == self.playerNo && !env.userName.empty()) return &env.userName;
  return nullptr;
}

// A given or family name that no table decides: empty for nobody, unknown for the masked player,
// the player's chosen names, and the boy player's own part; none for everyone else.
std::optional<std::string> nameBeforeTables(const Character& self, int no2, const Pair& boysOwn) {
  const Character* c = Main::personAt(no2);
  if (!c) return std::string();
  if (no2 == self.playerNo && wearsNameMask(*c)) return pick({"Unknown", "不明"});
  if (const std::string* chosen = chosenName(self, no2)) return *chosen;
  if (no2 == self.playerNo && c->sex == 1) return pick(boysOwn);
  return std::nullopt;
}

}  // namespace

std::string Character::getLname(int no2) {
  if (auto name = nameBeforeTables(*this, no2, {"Satoshi", "智"})) return *name;
  const Character* c = Main::personAt(no2);
  if (c->type == kind::hairdresser) return pick({"Chisato", "千里"});
  static const std::vector<std::pair<int, Pair>> fixedGiven = {
      {7, {"Sora", "空"}},
      {14, {"Asato", "朝人"}},
      {22, {"Kyota", "京太"}},
      {30, {"Keiya", "庆也"}},
      {34, {"Hayato", "隼人"}},
      {36, {"Daiki", "大树"}},
      {38, {"Yutaro", "优太郎"}},
      {40, {"Yoshiki", "义树"}},
      {44, {"Akira", "昭"}},
      {45, {"Rin", "凛"}},
      {people::lecturer, {"Yuzuru", "谦"}},
  };
  for (const auto& [n, name] : fixedGiven)
    if (n == no2) return pick(name);
  if (const Pair* label = kindLabel(c->type)) return pick(*label);
  return tableEntry(Main::lnamesE, Main::lnames, c->lname);
}

std::string Character::getFname(int no2) {
  if (auto name = nameBeforeTables(*this, no2, {"Zuzu", "伊藤"})) return *name;
  const Character* c = Main::personAt(no2);
  if (const Pair* label = kindLabel(c->type)) return pick(*label);
  return tableEntry(Main::fnamesE, Main::fnames, c->fname);
}

std::string Character::getName(int no2) {
  const Character* c = Main::personAt(no2);
  if (!c) return "";
  if (wearsNameMask(*c)) return pick({"Unknown", "不明"});
  if (const std::string* chosen = chosenName(*this, no2)) return *chosen;
  switch (c->type) {
    case kind::vuruzu:
    case kind::zombieVuruzu: return "Vuruzu";
    case kind::naoko:
    case kind::zombieNaoko: return "Naoko";
    case kind::badBoy:
    case kind::zombieBadBoy: return pick({"Bad boy", "不良"});
    case kind::badGirl:
    case kind::zombieBadGirl: return pick({"Bad girl", "女不良"});
    case kind::divaz:
    case kind::zombieDivaz: return pick({"Divaz", "灵梦"});
    default: break;
  }
  if (no2 == playerNo && c->sex == 1) return pick({"Satoshi Zuzu", "伊藤 智"});
  if (Main::English) return getLname(no2) + " " + getFname(no2);
  return getFname(no2) + getLname(no2);
}
