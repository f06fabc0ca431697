/*
 * Builds widgets in layers: a shared step creates a named child with a placed rectangle, a panel
 * adds an image to it, and buttons, input fields and scroll views are panels with a further
 * component. Labels have no face and put their text straight on the placed object. Parents come
 * first, as each widget is created under an existing one.
 */
#include "game/scene/canvas_authoring.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace scene::canvas {

using namespace engine::ui;

namespace {

SceneObject* placed(engine::Scene& scene, std::string name, SceneObject* parent, Cell at) {
  SceneObject* o = scene.create(std::move(name), parent).get();
  auto* rect = o->addComponent<UiRect>();
  // Cells count y downwards but the rectangle's y grows upwards, hence the minus: {20, 16, 560,
  // 64} lands at (20, -16).
  rect->place({0, 1}, {at.x, -at.y}, {at.w, at.h});
  rect->pivot = {0, 1};
  return o;
}

}  // namespace

SceneObject* window(engine::Scene& scene, std::string name, SceneObject* canvas) {
  SceneObject* o = scene.create(std::move(name), canvas).get();
  o->addComponent<UiRect>()->stretch();
  return o;
}

SceneObject* panel(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, Vec4 colour) {
  SceneObject* o = placed(scene, std::move(name), parent, at);
  o->addComponent<Image>()->color = colour;
  return o;
}

SceneObject* button(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, std::string_view caption,
                    Vec4 colour) {
  SceneObject* o = panel(scene, std::move(name), parent, at, colour);
  o->addComponent<Button>();
  // fitCaptions finds a caption by this child name and skips a button without it.
  SceneObject* t = scene.create("Text", o).get();
  t->addComponent<UiRect>()->stretch(4, 2, 4, 2);
  auto* text = t->addComponent<Text>(caption);
  text->hAlign = HAlign::Center;
  text->vAlign = VAlign::Middle;
  text->fontSize = kReadable;
  return o;
}

Text* label(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, std::string_view text, float fontSize,
            HAlign align) {
  auto* t = placed(scene, std::move(name), parent, at)->addComponent<Text>(text);
  t->fontSize = fontSize;
  t->hAlign = align;
  return t;
}

SceneObject* field(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, std::string_view placeholder) {
  SceneObject* o = panel(scene, std::move(name), parent, at, Vec4(1, 1, 1, 1));
  // Sits on the returned object itself, where nameField looks it up to limit the length.
  auto* input = o->addComponent<InputField>();
  input->setPlaceholder(placeholder);
  input->fontSize = kReadable;
  return o;
}

SceneObject* scrollList(engine::Scene& scene, SceneObject* parent, Cell at, float contentHeight) {
  SceneObject* view = panel(scene, "ScrollView", parent, at, Vec4(0.88f, 0.88f, 0.9f, 0.9f));
  view->addComponent<ScrollView>();
  // Relative to the view, so it starts at 0, 0 and not at the view's own x and y.
  return placed(scene, "Content", view, {0, 0, at.w, contentHeight});
}

void buttonGrid(engine::Scene& scene, SceneObject* parent, const std::vector<Numbered>& buttons, Cell first,
                int columns, Vec2 step, Vec4 colour) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    // List order, not the button's number, decides the cell: with 7 columns, index 9 gives column
    // 2, row 1. The integer division needs columns to be at least 1.
    const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    button(scene, "Button" + std::to_string(buttons[i].n), parent,
           {first.x + col * step.x, first.y + row * step.y, first.w, first.h}, buttons[i].caption, colour);
  }
}

}  // namespace scene::canvas
