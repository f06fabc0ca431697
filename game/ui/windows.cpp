// Showing and hiding windows by name, the depth-first name searches everyone uses, and removing or
// re-posing a whole hierarchy.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {

// Looks one level down only and takes the first match. A null parent counts as not found, so the
// callers' warning covers both cases.
engine::SceneObject* directChild(engine::SceneObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (auto* c : parent->children())
    if (c->name() == name) return c;
  return nullptr;
}

}  // namespace

// A missing window is logged and otherwise ignored, so callers can go through a list of names
// without checking.
void Main::SetActive(engine::SceneObject* parent, const std::string& name, bool show) {
  if (auto* c = directChild(parent, name)) c->setActive(show);
  else
    engine::log::warn("setActive:Notfound name=" + name);
}

void Main::ToggleActive(engine::SceneObject* parent, const std::string& name) {
  // Flips the object's own flag, whatever the state of its parents.
  if (auto* c = directChild(parent, name)) c->setActive(!c->activeSelf());
  else
    engine::log::warn("setActive:Notfound name=" + name);
}

// Matches on part of a name, so a short name can also find an object with a longer one. Use
// FindDeep2 where the whole name must match.
engine::SceneObject* Main::FindDeep(engine::SceneObject* self, const std::string& name) {
  if (auto* o = self ? engine::findDeepByNamePart(self, name) : nullptr) return o;
  engine::log::warn("finddeep:Notfound name=" + name);
  return nullptr;
}

engine::SceneObject* Main::FindDeep2(engine::SceneObject* self, const std::string& name) {
  if (auto* o = self ? engine::findDeepByName(self, name) : nullptr) return o;
  engine::log::warn("finddeep:Notfound name=" + name);
  return nullptr;
}

void Main::AllDestroy(engine::SceneObject* o) {
  if (!o) return;
  for (auto* child : o->children()) engine::destroy(child);
  engine::destroy(o);
}

// Empties the object but keeps it, along with any direct child named exactly "gravel".
void Main::AllDestroy2(engine::SceneObject* o) {
  if (!o) return;
  for (auto* child : o->children())
    if (child->name() != "gravel") engine::destroy(child);
}

// Copies local position and rotation but not scale. Children are paired by name at each level; one
// without a partner is skipped with everything below it. If source siblings share a name, they all
// write to the same first match and the last one wins.
void Main::CopyTransformRecursively(engine::SceneObject& src, engine::SceneObject& dst) {
  dst.transform().setLocalPosition(src.transform().localPosition());
  dst.transform().setLocalRotation(src.transform().localRotation());
  for (auto* child : src.children())
    if (auto* match = directChild(&dst, child->name())) CopyTransformRecursively(*child, *match);
}

void Main::allWindowFalse() {
  if (audioSource2) audioSource2->stop();
  // Only these windows are hidden. The top menu is not among them, so a caller that wants it gone
  // must hide it separately.
  for (const char* w : {"SmartPhone", "SetupMenu", "Move", "Mission", "Kakunin", "Chat", "Ghost"})
    SetActive(canvas.get(), w, false);
  chatOff();
}
