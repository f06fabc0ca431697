/*
 * Answers whether a template exists and caches both outcomes, so a missing path is warned about
 * once and stays missing afterwards.
 */
#include "game/ui/assets_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

bool AssetsManager::GetAsset(const std::string& path) {
  if (const auto cached = assetsCache.find(path); cached != assetsCache.end()) return cached->second;
  const bool found = engine::Templates::has(path);
  if (!found) engine::log::warn("assets: there is no template \"" + path + "\"");
  assetsCache[path] = found;
  return found;
}
