#include "game/schedule/state_routines.h"

#include "game/person/character.h"

bool stateHasOwnRoutine(int state) {
  using st = Character::st;
  switch (state) {
    case st::finStudy:
    case st::finStudyAll:
    case st::waitShop:
    case st::talking:
    case st::waitShop2:
    case st::vuruzu:
    case st::idle:
      return false;
    default:
      return !st::name(state).empty();
  }
}

std::optional<engine::Routine> createStateRoutine(Character& /*person*/, int /*state*/) {
  // The activities' routines are added here as they are written.
  return std::nullopt;
}
