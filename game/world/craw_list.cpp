// The director's list of the claw machines' grabbers, and the checked way to one of them.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/world/craw_trigger.h"

// Slot i of craw belongs to name i of kMachines. A machine that is not found leaves its slot empty
// rather than shifting the later ones, since crawOf relies on equal positions.
void Main::listCraws() {
  craw.assign(CrawTrigger::kMachines.size(), {});
  for (size_t i = 0; i < CrawTrigger::kMachines.size(); ++i) {
    const std::string name = CrawTrigger::kMachines[i];
    auto machine = engine::find(name);
    if (CrawTrigger* grabber = machine ? machine->getComponentInChildren<CrawTrigger>() : nullptr) craw[i] = grabber;
    else
      engine::log::warn("claw machine \"" + name + "\" or its grabber is missing; it cannot be played");
  }
}

// Null for an unknown name or an empty slot; the size test covers a call made before listCraws has
// filled the list.
CrawTrigger* Main::crawOf(const std::string& machine) const {
  const auto& names = CrawTrigger::kMachines;
  const auto it = std::find(names.begin(), names.end(), machine);
  if (it == names.end()) return nullptr;
  const size_t i = static_cast<size_t>(it - names.begin());
  return i < craw.size() ? craw[i].get() : nullptr;
}
