// The information panel's text about a person, as the person it is asked of sees it: identity, class
// or role, club, needs, money, mood, lover, who it likes and who likes it, rumours and activity, and for
// the player the kill counts. The text is made in its language here and is not translated afterwards.
#include <string>

#include "engine/core/format.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

namespace {

// A text in English, Spanish and Chinese; an empty Spanish text is the English one.
struct Words {
  const char* en;
  const char* es;
  const char* zh;
};

enum class Lang { english, spanish, chinese };

Lang panelLang() {
  if (Main::Spanish) return Lang::spanish;
  return Main::English ? Lang::english : Lang::chinese;
}

std::string inLang(Lang lang, const Words& w) {
  switch (lang) {
    case Lang::spanish: return *w.es ? w.es : w.en;
    case Lang::chinese: return w.zh;
    default: return w.en;
  }
}

std::string f1(double v) { return engine::text::custom(v, "0.0"); }
std::string f0(double v) { return engine::text::custom(v, "0"); }

// The club or office after a student's class; nothing for a number without a text in the language.
std::string clubText(Lang lang, int clubNo) {
  struct Club {
    int no;
    const char* en;
    const char* es;  // null: no Spanish text
    const char* zh;
  };
  static const Club kClubs[] = {
      {activity::none, " Club:none", " Club:none", " 社团：无"},
      {activity::tennis, " Club:Tennis", " Club:Tennis", " 社团：网球部"},
      {activity::swimming, " Club:Swimming", " Club:Swimming", " 社团：游泳部"},
      {activity::game, " Club:Game", " Club:Game", " 社团：游戏部"},
      {activity::karate, " Club:Karate", " Club:Karate", " 社团：空手道部"},
      {activity::basketball, " Club:Baske", " Club:Baske", " 社团：篮球部"},
      {activity::gardening, " Club:Gardening", nullptr, " 社团：园艺部"},
      {activity::music, " Club:Music", nullptr, " 社团：音乐部"},
      {activity::cooking, " Club:Cooking", nullptr, " 社团：烹饪部"},
      {activity::soccer, " Club:Soccer", nullptr, " 社团：足球部"},
      {activity::councilPresident, " President", " Presidente", " 学生会会长"},
      {activity::councilSecretary, " Secretary", " Secretaria", " 学生会书记"},
      {activity::councilTreasurer, " Treasurer", " Tesorero", " 学生会会计"},
      {activity::libraryCommittee, " Librarian", nullptr, " 图书委员"},
      {activity::safetyCommittee, " Safety Committee", " comite de seguridad", " 安全风纪委员"},
  };
  for (const auto& c : kClubs) {
    if (c.no != clubNo) continue;
    if (lang == Lang::spanish) return c.es ? c.es : "";
    return lang == Lang::chinese ? c.zh : c.en;
  }
  return "";
}

// A role line for the kinds that show one instead of a class.
const Words* roleLine(int type) {
  static const Words clerk{"Clerk\n", "", "事务员\n"}, principal{"Principal\n", "", "校长\n"},
      nurse{"Nurse\n", "", "保健老师\n"}, lecturer{"Lecture\n", "", "讲师\n"},
      hairdresser{"Hairdresser\n", "", "美容师\n"};
  switch (type) {
    case kind::clerk: return &clerk;
    case kind::principal: return &principal;
    case kind::nurse: return &nurse;
    case kind::lecturer: return &lecturer;
    case kind::hairdresser: return &hairdresser;
    default: return nullptr;
  }
}

}  // namespace

std::string Character::information0(int no2) {
  Character* c = Main::personAt(no2);
  if (no2 < 0 || !c) return "";
  const Lang lang = panelLang();
  const bool zh = lang == Lang::chinese;
  const bool isPlayer = no2 == playerNo;
  auto opinionOf = [c](int x) {
    return x >= 0 && x < static_cast<int>(c->reputation.size()) ? c->reputation[x] : 0.0f;
  };
  // Who no2 names, with its number and the opinion that puts it there.
  auto named = [&](const Words& label, int x, float value) {
    return inLang(lang, label) + getName(x) + "(#" + std::to_string(x + 1) + (zh ? ")评价:" : ")Eval:") + f1(value) +
           "\n";
  };
  auto namedOrNone = [&](bool shown, const Words& label, const Words& none, int x, float value) {
    return shown ? named(label, x, value) : inLang(lang, none);
  };

  std::string s = getName(no2) + (zh ? "的资料\n\n" : "'s information\n\n");
  const int classNo = getMyClassNo(no2);
  if (c->type == kind::student) {
    s += zh ? "学籍号码#" + std::to_string(no2 + 1) + " 班级:" + std::to_string(classNo) + "班"
            : "#" + std::to_string(no2 + 1) + " Class " + std::to_string(classNo);
  }
  if (c->type == kind::classTeacher)
    s += inLang(lang, {"Teacher class", "Maestro class", "教师 班主任:"}) + std::to_string(classNo) +
         (zh ? "班\n" : "\n");
  if (const Words* role = roleLine(c->type)) s += inLang(lang, *role);
  if (c->type == kind::student) {
    s += clubText(lang, c->clubNo);
    if (main)
      for (int k = 1; k <= 9 && k < static_cast<int>(main->leaders.size()); ++k)
        if (main->leaders[k] == no2) s += zh ? "(部长)" : "(Leader)";
    s += "\n";
  }
  s += inLang(lang, {"Inteligence:", "Inteligencia:", "智力:"}) + f1(c->inteli) + " " +
       inLang(lang, {"Power:", "Poder:", "体力:"}) + f1(c->power) + " " + (zh ? "HP:" : "H.P:") + f0(c->hp) + "/" +
       f0(c->hpMax) + "\n";
  s += inLang(lang, {"Hungry:", "Hambre:", "饥饿值:"}) + f1(c->hungry) + " " +
       inLang(lang, {"Pee:", "Pipí:", "厕所:"}) + f1(c->urine) + " " + "O2:" + f1(c->o2) +
       (lang == Lang::spanish ? "\n " : "\n");
  s += zh ? f0(c->money) + "元 " : "$" + f1(c->money / 100.0) + " ";
  if (isPlayer && main) s += std::to_string(main->mis1.GP) + "GP ";
  s += (zh ? "情绪:" : "Emotion:") + f1(c->emotion) + "\n";
  if (c->lover >= 0) s += (zh ? "恋人:" : "Lover:") + getName(c->lover) + "(#" + std::to_string(c->lover + 1) + ")\n";

  // Whom no2 likes and dislikes most, by its own opinion of them; who likes and dislikes no2 most, by
  // their opinion of no2.
  const float like = opinionOf(c->LoveMaxNo), hate = opinionOf(c->HateMaxNo);
  const float likedBy = c->LovedMaxNo >= 0 ? c->LovedMax : 0, hatedBy = c->HatedMaxNo >= 0 ? c->HatedMax : 0;
  s += namedOrNone(like > 10, {"The most like:", "el que mas gusta:", "喜欢的人:"},
                   {"The most like:none\n", "el que mas gusta:none\n", "喜欢的人:无\n"}, c->LoveMaxNo, like);
  s += namedOrNone(hate < -5, {"The most hate:", "el mas odia:", "讨厌的人:"},
                   {"The most hate:none\n", "el mas odia:none\n", "讨厌的人:无\n"}, c->HateMaxNo, hate);
  s += namedOrNone(likedBy > 10, {"The most being liked:", "el que más gustado:", "喜欢你的人:"},
                   {"The most being liked:none\n", "el que más gustado:none\n", "喜欢你的人:无\n"}, c->LovedMaxNo,
                   likedBy);
  s += namedOrNone(hatedBy < -5, {"The most being hated:", "el que más odiado:", "最讨厌你的人:"},
                   {"The most being hated:none\n", "el que más odiado:none\n", "讨厌你的人:无\n"}, c->HatedMaxNo,
                   hatedBy);
  s += inLang(lang, {"Total Eval:", "", "综合评价:"}) + f1(c->TotalEval) +
       inLang(lang, {" Avg Eval", "", " 平均评价"}) + f1(c->AVGEval) + "\n";
  if (!isPlayer)
    s += inLang(lang, {"eval for you:", "", "对你的评价:"}) + f1(opinionOf(no)) + " " +
         inLang(lang, {"Distance:", "Distancia:", "距离:"}) + f1(getDistance(no2)) + "\n";
  if (c->goodRumorNo >= 0)
    s += (zh ? "好传闻:" : "good rumor:") + getName(c->goodRumorNo) + "(" + std::to_string(c->goodRumorPower) + ") ";
  if (c->badRumorNo >= 0)
    s += (zh ? "坏传闻:" : "bad rumor:") + getName(c->badRumorNo) + "(" + std::to_string(c->badRumorPower) + ")";
  if (!isPlayer || Main::Auto) {
    const std::string_view stateName = st::name(c->state);
    s += (zh ? "\n状态:" : "state:") + (stateName.empty() ? std::to_string(c->state) : std::string(stateName));
  }
  if (isPlayer) {
    const int zombies = main ? main->env1.zombieKillerCount : 0;
    s += (zh ? "\n累计击退僵尸数:" : "\nzombie killer count:") + std::to_string(zombies);
    s += (zh ? "\n暗杀成功数:" : "\nassassinations:") + std::to_string(Main::humanKillerCount);
  }
  return s;
}
