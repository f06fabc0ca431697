#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input_state.h"
#include "engine/input/sdl_source.h"

namespace engine::input::sdl {
namespace {

// Resting sticks drift a little; below this they read 0, and the rest of the range is stretched to 0..1.
constexpr float kStickDeadZone = 0.2f;
// A sensor report after a long gap (a paused window) must not turn the view by the whole gap.
constexpr float kMaxGyroStepSeconds = 0.1f;

struct PadButton {
  SDL_GameControllerButton button;
  const char* name;
};
constexpr PadButton kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "joystick button 0"},
    {SDL_CONTROLLER_BUTTON_B, "joystick button 1"},
    {SDL_CONTROLLER_BUTTON_X, "joystick button 2"},
    {SDL_CONTROLLER_BUTTON_Y, "joystick button 3"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "joystick button 4"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "joystick button 5"},
    {SDL_CONTROLLER_BUTTON_BACK, "joystick button 6"},
    {SDL_CONTROLLER_BUTTON_START, "joystick button 7"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "joystick button 8"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "joystick button 9"},
};

// SDL's sticks are y down; the named axes are y up. See named_axes.h for why the right stick has two names.
struct StickAxis {
  SDL_GameControllerAxis axis;
  float sign;
  const char* names[2];
};
constexpr StickAxis kSticks[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 1.0f, {"Horizontal", nullptr}},
    {SDL_CONTROLLER_AXIS_LEFTY, -1.0f, {"Vertical", nullptr}},
    {SDL_CONTROLLER_AXIS_RIGHTX, 1.0f, {"Horizontal2", "Horizontal3"}},
    {SDL_CONTROLLER_AXIS_RIGHTY, -1.0f, {"Vertical2", "Vertical4"}},
};

struct Pad {
  SDL_GameController* controller = nullptr;
  bool down[SDL_CONTROLLER_BUTTON_MAX] = {};
  float axes[SDL_CONTROLLER_AXIS_MAX] = {};
  Uint64 lastGyroMicros = 0;
};

std::map<SDL_JoystickID, Pad>& pads() {
  static std::map<SDL_JoystickID, Pad> open;
  return open;
}

float shaped(Sint16 raw) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float m = std::fabs(v);
  return m < kStickDeadZone ? 0.0f : std::copysign((m - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

const char* buttonName(Uint8 button) {
  for (const auto& b : kButtons)
    if (b.button == button) return b.name;
  return nullptr;
}

// With two pads the stick pushed further wins.
void publishStick(const StickAxis& stick) {
  float value = 0;
  for (const auto& [id, pad] : pads())
    if (std::fabs(pad.axes[stick.axis]) > std::fabs(value)) value = pad.axes[stick.axis];
  for (const char* name : stick.names)
    if (name) setDeviceAxis(name, stick.sign * value);
}

void publishCounts() {
  state().pads = static_cast<int>(pads().size());
  bool gyro = false;
  for (const auto& [id, pad] : pads())
    gyro = gyro || SDL_GameControllerIsSensorEnabled(pad.controller, SDL_SENSOR_GYRO);
  state().gyroPresent = gyro;
}

}  // namespace

void padAdded(int deviceIndex) {
  if (pads().count(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    log::once("input.pad.open", std::string("input: a game controller would not open: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_GYRO))
    SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_GYRO, SDL_TRUE);
  pads()[id].controller = controller;
  publishCounts();
  const char* name = SDL_GameControllerName(controller);
  log::info(std::string("input: game controller connected: ") + (name ? name : "unnamed"));
}

void padRemoved(SDL_JoystickID instance) {
  const auto it = pads().find(instance);
  if (it == pads().end()) return;
  for (const auto& b : kButtons)
    if (it->second.down[b.button]) buttonUp(b.name);
  SDL_GameControllerClose(it->second.controller);
  pads().erase(it);
  for (const auto& stick : kSticks) publishStick(stick);
  publishCounts();
  log::info("input: game controller disconnected");
}

void padButton(const SDL_ControllerButtonEvent& e) {
  const auto it = pads().find(e.which);
  const char* name = buttonName(e.button);
  if (it == pads().end() || !name) return;
  const bool down = e.state == SDL_PRESSED;
  if (it->second.down[e.button] == down) return;
  it->second.down[e.button] = down;
  if (down) buttonDown(name);
  else
    buttonUp(name);
}

void padAxis(const SDL_ControllerAxisEvent& e) {
  const auto it = pads().find(e.which);
  if (it == pads().end() || e.axis >= SDL_CONTROLLER_AXIS_MAX) return;
  it->second.axes[e.axis] = shaped(e.value);
  for (const auto& stick : kSticks)
    if (stick.axis == e.axis) publishStick(stick);
}

// The attitude is the pad's turn rates summed up while the game has the gyroscope on.
void padSensor(const SDL_ControllerSensorEvent& e) {
  const auto it = pads().find(e.which);
  if (it == pads().end() || e.sensor != SDL_SENSOR_GYRO) return;
  const Uint64 now = e.timestamp_us ? e.timestamp_us : static_cast<Uint64>(e.timestamp) * 1000;
  const Uint64 last = std::exchange(it->second.lastGyroMicros, now);
  if (!Input::gyroEnabled || last == 0 || now <= last) return;
  const float dt = std::min(static_cast<float>(now - last) * 1e-6f, kMaxGyroStepSeconds);
  // SDL gives radians per second about the pad's x, y and z in a right-handed frame; mirroring z into
  // the left-handed world keeps the angle and turns the axis to (-x, -y, z).
  const Vec3 rate{-e.data[0], -e.data[1], e.data[2]};
  const float speed = glm::length(rate);
  if (speed <= 0) return;
  auto& s = state();
  s.gyro = glm::normalize(s.gyro * glm::angleAxis(speed * dt, rate / speed));
}

}  // namespace engine::input::sdl
