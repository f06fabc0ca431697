#pragma once
// The templates looked up once per program run: a resource path found, or found missing, is not looked
// up again. The template is made from its path with engine::Templates::create.
#include <map>
#include <string>

#include "game/director/singleton.h"

class AssetsManager : public Singleton<AssetsManager> {
 public:
  std::map<std::string, bool> assetsCache;  // by resource path: whether there is a template
  bool GetAsset(const std::string& path);

 private:
  AssetsManager() = default;
  friend class Singleton<AssetsManager>;
};
