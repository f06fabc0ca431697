// The lines people say and the names they know, as each person's own copy starts out.
#include "game/person/text_tables.h"

namespace person_tables {

// The male answers and compliments are the same lines; only two of the insults differ.
const std::vector<std::string>& good() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. It is const: a person who needs different lines must change a copy. The other tables
  // work the same way.
  static const std::vector<std::string> t = {
      "又来了", "真的吗？", "好开心", "再多说点", "谢谢",
  };
  return t;
}

// Returns the very same table, so an edit to good() changes the male answers too.
const std::vector<std::string>& b_good() { return good(); }

const std::vector<std::string>& goodE() {
  // Five entries, as many as good(), so an index valid in one is valid in the other. The \n marks
  // break the line inside the balloon.
  static const std::vector<std::string> t = {
      "No such thing.", "Really?\nThank you", "I'm happy.", "Say more.", "Thank you.",
  };
  return t;
}

const std::vector<std::string>& bad() {
  // Six entries, matched in number by badE(); an insertion here needs one there as well.
  static const std::vector<std::string> t = {
      "太过分了", "你是认真的吗？", "这是什么？", "好烦", "好恶心", "别太过分了",
  };
  return t;
}

// Shares bad() itself, not a copy.
const std::vector<std::string>& b_bad() { return bad(); }

const std::vector<std::string>& badE() {
  static const std::vector<std::string> t = {
      "Terrible.", "Are you serious?", "What is that?", "annoying.", "disgusting.", "That's enough.",
  };
  return t;
}

const std::vector<std::string>& good2() {
  // Ten compliments in the same order as good2E(): entry 2 is about looking thinner in both, entry
  // 9 about being smart.
  static const std::vector<std::string> t = {
      "你好可爱", "发型真可爱", "你瘦了？", "你真可爱", "美女", "真不错", "好漂亮", "喜欢你", "…喜欢你", "你真聪明",
  };
  return t;
}

const std::vector<std::string>& b_good2() { return good2(); }

const std::vector<std::string>& good2E() {
  static const std::vector<std::string> t = {
      "You look cute", "You have \na cute hairstyle.", "You look thinner", "You're so cute", "You look beauty",
      "You're lovely", "You look nice\n today",        "I like you",       "...I love you",  "You're smart",
  };
  return t;
}

const std::vector<std::string>& bad2() {
  // Twelve insults. Entries 3 and 6 are the ones that b_bad2() words differently; the rest must be
  // edited in both tables to stay alike.
  static const std::vector<std::string> t = {
      "丑八怪", "恶心", "土气", "饭桶", "走开", "好烦", "你头发乱了", "讨厌你", "笨蛋", "傻瓜", "大笨蛋", "真土气",
  };
  return t;
}

const std::vector<std::string>& b_bad2() {
  // A full table of its own, because a shared one could not carry the different entries 3 and 6.
  // It keeps the length and order of bad2().
  static const std::vector<std::string> t = {
      "丑八怪", "恶心", "土气", "大胃王", "走开", "好烦", "头发乱了", "讨厌你", "笨蛋", "傻瓜", "大笨蛋", "真土气",
  };
  return t;
}

const std::vector<std::string>& bad2E() {
  // Follows the order of bad2(): entry 3 is about size, entry 6 about untidy hair.
  static const std::vector<std::string> t = {
      "You're Ugly", "disgusting",      "It's unreasonable.", "You're getting bigger.",
      "Go away",     "That's annoying", "You have bed hair",  "I hate you",
      "You're Fool", "You're stupid",   "You're idiot",       "unreasonable",
  };
  return t;
}

const std::vector<std::string>& foods() {
  // These are object names, so spelling and case count: "Cake" (entry 2) and "cake" (entry 29) are
  // separate entries, and tidying "Hambuger" would break the match with its object. Add new names
  // at the end, since an insertion before entry 13 would move "medicine" off its number.
  static const std::vector<std::string> t = {
      "Cola",          "water_bottle",  "Cake",          "Donuts",
      "Hambuger",      "HamEgg",        "IceCream",      "Milk",
      "Waffle",        "conserv",       "fish",          "Cauldron",
      "Pumpkin",       "medicine",      "Tuna",          "Shark",
      "Onigiri",       "Cheese",        "Fries",         "Tempura",
      "Watermelon",    "Orca",          "Dolphin",       "Turtle",
      "ZomOyaji_head", "choco",         "acorn",         "apple",
      "banana",        "cake",          "candy",         "carrot",
      "cherry",        "egg",           "galic",         "grape",
      "ham",           "hambuger",      "icecream",      "kiwi",
      "lemon",         "mushroom",      "onion",         "orange",
      "pea",           "pizza",         "pumpkin",       "tomato",
      "waffle",        "watermelon",    "yam",           "yogult",
      "burger",        "cheese_burger", "double_burger", "double_cheese_burger",
      "fish_burger",   "Beer",
  };
  return t;
}

const std::vector<std::string>& teachJ() {
  // Entries 0 to 2 are formulas, identical in teach(); from entry 3 on the two tables carry the
  // same facts in different languages.
  static const std::vector<std::string> t = {
      "E=mc^2", "F=ma", "f'=3x^2+x", "营养在小肠中\n被吸收", "抗生素对\n病毒无效", "电话的发明者\n生于1847年",
  };
  return t;
}

const std::vector<std::string>& teach() {
  // Same six entries as teachJ(), with more line breaks because the English sentences run longer.
  static const std::vector<std::string> t = {
      "E=mc^2",
      "F=ma",
      "f'=3x^2+x",
      "Nutrition is \nabsorbed \nin the\n small intestine",
      "Antibiotics are \nnot valid\n for virus",
      "The inventor of the telephone\nwas born in 1847",
  };
  return t;
}

const std::vector<std::string>& clubNameJ() {
  // The index is the club number, so the order is fixed: club 4 is karate here and in clubNameE().
  // The empty entry 0 must stay, or each club would shift by one.
  static const std::vector<std::string> t = {
      "", "网球", "游泳", "游戏", "空手道", "篮球", "园艺", "音乐", "烹饪", "足球",
  };
  return t;
}

const std::vector<std::string>& clubNameE() {
  // Ten entries, as in clubNameJ(); a new club needs a name at the same index in both.
  static const std::vector<std::string> t = {
      "", "tennis", "swimming", "game", "karate", "basket", "gardening", "music", "cooking", "soccer",
  };
  return t;
}

}  // namespace person_tables
