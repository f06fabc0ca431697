#pragma once
// Ways back to the game's own scene, whose load shows the top menu: the back key, and two behaviours
// whose calls the scene binds to buttons.
#include "engine/scene/behaviour.h"

class SceneExit : public engine::Behaviour {
 public:
  void onFrame() override;
};

class ReturnHome : public engine::Behaviour {
 public:
  void LoadScence();
};

class ReturnHome2 : public engine::Behaviour {
 public:
  void ReturnHome();
};
