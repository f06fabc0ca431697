#pragma once
// The top menu's look items in list order: each is "/Canvas/TopMenu/ScrollView/Content/<name>" with its
// "Button" and "Lock" icon. The button code is the item's index in the unlock list plus 2.
#include <string>
#include <vector>

struct LookItem {
  std::string name;
  int code;
};

const std::vector<LookItem>& lookItems();
