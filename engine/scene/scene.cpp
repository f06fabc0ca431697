/*
 * Owns the scene's objects, looks them up, calls the behaviours' hooks and takes objects apart.
 * destroy() only queues; removeDue() does the work in a fixed order: onDestroy while the tree
 * stands, then detaching and marking dead, then purging the lists of raw pointers, and freeing
 * last. clear() and load() go through the same removal. The free functions and the templates work
 * on the current scene, except destroy(), which uses the object's own.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
Scene* g_current = nullptr;

// The parts are views into the caller's text. "A//B" gives "A", "" and "B", while a slash at the
// end adds nothing.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

// Built on first use, so templates can be registered before main() whatever the order of static
// initialisation. std::less<> allows lookup by string_view without making a string.
std::map<std::string, Templates::Builder, std::less<>>& templateTable() {
  static std::map<std::string, Templates::Builder, std::less<>> table;
  return table;
}
}  // namespace

Scene::Scene() {
  if (!g_current) g_current = this;
}

Scene::~Scene() {
  clear();
  if (g_current == this) g_current = nullptr;
}

Scene& Scene::current() {
  // If no scene is current when this is built, its constructor makes it the current one, and a
  // scene made later takes over only through setCurrent().
  static Scene fallback;  // only reached when nobody made a scene yet
  return g_current ? *g_current : fallback;
}

void Scene::setCurrent(Scene* s) { g_current = s; }

Ref<SceneObject> Scene::create(std::string name, SceneObject* parent) {
  // Held by pointer, so an object's address stays the same as the vector grows.
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject* o = objects_.back().get();
  if (parent) o->transform().setParent(&parent->transform(), false);
  return o;
}

Ref<SceneObject> Scene::create(std::string name, const Vec3& position, const Quat& rotation, SceneObject* parent) {
  auto o = create(std::move(name), parent);
  o->transform().setPositionAndRotation(position, rotation);
  return o;
}

void Scene::registerComponent(Component* c) {
  c->attached();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    behaviours_.push_back(b);
    for (auto& list : hooked_) list.push_back(b);
    b->onCreate();
    if (b->alive()) b->noteEnabled();
  }
}

void Scene::destroy(SceneObject* object, float delaySeconds) {
  if (!object) return;
  // A negative delay counts as zero. Even then the object stands until the next removeDue().
  pending_.push_back({object, {}, Time::nowMicros() + static_cast<int64_t>(std::max(0.0f, delaySeconds) * 1e6f)});
}

void Scene::destroy(Component* part, float delaySeconds) {
  if (!part) return;
  pending_.push_back({{}, part, Time::nowMicros() + static_cast<int64_t>(std::max(0.0f, delaySeconds) * 1e6f)});
}

// "A/B" matches a B under an A at any depth; "/A/B" only when that A is a root. Only active
// objects are found, and the one created first wins.
Ref<SceneObject> Scene::find(std::string_view path) const {
  const bool rooted = !path.empty() && path[0] == '/';
  const auto parts = splitPath(rooted ? path.substr(1) : path);
  if (parts.empty()) return {};
  for (auto& up : objects_) {
    SceneObject* o = up.get();
    if (o->name() != parts.back() || !o->activeInHierarchy()) continue;
    // Walk up the path's earlier names.
    SceneObject* cur = o;
    bool match = true;
    // Starts at the last name but one and runs down to 0: with three names it checks 1, then 0.
    // cur ends on the object for the first name, which the rooted test below relies on.
    for (size_t i = parts.size() - 1; i-- > 0;) {
      cur = cur->parent();
      if (!cur || cur->name() != parts[i]) {
        match = false;
        break;
      }
    }
    if (match && rooted && cur->parent()) match = false;
    if (match) return o;
  }
  return {};
}

Ref<SceneObject> Scene::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag() == tag && o->activeInHierarchy()) return o.get();
  return {};
}

std::vector<Ref<SceneObject>> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<Ref<SceneObject>> out;
  for (auto& o : objects_)
    if (o->tag() == tag && o->activeInHierarchy()) out.emplace_back(o.get());
  return out;
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->parent()) out.push_back(o.get());
  return out;
}

const std::vector<SceneService*>& Scene::services() {
  // A differing count is the sign to sort again. Services of equal order() keep the sequence they
  // have in services_.
  if (sortedServices_.size() != services_.size()) {
    sortedServices_.clear();
    for (auto& [type, s] : services_) sortedServices_.push_back(s.get());
    std::stable_sort(sortedServices_.begin(), sortedServices_.end(),
                     [](SceneService* a, SceneService* b) { return a->order() < b->order(); });
  }
  return sortedServices_;
}

void Scene::runStarts() {
  // Behaviours added by an onStart() wait for the next call. The loop goes by index because adding
  // may move the vector. Inactive ones are passed over and start once they are active.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ || !b->alive() || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    b->onStart();
  }
}

void Scene::forEachBehaviour(Behaviour::Hook hook, void (Behaviour::*call)()) {
  auto& list = hooked_[static_cast<size_t>(hook)];
  const size_t count = list.size();
  bool dropped = false;
  // The size is read again after every call: a hook may clear the scene.
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (!b->started_ || !b->alive() || !b->isActiveAndEnabled()) continue;
    (b->*call)();
    // If the hook cleared the scene, b no longer exists, so the size is tested before b is read.
    if (i < list.size() && b->skips(hook)) dropped = true;
  }
  // Erased after the loop, so that no index shifts and no behaviour is missed while hooks run.
  if (dropped) std::erase_if(list, [hook](Behaviour* b) { return b->skips(hook); });
}

void Scene::collectDue(SceneObject* o, std::vector<SceneObject*>& out, std::unordered_set<SceneObject*>& seen) {
  // An object destroyed twice, or with a parent that goes too, goes once.
  if (!seen.insert(o).second) return;
  out.push_back(o);
  for (auto* ch : o->children()) collectDue(ch, out, seen);
}

void Scene::removeDue() {
  const int64_t now = Time::nowMicros();
  std::vector<SceneObject*> dueObjects;
  std::vector<Component*> dueParts;
  std::vector<Pending> keep;
  std::unordered_set<SceneObject*> goneObjects;
  for (auto& p : pending_) {
    if (p.dueMicros > now) {
      keep.push_back(p);
      continue;
    }
    if (p.object) collectDue(p.object.get(), dueObjects, goneObjects);
    if (p.part) dueParts.push_back(p.part.get());
  }
  // Replaced before any hook runs, so a destroy() called from onDestroy() is queued for the next
  // removal and not lost.
  pending_ = std::move(keep);
  if (dueObjects.empty() && dueParts.empty()) return;

  // In the order they were found, never the set's: leaving the physics world in address order would
  // make the next step's contacts differ from run to run.
  std::vector<Component*> goneInOrder;
  std::unordered_set<Component*> goneParts;
  // A part that is due both by itself and through its object is detached only once.
  const auto addGone = [&](Component* c) {
    if (goneParts.insert(c).second) goneInOrder.push_back(c);
  };
  for (auto* c : dueParts) addGone(c);
  for (auto* o : dueObjects)
    for (auto& c : o->components_) addGone(c.get());

  // Tell every part first, while the whole tree still stands.
  for (auto* o : dueObjects)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->onDestroy();
  // Parts whose object goes too were told in the loop above.
  for (auto* c : dueParts)
    if (!goneObjects.count(&c->object()))
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->onDestroy();
  for (auto* c : goneInOrder) {
    c->detached();
    c->markDead();
    if (auto* b = dynamic_cast<Behaviour*>(c)) Scheduler::instance().forget(b);
  }
  const auto gone = [&](Behaviour* b) { return goneParts.count(b) > 0; };
  // These lists hold raw pointers, so they are purged before the parts are freed below.
  std::erase_if(behaviours_, gone);
  for (auto& list : hooked_) std::erase_if(list, gone);
  // Lone parts leave their objects.
  for (auto* c : dueParts) {
    SceneObject& o = c->object();
    if (goneObjects.count(&o)) continue;
    auto& list = o.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; }), list.end());
  }
  for (auto* o : dueObjects) {
    o->markDead();
    // Only the link to a parent that stays needs cutting. If B goes with its child C, just the
    // children of B's parent change.
    if (o->parent_ && !goneObjects.count(o->parent_)) {
      auto& ch = o->parent_->children_;
      ch.erase(std::remove(ch.begin(), ch.end(), o), ch.end());
    }
  }
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [&](auto& u) { return goneObjects.count(u.get()) > 0; }),
      objects_.end());
}

void Scene::clear() { clear(false); }

void Scene::clear(bool keepSurvivors) {
  clearing_ = true;
  // Queuing the roots is enough, since collectDue() brings in everything below them.
  for (auto& o : objects_)
    if (!o->parent() && !(keepSurvivors && o->survivesLoads())) pending_.push_back({o.get(), {}, 0});
  removeDue();
  if (keepSurvivors) {
    // Delayed removals of surviving objects stay queued; entries whose target has just gone are
    // dropped.
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [](const Pending& p) { return !p.object && !p.part; }),
        pending_.end());
  } else {
    // A full clear also drops what onDestroy() hooks created or queued during the removal.
    pending_.clear();
    objects_.clear();
    behaviours_.clear();
    for (auto& list : hooked_) list.clear();
  }
  // Services go even when objects survive, so a survivor must not keep a pointer to one across a
  // load.
  services_.clear();
  sortedServices_.clear();
  clearing_ = false;
}

void Scene::load() {
  clear(true);
  if (builder_) builder_(*this);
}

void Scene::reloadNow() {
  // Reset first, so a request made while the scene is being built is not wiped.
  reloadRequested_ = false;
  load();
}

Ref<SceneObject> find(std::string_view path) { return Scene::current().find(path); }
Ref<SceneObject> findWithTag(std::string_view tag) { return Scene::current().findWithTag(tag); }
std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag) { return Scene::current().findAllWithTag(tag); }
void destroy(SceneObject* object, float delaySeconds) {
  if (object) object->scene().destroy(object, delaySeconds);
}

// Searches depth-first, the starting object included. An inactive object hides its whole branch,
// and an empty part matches the starting object.
SceneObject* findDeepByNamePart(SceneObject* from, std::string_view part) {
  if (!from || !from->activeInHierarchy()) return nullptr;
  if (from->name().find(part) != std::string::npos) return from;
  for (auto* ch : from->children())
    if (auto* f = findDeepByNamePart(ch, part)) return f;
  return nullptr;
}

SceneObject* findDeepByName(SceneObject* from, std::string_view name) {
  if (!from || !from->activeInHierarchy()) return nullptr;
  if (from->name() == name) return from;
  for (auto* ch : from->children())
    if (auto* f = findDeepByName(ch, name)) return f;
  return nullptr;
}

// Adding a path again replaces its builder.
void Templates::add(std::string path, Builder builder) { templateTable()[std::move(path)] = std::move(builder); }

bool Templates::has(std::string_view path) { return templateTable().find(path) != templateTable().end(); }

Ref<SceneObject> Templates::create(std::string_view path, const Vec3& position, const Quat& rotation,
                                   SceneObject* parent) {
  auto it = templateTable().find(path);
  if (it == templateTable().end()) {
    log::warn("template not found: " + std::string(path));
    return {};
  }
  Ref<SceneObject> o = it->second(Scene::current());
  if (!o) {
    log::warn("template builder made nothing: " + std::string(path));
    return {};
  }
  // "Tree" becomes "Tree(Clone)", so a search for the exact name "Tree" does not find the copy.
  o->setName(o->name() + "(Clone)");
  if (parent) o->transform().setParent(&parent->transform(), false);
  // Set last, so the requested pose replaces whatever the builder or the new parent left.
  o->transform().setPositionAndRotation(position, rotation);
  return o;
}

void Templates::clear() { templateTable().clear(); }

}  // namespace engine
