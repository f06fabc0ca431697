// Every numbered window button is bound once, by its path, to the dispatcher with a fixed pair.
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/director/main.h"
#include "game/ui/look_items.h"
#include "game/vocab/windows.h"

namespace {

// A run of buttons whose paths are the prefix followed by 1 to count. The number in the path is
// also the number sent to the dispatcher, so renaming an object changes what its click does.
struct Family {
  const char* prefix;
  int count;
  int window;
};

// Numbered families in wiring order; a missing number is skipped.
constexpr Family kTopFamilies[] = {{"/Canvas/TopMenu/Button", 30, window::topMenu},
                                   {"/Canvas/SetupMenu/Button", 70, window::setupMenu},
                                   {"/Canvas/Game/Button", 10, window::game},
                                   {"/Canvas/Kakunin/Button", 10, window::kakunin}};
constexpr Family kPhone{"/Canvas/SmartPhone/Button", 10, window::smartPhone};
constexpr Family kMove{"/Canvas/Move/Button", 70, window::move};
constexpr Family kLastFamilies[] = {{"/Canvas/Talk/Button", 20, window::talk},
                                    {"/Canvas/HairColor/Button", 30, window::hairColor}};

struct Named {
  const char* path;
  int window;
  int button;
};

// These paths do not carry the number that is sent, so each row states it: "Button (1)" of the
// chat window reports 2.
constexpr Named kOnline[] = {
    {"/Canvas/Chat/Button", window::chat, 1},       {"/Canvas/Chat/Button (1)", window::chat, 2},
    {"/Canvas/Chat/Button (2)", window::chat, 3},   {"/Canvas/Ghost/Button", window::ghost, 1},
    {"/Canvas/Ghost/Button (1)", window::ghost, 2}, {"/Canvas/Ghost/Button (2)", window::ghost, 3}};

}  // namespace

void Main::ButtonBinding::onClick() const {
  if (director) director->onButtonClick(window, button);
}

// The binding lives as long as the button's object.
void Main::bindButton(engine::SceneObject* o, int window, int number) {
  // A null object or one without a button is passed over. Each call adds another handler, so
  // binding the same button twice would report each click twice.
  auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
  if (!button) return;
  const ButtonBinding binding{this, window, number};
  button->onClick.add([binding] { binding.onClick(); });
}

void Main::wireButtons() {
  // `required` only decides whether a missing button is logged; either way the remaining buttons
  // are still wired.
  auto bind = [this](const std::string& path, int window, int number, bool required) {
    auto o = engine::find(path);
    if (!o || !o->getComponent<engine::ui::Button>()) {
      if (required) engine::log::warn("wireButtons: no button at " + path);
      return;
    }
    bindButton(o.get(), window, number);
  };
  // Move buttons are required to carry a button wherever an object stands at their path.
  auto family = [&](const Family& f) {
    for (int n = 1; n <= f.count; ++n) {
      const std::string path = f.prefix + std::to_string(n);
      // For the move window the last argument is true only if an object exists at the path. A gap
      // in the numbering stays silent, while an object that lacks its button component is logged.
      bind(path, f.window, n, f.window == window::move && engine::find(path));
    }
  };
  for (const auto& f : kTopFamilies) family(f);
  bind("/Canvas/Mission/Button1", window::mission, 1, true);
  family(kPhone);
  // The path comes from the item's name, but the click reports its code, which lookItemButtonClick
  // receives as b.
  for (const auto& item : lookItems())
    bind("/Canvas/TopMenu/ScrollView/Content/" + item.name + "/Button", window::lookItems, item.code, true);
  if (!iOS)
    for (const auto& b : kOnline) bind(b.path, b.window, b.button, true);
  family(kMove);
  // Numbers 1 to 8 come from the bracketed names; Button2 and Button3 follow as 9 and 10, so their
  // path numbers are not the ones reported.
  for (int k = 1; k <= 8; ++k) bind("/Canvas/Kuji/Button (" + std::to_string(k) + ")", window::kuji, k, true);
  bind("/Canvas/Kuji/Button2", window::kuji, 9, true);
  bind("/Canvas/Kuji/Button3", window::kuji, 10, true);
  for (const auto& f : kLastFamilies) family(f);
}
