#include "engine/input/sdl_source.h"

#include <cctype>
#include <map>
#include <string>

#include "engine/input/input_state.h"

namespace engine {
namespace {

// Keys are named as SDL names them, in lower case ("left shift", "a", "return"); a phone's back key is
// "escape", which the game's menus listen for, and a desktop's Escape key is Input::kDesktopEscape, so
// the game binds it to buttons of its own.
std::string keyName(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "escape";
  if (key == SDLK_ESCAPE) return std::string(Input::kDesktopEscape);
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// SDL's key codes of the printable keys are their characters.
bool typesText(SDL_Keycode key) { return key >= SDLK_SPACE && key <= SDLK_z; }

// SDL numbers left, middle, right as 1, 2, 3; Input numbers left, right, middle.
int mouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Window pixels have their origin at the top-left, y down; Input's at the bottom-left, y up.
Vec2 fromWindow(float x, float y) { return {x, Input::screenSize().y - y}; }

std::map<SDL_FingerID, int>& fingers() {
  static std::map<SDL_FingerID, int> ids;
  return ids;
}

void finger(const SDL_TouchFingerEvent& e) {
  const Vec2 size = Input::screenSize();
  const Vec2 position{e.x * size.x, (1.0f - e.y) * size.y};
  auto& ids = fingers();
  const auto it = ids.find(e.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    if (it != ids.end()) return;
    const int id = input::freeTouchId();
    ids.emplace(e.fingerId, id);
    input::touchDown(id, position);
  } else if (it != ids.end()) {
    if (e.type == SDL_FINGERMOTION) {
      input::touchMoved(it->second, position);
    } else {
      input::touchUp(it->second);
      ids.erase(it);
    }
  }
}

void window(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    Input::setScreenSize({static_cast<float>(e.data1), static_cast<float>(e.data2)});
  } else if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    input::releaseAll();
    fingers().clear();
  }
}

}  // namespace

void Input::handleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat && !(Input::typing && typesText(e.key.keysym.sym)))
        input::buttonDown(keyName(e.key.keysym.sym));
      break;
    case SDL_KEYUP: input::buttonUp(keyName(e.key.keysym.sym)); break;
    case SDL_TEXTINPUT: input::addText(e.text.text); break;
    // Mouse events SDL makes up from fingers are skipped: the fingers arrive as touches themselves.
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input::moveMouse(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = mouseButtonIndex(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
      input::moveMouse(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.type == SDL_MOUSEBUTTONDOWN) input::mouseButtonDown(button);
      else
        input::mouseButtonUp(button);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        input::scroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(e.tfinger); break;
    case SDL_WINDOWEVENT: window(e.window); break;
    case SDL_CONTROLLERDEVICEADDED: input::sdl::padAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: input::sdl::padRemoved(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: input::sdl::padButton(e.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: input::sdl::padAxis(e.caxis); break;
    case SDL_CONTROLLERSENSORUPDATE: input::sdl::padSensor(e.csensor); break;
    default: break;
  }
}

}  // namespace engine
