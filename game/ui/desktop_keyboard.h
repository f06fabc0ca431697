#pragma once
// What a desktop keyboard means to the game beyond the keys that stand in for the pad:
// - its Escape key presses the button a player reaches for to go back: the settings menu's close
//   button while that menu shows, else the play screen's main-menu button, which asks before the day
//   is given up (a phone's back key is another key and keeps its own meaning);
// - while a text field has the focus, the letters typed go to the field alone, not to the pad keys
//   and the walking keys.
#include "engine/scene/behaviour.h"

class DesktopKeyboard : public engine::Behaviour {
 public:
  void onFrame() override;
};
