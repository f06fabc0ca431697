/*
 * Turns wheel movement into a chosen list entry. The images under the container are gathered once
 * at start; each frame then measures an entry, eases the button indicators, scrolls, and selects
 * from the new position. The result sits in static members, shared by every instance. scroll and
 * select use the container's rect unchecked, relying on the test in onFrame.
 */
#include "game/world/decal_picker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace {

engine::ui::UiRect* rectOf(engine::SceneObject* o) { return o ? o->getComponent<engine::ui::UiRect>() : nullptr; }

}  // namespace

void UIScaller::onStart() {
  images.clear();
  if (!Container) return;
  for (engine::SceneObject* entry : Container->children())
    for (auto* image : entry->getComponentsInChildren<engine::ui::Image>(true)) images.emplace_back(image);
}

void UIScaller::onFrame() {
  engine::ui::UiRect* list = rectOf(Container.get());
  if (!list || images.empty() || !images.back()) return;
  if (auto* last = rectOf(&images.back()->object())) height = last->sizeDelta.y;
  if (minY == 0) minY = list->anchoredPosition.y;
  growWhileHeld(LeftClick.get(), 0);
  growWhileHeld(RightClick.get(), 1);
  growWhileHeld(ScrollClick.get(), 2);
  scroll();
  select();
}

void UIScaller::growWhileHeld(engine::SceneObject* indicator, int button) {
  if (!indicator) return;
  const bool held = engine::Input::mouseButton(button);
  // A 0.02 s frame covers 0.2 of the remaining gap while held, 0.1 after release; the cap stops a
  // long frame overshooting.
  const float t = std::min(1.0f, (held ? 10.0f : 5.0f) * engine::Time::frameTime());
  engine::Transform& tr = indicator->transform();
  tr.setLocalScale(engine::lerp(tr.localScale(), engine::Vec3(held ? 1.5f : 1.0f), t));
}

// One wheel step moves the list by one entry, never past its first or last entry.
void UIScaller::scroll() {
  engine::ui::UiRect& list = *rectOf(Container.get());
  const float y = list.anchoredPosition.y - engine::Input::mouseScrollDelta() * height;
  // The inner min keeps the bounds in order, as std::clamp requires, even for a list shorter than
  // one entry.
  list.anchoredPosition.y = std::clamp(y, std::min(minY - list.sizeDelta.y + height, minY), minY);
}

void UIScaller::select() {
  if (height <= 0) return;
  const engine::ui::UiRect& list = *rectOf(Container.get());
  // With a list 500 high, entries of 100 and minY 250, y = 250 gives 0 and y = 150 gives 1. The
  // 0.1 absorbs rounding error before truncation.
  selected = static_cast<int>((list.sizeDelta.y - list.anchoredPosition.y - minY) / height + 0.1f);
  const int count = static_cast<int>(images.size());
  if (selected < 0 || selected >= count) return;
  // Index 0 is the last image gathered, so the order is reversed.
  engine::ui::Image* entry = images[count - 1 - selected].get();
  if (!entry) return;
  current = entry->sprite;
  // The sprite is refreshed every frame, the size only when the index changes.
  if (selected == lastSelected) return;
  lastSelected = selected;
  if (auto* props = entry->object().getComponent<DecalProperties>()) DecalSize = props->size;
  else
    engine::log::once("UIScaller.nosize", "UIScaller: the decal image " + entry->object().name() + " has no size");
}
