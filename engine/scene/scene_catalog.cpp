/*
 * Keeps scene builders by name and turns a name into a rebuild of the current scene. Direct and
 * background loads both end in loadScene, which swaps the builder and requests a reload, so the
 * old objects stay until that request is acted on. Background loads wait in a list that stepAll
 * polls.
 */
#include "engine/scene/scene_catalog.h"

#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

struct Entry {
  SceneCatalog::Builder builder;
  SceneCatalog::Readiness ready;
};

std::map<std::string, Entry, std::less<>>& catalog() {
  static std::map<std::string, Entry, std::less<>> c;
  return c;
}

// Weak, so a load whose last handle is dropped before it completes is forgotten and never switches
// the scene.
std::vector<std::weak_ptr<SceneLoad>>& loading() {
  static std::vector<std::weak_ptr<SceneLoad>> l;
  return l;
}

const Entry* entry(std::string_view name) {
  const auto it = catalog().find(name);
  return it == catalog().end() ? nullptr : &it->second;
}

}  // namespace

void SceneCatalog::add(std::string name, Builder builder, Readiness ready) {
  catalog()[std::move(name)] = {std::move(builder), std::move(ready)};
}

bool SceneCatalog::has(std::string_view name) { return entry(name) != nullptr; }

bool loadScene(std::string_view name) {
  const Entry* e = entry(name);
  if (!e) {
    log::warn("scene: there is no scene named \"" + std::string(name) + "\" to load");
    return false;
  }
  log::info("scene: loading " + std::string(name));
  Scene& scene = Scene::current();
  scene.setBuilder(e->builder);
  scene.requestReload();
  return true;
}

std::shared_ptr<SceneLoad> SceneLoad::begin(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::string(name);
  if (const Entry* e = entry(name)) {
    load->known_ = true;
    load->readiness_ = e->ready;
  } else {
    log::warn("scene: there is no scene named \"" + load->name_ + "\" to load in the background");
  }
  loading().push_back(load);
  return load;
}

void SceneLoad::stepAll(float dt) {
  auto& all = loading();
  std::vector<std::shared_ptr<SceneLoad>> live;
  for (auto& w : all)
    if (auto l = w.lock(); l && !l->done_ && l->known_) live.push_back(std::move(l));
  // The list is settled before any readiness callback runs: one that begins another load grows
  // this list, not the one being walked, and the new load is first stepped on the next call.
  all.assign(live.begin(), live.end());
  for (auto& l : live) {
    l->seconds_ += dt;
    // Once true it stays true, so readiness isn't asked again while activation is withheld.
    if (!l->ready_) l->ready_ = !l->readiness_ || l->readiness_(l->seconds_);
    if (l->ready_ && l->allowSceneActivation) {
      l->done_ = true;
      loadScene(l->name_);
    }
  }
}

}  // namespace engine
