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

std::optional<engine::Routine> createStateRoutine(Character& person, int state) {
  using st = Character::st;
  // The activities' routines are added here as they are written.
  switch (state) {
    case st::freetime: return person.stateFreeTime();
    case st::gotoLocker: return person.stateLocker();
    case st::gotoLocker2: return person.stateLocker2();
    case st::gotoGate: return person.stateGotoGate();
    case st::gotoGate2: return person.stateGotoGate2();
    case st::gotoClassRoom: return person.stateGotoClassRoom();
    case st::gotoSchool: return person.stateGotoSchool();
    case st::afterSchool: return person.stateAfterSchool();
    default: return std::nullopt;
  }
}
