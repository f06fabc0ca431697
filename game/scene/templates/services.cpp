// Objects of the game's services rather than of the world: the advert manager, which the adverts'
// host keeps for the whole run and which needs nothing of its own on a desktop.
#include "engine/scene/scene.h"
#include "game/scene/templates/templates.h"

namespace scene {

void registerServiceTemplates() {
  engine::Templates::add("ADManager", [](engine::Scene& s) { return s.create("ADManager"); });
}

}  // namespace scene
