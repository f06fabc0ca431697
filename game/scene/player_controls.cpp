#include "game/scene/player_controls.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/player/camera_far_clip.h"
#include "game/player/fixed_touch_field.h"
#include "game/player/joypad.h"
#include "game/player/joystick.h"
#include "game/player/orbit_camera.h"
#include "game/player/touch_event_handler.h"
#include "game/player/touch_side.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::UiRect;

constexpr Vec2 kStickSize{220, 220};
constexpr Vec4 kInvisible{0, 0, 0, 0};
constexpr Vec4 kStickBase{0.3f, 0.3f, 0.35f, 0.45f};

// Passes a null parent through as null, so lookups can be chained and checked once at the end.
SceneObject* childOf(SceneObject* parent, std::string_view name) { return parent ? parent->child(name) : nullptr; }

// A screen-wide strip from `from` to `to` of the width, lying under every widget of the play screen so
// that the pads and buttons take their own touches first.
SceneObject* touchArea(engine::Scene& scene, SceneObject* game, const std::string& name, float from, float to) {
  // An area already on the play screen keeps its own layout, picture and place among its siblings.
  if (SceneObject* existing = childOf(game, name)) return existing;
  SceneObject* area = scene.create(name, game).get();
  auto* rect = area->addComponent<UiRect>();
  rect->stretch();
  rect->anchorMin = {from, 0};
  rect->anchorMax = {to, 1};
  area->addComponent<engine::ui::Image>()->color = kInvisible;
  // The other children are listed first because re-parenting changes the list being walked.
  // Setting them under the same parent again, in their old order, puts them after the new area and
  // so on top of it.
  std::vector<SceneObject*> above;
  for (SceneObject* c : game->children())
    if (c != area) above.push_back(c);
  for (SceneObject* c : above) c->transform().setParent(&game->transform(), false);
  return area;
}

SceneObject* centred(engine::Scene& scene, const std::string& name, SceneObject* parent, Vec2 size, Vec4 colour) {
  SceneObject* o = scene.create(name, parent).get();
  o->addComponent<UiRect>()->place({0.5f, 0.5f}, {0, 0}, size);
  o->addComponent<engine::ui::Image>()->color = colour;
  return o;
}

// A bare stick, its base and its cursor, for a play screen built without one.
SceneObject* makeStick(engine::Scene& scene, SceneObject* game, const std::string& name, float atWidth) {
  // The position is a fraction of the play screen: 0.15 puts the stick 15% across and 30% up. The
  // cursor's name must stay the one attachStick looks for.
  SceneObject* stick = scene.create(name, game).get();
  stick->addComponent<UiRect>()->place({atWidth, 0.3f}, {0, 0}, kStickSize);
  centred(scene, "Base", stick, kStickSize, kStickBase);
  centred(scene, "TouchCursor", stick, {80, 80}, Vec4(1, 1, 1, 0.6f));
  return stick;
}

// The stick's base moves its pivot under the finger, so the pivot is put at its centre (keeping where it
// shows) and the cursor is centred on it. No part of the stick catches a touch: the area beneath does.
template <class Stick>
engine::Ref<Joystick> attachStick(engine::Scene& scene, SceneObject* game, const std::string& name, float atWidth,
                                  TouchEventHandler* receiver) {
  SceneObject* stick = childOf(game, name);
  if (!stick) stick = makeStick(scene, game, name, atWidth);
  if (auto* rect = stick->getComponent<UiRect>()) {
    // The shift must be worked out from the old pivot, before it is overwritten. A 220 by 220
    // stick with its pivot at (0, 0) moves by (110, 110), which is where its centre already was.
    const Vec2 size = rect->sizeDelta;
    rect->anchoredPosition += (Vec2(0.5f, 0.5f) - rect->pivot) * size;
    rect->pivot = {0.5f, 0.5f};
  }
  for (auto* g : stick->getComponentsInChildren<engine::ui::Graphic>(true)) g->raycastTarget = false;
  auto* joystick = stick->addComponent<Stick>();
  joystick->touchEventHandler = receiver;
  if (SceneObject* cursor = childOf(stick, "TouchCursor")) {
    if (auto* rect = cursor->getComponent<UiRect>()) {
      rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
      rect->anchoredPosition = {0, 0};
    }
    joystick->_cursor = cursor;
  }
  // Runs last, once the pivot, receiver and cursor are in place.
  joystick->InitIfNeeded();
  return joystick;
}

void attachTouchControls(engine::Scene& scene, Main* director) {
  SceneObject* game = childOf(engine::find("/Canvas").get(), "Game");
  if (!game) {
    engine::log::once("controls.nogame", "Player controls: no /Canvas/Game; the on-screen sticks and pads are off");
    return;
  }
  // Both areas share kTouchSplit as their edge, so they neither overlap nor leave a gap between
  // them.
  SceneObject* left = touchArea(scene, game, "TouchAreaL", 0, kTouchSplit);
  SceneObject* right = touchArea(scene, game, "TouchAreaR", kTouchSplit, 1);
  auto* leftReceiver = left->addComponent<TouchEventHandler>();
  auto* rightReceiver = right->addComponent<TouchEventHandlerR>();
  right->addComponent<FixedTouchField>();
  // The width fraction counts only when the stick has to be made; one already on the screen stays
  // where it is.
  auto stickL = attachStick<Joystick>(scene, game, "JoystickL", 0.15f, leftReceiver);
  auto stickR = attachStick<JoystickR>(scene, game, "JoystickR", 0.6f, rightReceiver);
  if (director) {
    director->_joystickL = stickL;
    director->_joystickR = stickR;
  }

  // Without the Joypad parent this is null, and the loop below then logs the six buttons one by
  // one under separate keys.
  SceneObject* pads = childOf(game, "Joypad");
  const struct {
    const char* name;
    engine::Ref<Joypad> Main::*slot;
  } buttons[] = {{"PadA", &Main::_joypadA}, {"PadB", &Main::_joypadB}, {"PadX", &Main::_joypadX},
                 {"PadY", &Main::_joypadY}, {"PadL", &Main::_joypadL}, {"PadR", &Main::_joypadR}};
  for (const auto& b : buttons) {
    SceneObject* o = childOf(pads, b.name);
    if (!o) {
      engine::log::once(std::string("controls.nopad.") + b.name,
                        std::string("Player controls: no pad button /Canvas/Game/Joypad/") + b.name);
      continue;
    }
    auto* pad = o->addComponent<Joypad>();
    // The slot is a pointer to a member of Main, so PadA's component lands in _joypadA. With no
    // director the pad is still attached, just not recorded.
    if (director) director->*b.slot = pad;
  }
}

void attachOrbitCamera(engine::Scene& scene) {
  SceneObject* camera = engine::find("/Camera").get();
  if (!camera) {
    engine::log::once("controls.nocamera", "Player controls: no /Camera; the orbit camera is off");
    return;
  }
  // An existing Target is left where it stands; a new one starts at the camera's own position,
  // before the orbit component is added.
  if (!engine::find("Target")) scene.create("Target", camera->transform().position());
  camera->addComponent<TPSCamera>();
}

// The settings menu's view-distance slider and its label.
void attachViewDistance(engine::Scene& scene) {
  SceneObject* menu = engine::find("/Canvas") ? engine::find("/Canvas")->child("SetupMenu") : nullptr;
  SceneObject* slider = childOf(menu, "ViewDistance");
  if (!slider) {
    engine::log::once("controls.noviewdistance", "Player controls: no /Canvas/SetupMenu/ViewDistance slider");
    return;
  }
  auto* clip = slider->addComponent<CameraFarClip>();
  // The label is optional: without it the slider still gets its component.
  if (SceneObject* label = childOf(menu, "ViewDistanceText")) clip->text = label->getComponent<engine::ui::Text>();
}

}  // namespace

void attachPlayerControls(engine::Scene& scene) {
  auto directorObject = engine::find("/Main");
  // A null director is passed on rather than ending the call, so the touch controls, camera and
  // slider are still set up.
  Main* director = directorObject ? directorObject->getComponent<Main>() : nullptr;
  if (!director)
    engine::log::once("controls.nomain", "Player controls: no director at /Main; the player is not driven");
  attachTouchControls(scene, director);
  attachOrbitCamera(scene);
  attachViewDistance(scene);
}

}  // namespace scene
