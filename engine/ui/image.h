#pragma once
// A coloured rectangle filling its UiRect, optionally tinted by a named sprite.
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  std::string sprite;  // empty: the plain colour
};

}  // namespace engine::ui
