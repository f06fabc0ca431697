#pragma once
// The decal picker: a list of decal images scrolled with the mouse wheel. The entry at the list's
// reading line is the chosen decal (its image's sprite, empty for none) and its size; three
// indicators grow while the left, right and middle mouse buttons are held.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Image;
}

// The decal size an image of the picker stands for.
class DecalProperties : public engine::Behaviour {
 public:
  float size = 2;
};

class UIScaller : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> LeftClick, RightClick, ScrollClick;  // the indicators
  engine::Ref<engine::SceneObject> Container;                           // the scrolled list
  engine::Ref<engine::SceneObject> TestButton;
  std::vector<engine::Ref<engine::ui::Image>> images;
  int lastSelected = 0;
  float height = 0;  // one entry's height
  float minY = 0;    // the list's highest place

  inline static std::string current;  // the chosen decal's sprite; empty for none
  inline static int selected = 0;
  inline static float DecalSize = 2;

  // Once the scene has set the container.
  void onStart() override;
  void onFrame() override;

 private:
  void growWhileHeld(engine::SceneObject* indicator, int button);
  void scroll();
  void select();
};
