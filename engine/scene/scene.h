#pragma once
// The scene owns every object. Lookups see active objects only; removal happens at the end of the frame.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

// Per-scene engine services (physics world, nav mesh, animation, canvas): made on first use, dropped
// with the scene's objects on reload. The frame loop calls their hooks in its fixed order.
class SceneService {
 public:
  virtual ~SceneService() = default;
  virtual void physicsStep(float dt) {}  // one fixed step, after every onPhysicsStep
  virtual void inputStep() {}            // after input is polled
  virtual void animationStep(float dt) {}
  virtual void beforeRemovals() {}
  virtual void render() {}
  // Lower runs first within a hook.
  virtual int order() const { return 0; }
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;

  // The scene the frame loop runs; engine::find and the templates use it.
  static Scene& current();
  static void setCurrent(Scene* s);

  Ref<SceneObject> create(std::string name, SceneObject* parent = nullptr);
  Ref<SceneObject> create(std::string name, const Vec3& position, const Quat& rotation = kIdentity,
                          SceneObject* parent = nullptr);
  // Removed at the end of the frame in which the delay is over.
  void destroy(SceneObject* object, float delaySeconds = 0);
  void destroy(Component* part, float delaySeconds = 0);

  // "/A/B" is anchored at the root; "A/B" and "Name" match at any depth. Active objects only.
  Ref<SceneObject> find(std::string_view path) const;
  Ref<SceneObject> findWithTag(std::string_view tag) const;
  std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag) const;
  std::vector<SceneObject*> roots() const;
  // Every live object in creation order (hidden ones included).
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // The builder makes the scene's content; load() runs it, reload() makes every object afresh but those
  // that survive loads.
  void setBuilder(std::function<void(Scene&)> builder) { builder_ = std::move(builder); }
  void load();
  // Asks for a reload at the end of this frame (after removals).
  void requestReload() { reloadRequested_ = true; }
  bool reloadRequested() const { return reloadRequested_; }
  void reloadNow();

  template <class S>
  S& service() {
    auto& slot = services_[std::type_index(typeid(S))];
    if (!slot) {
      slot = std::make_unique<S>(*this);
      sortedServices_.clear();
    }
    return static_cast<S&>(*slot);
  }
  template <class S>
  S* findService() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }
  // In order() order, for the frame loop.
  const std::vector<SceneService*>& services();

  // Frame-loop support.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  void runStarts();
  void removeDue();
  // Calls a hook on every started, active, enabled behaviour whose class has it, in creation order
  // (new ones made meanwhile wait for the next call).
  void forEachBehaviour(Behaviour::Hook hook, void (Behaviour::*call)());
  // Removes every object, those that survive loads included.
  void clear();

 private:
  void clear(bool keepSurvivors);
  void registerComponent(Component* c);
  void removeNow(SceneObject* o);
  void collectDue(SceneObject* o, std::vector<SceneObject*>& out, std::unordered_set<SceneObject*>& seen);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  // Per hook, the behaviours not yet known to leave it as it is, in creation order.
  std::array<std::vector<Behaviour*>, Behaviour::kHookCount> hooked_;
  struct Pending {
    Ref<SceneObject> object;
    Ref<Component> part;
    int64_t dueMicros;
  };
  std::vector<Pending> pending_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
  std::vector<SceneService*> sortedServices_;
  std::function<void(Scene&)> builder_;
  bool reloadRequested_ = false;
  bool clearing_ = false;
  friend class SceneObject;
};

// Lookups in the current scene.
Ref<SceneObject> find(std::string_view path);
Ref<SceneObject> findWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag);
void destroy(SceneObject* object, float delaySeconds = 0);
// Depth-first from `from` (itself first) among active objects: the first whose name contains `part`,
// or whose name equals `name`.
SceneObject* findDeepByNamePart(SceneObject* from, std::string_view part);
SceneObject* findDeepByName(SceneObject* from, std::string_view name);

// Object templates by resource path ("Velmora/npc"); game/scene registers their builders.
class Templates {
 public:
  // The builder makes the template's object (named for the template, e.g. "npc") in the scene.
  using Builder = std::function<Ref<SceneObject>(Scene&)>;
  static void add(std::string path, Builder builder);
  static bool has(std::string_view path);
  // A copy named "<name>(Clone)" at the pose given; a missing template logs one line and gives empty.
  static Ref<SceneObject> create(std::string_view path, const Vec3& position = Vec3(0),
                                 const Quat& rotation = kIdentity, SceneObject* parent = nullptr);
  static void clear();
};

}  // namespace engine
