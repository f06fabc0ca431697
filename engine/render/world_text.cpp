/*
 * Stores how a world text looks, keeping its pixel measures from going negative, and lists it with
 * the scene's render world while attached.
 */
#include "engine/render/world_text.h"

#include <algorithm>

#include "engine/render/fonts.h"
#include "engine/render/render_world.h"

namespace engine::render {

void WorldText::setText(std::string_view utf8) {
  // Setting the same text again costs only this comparison, with no second font registration.
  if (utf8 == text_) return;
  text_ = std::string(utf8);
  Fonts::registerText(text_);
}

void WorldText::setPixelRange(float minPixels, float maxPixels) {
  minPixels_ = std::max(minPixels, 0.0f);
  // The drawing code clamps between these two, which needs min <= max: (20, 10) becomes 20..20.
  maxPixels_ = std::max(maxPixels, minPixels_);
}

void WorldText::setBacking(const Vec4& colour, float paddingPixels) {
  backing_ = colour;
  backingPadding_ = std::max(paddingPixels, 0.0f);
}

void WorldText::setOutline(const Vec4& colour, float widthPixels) {
  outline_ = colour;
  outlineWidth_ = std::max(widthPixels, 0.0f);
}

void WorldText::attached() { scene().service<RenderWorld>().texts.add(this); }
void WorldText::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->texts.remove(this);
}

}  // namespace engine::render
