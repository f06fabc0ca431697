#pragma once
// Engine-internal: the button names Input answers to, and the keys that stand in for a pad's buttons.
#include <string_view>

namespace engine::input {

inline constexpr int kPadButtons = 10;

bool isButtonName(std::string_view name);
bool isPadButton(std::string_view name);
// Logs once for a name Input does not know.
bool checkButtonName(std::string_view name);
// J K L I U O stand in for pad buttons A B X Y L R ("joystick button 0" .. "5"); empty for other keys.
std::string_view padButtonFor(std::string_view key);

}  // namespace engine::input
