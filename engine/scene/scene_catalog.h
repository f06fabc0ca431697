#pragma once
// Scenes by name. A scene is a builder run on the one scene the frame loop has, after everything there
// went; loading a scene by name swaps the builder, so a later reload builds that scene again.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class SceneCatalog {
 public:
  using Builder = std::function<void(Scene&)>;
  // Whether a scene loaded in the background is ready after this many seconds of loading. Scenes built
  // in code are ready at once; a scene with content to fetch first says when it has it.
  using Readiness = std::function<bool(float secondsLoading)>;
  static void add(std::string name, Builder builder, Readiness ready = {});
  static bool has(std::string_view name);
};

// At the end of this frame the current scene is built afresh as the named one. False, with a log line
// and nothing changed, for a name the catalog lacks.
bool loadScene(std::string_view name);

// A scene loading in the background. It switches only once it is ready and its activation has been
// allowed: from the start of the next frame it is done, and the switch happens at that frame's end.
class SceneLoad {
 public:
  // A name the catalog lacks gives a load that never completes, with a log line.
  static std::shared_ptr<SceneLoad> begin(std::string_view name);

  bool allowSceneActivation = false;
  bool isDone() const { return done_; }
  bool isReady() const { return ready_; }

  // The frame loop's first step: every load in progress looks at its readiness.
  static void stepAll(float dt);

 private:
  std::string name_;
  SceneCatalog::Readiness readiness_;
  float seconds_ = 0;
  bool ready_ = false, done_ = false, known_ = false;
};

}  // namespace engine
