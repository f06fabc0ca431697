/*
 * Builds a person's possible flat paths and returns the first object found that carries a OneRoom.
 */
#include "game/world/one_room.h"

#include <string>

#include "engine/scene/scene.h"

OneRoom* OneRoom::of(int n) {
  for (const char* side : {"M", "L", "R"})
    if (auto flat = engine::find("/OneRooms/OneRoom" + std::string(side) + std::to_string(n)))
      if (auto* room = flat->getComponent<OneRoom>()) return room;
  return nullptr;
}
