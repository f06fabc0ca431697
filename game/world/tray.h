#pragma once
// tray: the burger tray "fastFood/tray" and what is stacked on it. Carried on both hands, its object's
// "RightGrip" and "LeftGrip" children are where the hands hold it.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class tray : public engine::Behaviour {
 public:
  // How many of each ingredient lie on the tray.
  int steak = 0, chease = 0, fish = 0, bun = 0, bun2 = 0;
  int step = 0;                           // ingredients stacked so far
  engine::Ref<engine::SceneObject> food;  // the bottom ingredient; settled ones are fixed to it
  // The last three ingredients placed, newest first.
  engine::Ref<engine::SceneObject> preFood, preFood2, preFood3;
};
