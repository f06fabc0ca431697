#include "engine/render/world_text.h"

#include "engine/render/fonts.h"
#include "engine/render/render_world.h"

namespace engine::render {

void WorldText::setText(std::string_view utf8) {
  if (utf8 == text_) return;
  text_ = std::string(utf8);
  Fonts::registerText(text_);
}

void WorldText::attached() { scene().service<RenderWorld>().texts.add(this); }
void WorldText::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->texts.remove(this);
}

}  // namespace engine::render
