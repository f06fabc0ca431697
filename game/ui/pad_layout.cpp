// The play screen's pad layouts: 0 everything, 1 the pad buttons and the move menu only, 2 nothing but
// the screen itself; and the R button's switch between flying and jumping.
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {

void show(engine::SceneObject* parent, const char* path, bool on) {
  if (auto* o = parent->child(path)) o->setActive(on);
  else
    engine::log::warn(std::string("setUImode: no control ") + path);
}

}  // namespace

void Main::setUImode() {
  auto* game = canvas ? canvas->child("Game") : nullptr;
  if (!game) return;
  const bool pads = UImode <= 1, everything = UImode == 0;
  for (const char* pad : {"Joypad/PadA", "Joypad/PadB", "Joypad/PadX", "Joypad/PadY", "Joypad/PadL", "Joypad/PadR"})
    show(game, pad, pads);
  for (const char* button : {"Button2", "Button4", "Button6", "Button7"}) show(game, button, everything);
  for (const char* button : {"Button8", "Button9"}) show(game, button, everything && !iOS);
  show(game, "Button10", pads);
  for (const char* part : {"JoystickL/Base", "JoystickL/TouchCursor", "JoystickR/Base", "JoystickR/TouchCursor"})
    show(game, part, everything);
}

void Main::Fly() {
  env1.flyMode = env1.flyMode + 1 > 1 ? 0 : env1.flyMode + 1;
  setUImode();
  setButton();
  envSave();
}
