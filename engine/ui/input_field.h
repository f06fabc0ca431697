#pragma once
// A one-line text box (names, chat lines). A press focuses it; typing goes to the focused field; Enter,
// or a press anywhere else, ends the edit. Its Image is the box, its text is drawn inside.
#include <string>
#include <string_view>

#include "engine/ui/listeners.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class InputField : public PointerHandler {
 public:
  // Set it through setPlaceholder, so its characters reach the font atlas.
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string_view text);
  // Characters (code points) the text may hold; 0 is no limit.
  int characterLimit = 0;
  float fontSize = 14;
  Vec4 textColor{0.1f, 0.1f, 0.1f, 1.0f};
  Vec4 placeholderColor{0.5f, 0.5f, 0.5f, 1.0f};
  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Set by code; cut to the limit; value-changed listeners run when it changes.
  void setText(std::string_view text);
  // Appends typed text (what fits under the limit), as the keyboard does.
  void type(std::string_view typed);
  // Removes the last character.
  void backspace();

  void focus();
  bool isFocused() const;
  // Ends a focused edit: loses focus and runs the end-edit listeners with the text.
  void endEdit();

  bool handles(PointerKind kind) const override { return kind == PointerKind::Down; }
  void handle(PointerKind kind, const PointerEvent& event) override;
  void activityChanged() override;

 private:
  std::string text_;
  std::string placeholder_;
};

}  // namespace engine::ui
