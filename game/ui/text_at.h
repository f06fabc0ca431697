#pragma once
// Writing the text of a shown canvas object by its path; a hidden or missing one is passed over.
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace ui_text {

inline void setAt(const std::string& path, const std::string& text) {
  if (auto o = engine::find(path))
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(text);
}

}  // namespace ui_text
