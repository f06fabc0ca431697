// Every numbered window button is bound once, by its path, to the dispatcher with a fixed pair.
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/director/main.h"
#include "game/ui/look_items.h"

namespace {

struct Family {
  const char* prefix;
  int count;
  int window;
};

// Numbered families in wiring order; a missing number is skipped.
constexpr Family kTopFamilies[] = {{"/Canvas/TopMenu/Button", 30, 1},
                                   {"/Canvas/SetupMenu/Button", 70, 2},
                                   {"/Canvas/Game/Button", 10, 0},
                                   {"/Canvas/Kakunin/Button", 10, 3}};
constexpr Family kPhone{"/Canvas/SmartPhone/Button", 10, 5};
constexpr Family kMove{"/Canvas/Move/Button", 70, 12};
constexpr Family kLastFamilies[] = {{"/Canvas/Talk/Button", 20, 14}, {"/Canvas/HairColor/Button", 30, 15}};

struct Named {
  const char* path;
  int window;
  int button;
};

constexpr Named kOnline[] = {{"/Canvas/Chat/Button", 10, 1},  {"/Canvas/Chat/Button (1)", 10, 2},
                             {"/Canvas/Chat/Button (2)", 10, 3}, {"/Canvas/Ghost/Button", 11, 1},
                             {"/Canvas/Ghost/Button (1)", 11, 2}, {"/Canvas/Ghost/Button (2)", 11, 3}};

}  // namespace

void Main::ButtonBinding::onClick() const {
  if (director) director->onButtonClick(window, button);
}

void Main::wireButtons() {
  auto bind = [this](const std::string& path, int window, int number, bool required) {
    auto o = engine::find(path);
    auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (!button) {
      if (required) engine::log::warn("wireButtons: no button at " + path);
      return;
    }
    const ButtonBinding binding{this, window, number};
    button->onClick.add([binding] { binding.onClick(); });
  };
  // Move buttons are required to carry a button wherever an object stands at their path.
  auto family = [&](const Family& f) {
    for (int n = 1; n <= f.count; ++n) {
      const std::string path = f.prefix + std::to_string(n);
      bind(path, f.window, n, f.window == 12 && engine::find(path));
    }
  };
  for (const auto& f : kTopFamilies) family(f);
  bind("/Canvas/Mission/Button1", 4, 1, true);
  family(kPhone);
  for (const auto& item : lookItems())
    bind("/Canvas/TopMenu/ScrollView/Content/" + item.name + "/Button", 8, item.code, true);
  if (!iOS)
    for (const auto& b : kOnline) bind(b.path, b.window, b.button, true);
  family(kMove);
  for (int k = 1; k <= 8; ++k) bind("/Canvas/Kuji/Button (" + std::to_string(k) + ")", 13, k, true);
  bind("/Canvas/Kuji/Button2", 13, 9, true);
  bind("/Canvas/Kuji/Button3", 13, 10, true);
  for (const auto& f : kLastFamilies) family(f);
}
