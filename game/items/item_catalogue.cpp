// The catalogue's four name lists. Places are codes: a name keeps its index even where an earlier
// entry is never offered under it ("item" is taken by the shop rule first).
#include "game/items/item_catalogue.h"

namespace item_catalogue {

// Foods have base 0, so the index is the code itself: "Cola" is 0 and "Beer" is 55. The list is
// built on the first call and the same vector is returned from then on; itemGetter copies it into
// its own field.
const std::vector<std::string>& foods() {
  // Add new names at the end, since an insertion shifts the code of every later food. Matching is
  // by exact case, so "Cake" is 2 and "cake" is 32. Past 100 entries the food codes would run into
  // the weapon codes.
  static const std::vector<std::string> names = {
      "Cola",     "water_bottle", "Cake",   "Donuts",        "Hambuger",   "HamEgg",    "IceCream",  "Milk",
      "Waffle",   "conserv",      "fish",   "Cauldron",      "Pumpkin",    "medicine",  "Tuna",      "Shark",
      "Onigiri",  "Cheese",       "Fries",  "Tempura",       "Watermelon", "swimRing1", "swimRing2", "beachBall",
      "Orca",     "Dolphin",      "Turtle", "ZomOyaji_head", "choco",      "acorn",     "apple",     "banana",
      "cake",     "candy",        "carrot", "cherry",        "egg",        "galic",     "grape",     "ham",
      "hambuger", "icecream",     "kiwi",   "lemon",         "mushroom",   "onion",     "orange",    "pea",
      "pizza",    "pumpkin",      "tomato", "waffle",        "watermelon", "yam",       "yogult",    "Beer",
  };
  return names;
}

// Codes run from 100 for "Sword" to 171 for "Dynamite", which leaves room up to 199 before the
// object codes begin.
const std::vector<std::string>& weapons() {
  // The lower-case "chair" here is 101, while "Chair" among the objects is 202.
  static const std::vector<std::string> names = {
      "Sword",          "chair",          "Knife",       "Axe",           "Bat",       "tacticKnife",
      "katana",         "M4_Rifle",       "Pistol",      "Broom",         "Rock",      "Neko01",
      "Neko02",         "lowball",        "Lighter",     "Mine",          "BigMine",   "TimeBomb",
      "BigTimeBomb",    "RocketLauncher", "trashcan",    "syringe",       "Anbumask",  "shield",
      "cart",           "notepc",         "UZI",         "Ak-47",         "Shotgun",   "Revolver",
      "flamegun",       "Shovel",         "MagicHat",    "WaterCan",      "sball",     "bball",
      "acustic_guitar", "trumpet",        "tyawan",      "ThrowingKnife", "Mk98",      "ArmyHat",
      "CapHat",         "CowboyHat",      "EarFlapsHat", "WinterHat",     "PoliceCap", "snowball",
      "Anbumask2",      "TeddyBear",      "Bat2",        "healthMask",    "scarf",     "bow",
      "arrow",          "feed",           "Claymore",    "Cat",           "Bear",      "Bunny",
      "deckbrush",      "HairBand2",      "Halberd",     "Flail",         "Helmet",    "Racket",
      "toiletPaper",    "Spraycan",       "Wand",        "Cards",         "Earphone",  "Dynamite",
  };
  return names;
}

// Searched after foods and weapons, so a name that is also a food normally gets the food code:
// "fish" is offered as 10. One tagged as a toy skips the first two lists and is offered as 233,
// from index 33 here.
const std::vector<std::string>& items() {
  static const std::vector<std::string> names = {
      "vaulting horse",
      "item",
      "Chair",
      "Ski",
      "bag",
      "wct",
      "toilet02",
      "chair01",
      "chair01_2",
      "bench01_red",
      "loungeChair",
      "arbor_bench",
      "pianoChair",
      "Bench",
      "schoolDesk",
      "bag2",
      "bag3",
      "teapot",
      "0door",
      "0bed",
      "0sofa",
      "Coin",
      "Dollar_bag",
      "Gold_bar",
      "swing",
      "swing2",
      "typingChair",
      "precra",
      "toycraw",
      "toycraw2",
      "toycraw3",
      "tray",
      "drink",
      "fish",
      "bun2",
      "bun",
      "cheese",
      "tomatoe",
      "salad",
      "pickle",
      "chopped_steak",
      "french_fries",
      "tail",
      "HairTicket",
      "HairUndoTicket",
      "BarberChair",
      "wait3",
      "ClothTicket",
      "ClothUndoTicket",
      "FireWorks",
      "kanran",
  };
  return names;
}

// Only membership counts for these names, so their order carries no code. The sensor tries them
// after the other three lists.
const std::vector<std::string>& triggers() {
  static const std::vector<std::string> names = {"gravel", "basement", "basement2", "trashbox2"};
  return names;
}

}  // namespace item_catalogue
