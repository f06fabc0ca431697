#pragma once
// A desktop keyboard's Escape key presses the button a player reaches for to go back: the settings
// menu's close button while that menu shows, else the play screen's main-menu button, which asks
// before the day is given up. A phone's back key is another key and keeps its own meaning.
#include "engine/scene/behaviour.h"

class DesktopEscape : public engine::Behaviour {
 public:
  void onFrame() override;
};
