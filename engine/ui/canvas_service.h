#pragma once
// The canvas's part of the frame: right after input is polled it turns this frame's pointers into
// widget events. A press goes to the top-most widget under it; the release to whatever took the press,
// and a click follows when it ends over that same widget; moving a pressed pointer past a few pixels
// starts a drag, which cancels the click unless the pressed widget is the one dragged.
#include <map>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class InputField;

class CanvasService : public SceneService {
 public:
  static constexpr float kDragThresholdPixels = 5.0f;
  static constexpr float kWheelStepPixels = 40.0f;
  static constexpr Vec2 kDefaultScreenSize{1280, 720};

  explicit CanvasService(Scene& scene) : scene_(scene) {}

  void inputStep() override;

  // The screen the canvas was last drawn on; hit tests and rects use it.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size);

  // Pointer events made by code: they wait for the next input step and then go through the same hit
  // test as the device's, in the order they were made, before the device's.
  void inject(const PointerSample& sample) { injected_.push_back(sample); }

  InputField* focused() const { return focused_.get(); }
  // Moves the keyboard focus; the field that loses it ends its edit.
  void setFocus(InputField* field);

 private:
  struct Pointer {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // The objects that take each kind, fixed at the press; every handler of that kind on them gets it.
    Ref<SceneObject> upTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    bool dragging = false;
  };

  void apply(const PointerSample& sample);
  void press(int id, Vec2 position);
  void move(int id, Vec2 position);
  void release(int id, Vec2 position, bool canceled = false);
  // The focused field takes this frame's typing; the wheel scrolls the view under the mouse.
  void keyboardStep();
  void wheelStep();
  void deliver(const Ref<SceneObject>& target, PointerKind kind, const PointerEvent& event);

  Scene& scene_;
  Vec2 screenSize_ = kDefaultScreenSize;
  std::vector<PointerSample> injected_;
  std::map<int, Pointer> pointers_;
  Ref<InputField> focused_;
};

}  // namespace engine::ui
