/*
 * Each change of the text, typed or set by code, goes through setText, which applies the limit,
 * registers the characters with the fonts and tells the listeners. The field stores no focus flag:
 * CanvasService holds the one focused field, and the methods here ask it or change it.
 */
#include "engine/ui/input_field.h"

#include "engine/render/fonts.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

void InputField::setText(std::string_view text) {
  const std::string_view kept = characterLimit > 0 ? utf8::prefix(text, static_cast<size_t>(characterLimit)) : text;
  // Typing into a full field ends here: with limit 3, "abc" plus "d" is cut back to "abc", so no
  // listener runs.
  if (kept == text_) return;
  text_ = kept;
  render::Fonts::registerText(text_);
  onValueChanged.invoke(text_);
}

void InputField::setPlaceholder(std::string_view text) {
  placeholder_ = text;
  render::Fonts::registerText(placeholder_);
}

void InputField::type(std::string_view typed) { setText(text_ + std::string(typed)); }

void InputField::backspace() { setText(utf8::dropLast(text_)); }

void InputField::focus() {
  if (isActiveAndEnabled()) scene().service<CanvasService>().setFocus(this);
}

bool InputField::isFocused() const {
  const auto* service = scene().findService<CanvasService>();
  return service && service->focused() == this;
}

void InputField::endEdit() {
  // A field that isn't focused must not clear the focus another field holds.
  if (!isFocused()) return;
  scene().service<CanvasService>().setFocus(nullptr);
}

void InputField::handle(PointerKind kind, const PointerEvent&) {
  if (kind == PointerKind::Down) focus();
}

// A field hidden while focused ends its edit, as leaving it would.
void InputField::activityChanged() {
  if (!isActiveAndEnabled()) endEdit();
}

}  // namespace engine::ui
