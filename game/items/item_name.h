#pragma once
// ItemName: the Chinese display names of items and vehicles that the prompts show. Keys are whole
// object names, case included; a name without an entry is shown as it is.
#include <string>

#include "game/director/singleton.h"

class ItemName : public Singleton<ItemName> {
 public:
  std::string GetName(const std::string& name) const;   // items
  std::string GetName2(const std::string& name) const;  // vehicles

 private:
  ItemName() = default;
  friend class Singleton<ItemName>;
};
