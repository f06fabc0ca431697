#include "engine/input/key_names.h"

#include <array>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace engine::input {
namespace {

constexpr std::string_view kNamedKeys[] = {
    "space",      "escape",      "esc",       "return",     "tab",      "backspace", "delete",    "insert",
    "home",       "end",         "page up",   "page down",  "up",       "down",      "left",      "right",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "caps lock", "-",
    "=",          "[",           "]",         ";",          "'",        ",",         ".",         "/",
    "\\",         "`",           "f1",        "f2",         "f3",       "f4",        "f5",        "f6",
    "f7",         "f8",          "f9",        "f10",        "f11",      "f12"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPadStandIns{{
    {"j", "joystick button 0"},
    {"k", "joystick button 1"},
    {"l", "joystick button 2"},
    {"i", "joystick button 3"},
    {"u", "joystick button 4"},
    {"o", "joystick button 5"},
}};

// The transparent std::less<> lets count take a string_view without building a string.
const std::set<std::string, std::less<>>& buttonNames() {
  static const auto names = [] {
    std::set<std::string, std::less<>> n(std::begin(kNamedKeys), std::end(kNamedKeys));
    for (char c = 'a'; c <= 'z'; ++c) n.insert(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) n.insert(std::string(1, c));
    for (int i = 0; i < kPadButtons; ++i) n.insert("joystick button " + std::to_string(i));
    return n;
  }();
  return names;
}

}  // namespace

bool isButtonName(std::string_view name) { return buttonNames().count(name) > 0; }

// kPadButtons is 10, so "joystick button 12" passes the prefix test but is not in the set.
bool isPadButton(std::string_view name) { return name.starts_with("joystick button ") && isButtonName(name); }

bool checkButtonName(std::string_view name) {
  if (isButtonName(name)) return true;
  // The name is part of the id, so each unknown name gets its own message.
  log::once("input.key." + std::string(name), "input: no key or button is named '" + std::string(name) + "'");
  return false;
}

std::string_view padButtonFor(std::string_view key) {
  for (const auto& [standIn, button] : kPadStandIns)
    if (standIn == key) return button;
  return {};
}

}  // namespace engine::input
