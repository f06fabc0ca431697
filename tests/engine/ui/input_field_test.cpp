/*
 * Edits a text field both directly, through type, backspace and setText, and through scripted
 * pointer and keyboard input. The fixture's listeners record value changes in `changes` and
 * finished edits in `ends`, so a test can check who was told what and in which order. Scripted
 * keys reach the field only during world.step() and only while it has the focus.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted.h"
#include "engine/ui/scripted.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

class UiInputField : public test::UiWorld {
 public:
  UiInputField() {
    field = box("UserName", canvas, {100, 100}, {300, 40})->addComponent<InputField>();
    field->onValueChanged.add([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.add([this](const std::string& s) { ends.push_back(s); });
  }
  void tap(Vec2 at) {
    pointerDown(at);
    pointerUp(at);
    world.step();
  }

  InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(UiInputField, TheLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  field->type("小明");
  // Two characters are already in, so two of these four fit. The result is 4 characters but 12
  // bytes of UTF-8.
  field->type("同学你好");
  EXPECT_EQ(field->text(), "小明同学");
  field->type("!");  // full: nothing changes, nobody is told
  field->backspace();
  EXPECT_EQ(field->text(), "小明同");
  // setText obeys the same limit and notifies too: "abcd" is the last entry in changes.
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(changes, (std::vector<std::string>{"小明", "小明同学", "小明同", "abcd"}));
  field->setText("");
  field->backspace();  // on an empty field
  EXPECT_EQ(field->text(), "");
}

TEST_F(UiInputField, APressFocusesItAndAPressElsewhereEndsTheEdit) {
  engine::ScriptedInput::install(world.app);
  engine::ScriptedInput::typeText("ignored");  // nothing is focused yet
  // The step uses up the typed text while nothing has the focus, so it cannot turn up in the field
  // later.
  world.step();
  EXPECT_EQ(field->text(), "");

  tap({150, 120});
  EXPECT_TRUE(field->isFocused());
  engine::ScriptedInput::typeText("玲奈");
  world.step();
  EXPECT_EQ(field->text(), "玲奈");

  tap({800, 500});  // on nothing
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"玲奈"});

  tap({150, 120});
  engine::ScriptedInput::tap("backspace");
  world.step();
  // Return ends the edit and drops the focus, just as a press elsewhere does.
  engine::ScriptedInput::tap("return");
  world.step(2);
  EXPECT_EQ(field->text(), "玲");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"玲奈", "玲"}));

  // Hiding a focused field ends its edit too.
  field->focus();
  field->object().setActive(false);
  EXPECT_FALSE(field->isFocused());
  // Only the count is checked: this is the third end, after the press elsewhere and the return
  // key.
  EXPECT_EQ(ends.size(), 3u);
}

}  // namespace
