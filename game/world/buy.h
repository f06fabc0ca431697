#pragma once
// buy: goods on display at a shop spot, an object named "item".
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class buy : public engine::Behaviour {
 public:
  std::vector<std::string> foods = {"Cola", "water_bottle", "Cake",    "Donuts", "Hambuger", "HamEgg",  "IceCream",
                                    "Milk", "Waffle",       "conserv", "fish",   "Cauldron", "Pumpkin", "medicine"};
  std::vector<std::string> weapons = {"Sword",       "chair",   "Knife",    "Axe",         "Bat",
                                      "tacticKnife", "katana",  "M4_Rifle", "Pistol",      "Broom",
                                      "Rock",        "Neko01",  "Neko02",   "lowball",     "Lighter",
                                      "Mine",        "BigMine", "TimeBomb", "BigTimeBomb", "RocketLauncher",
                                      "trashbox",    "syringe", "Anbumask", "shield",      "cart"};
  std::vector<std::string> items = {"vaulting horse", "item"};
  std::string itemName;  // the goods sold
  int price = 0;         // money; 100 is $1
  int no = 0;            // the goods' item code, the medicine kind or the ticket number
};
