#pragma once
// Which routine runs each state. The dispatcher asks here; a state without a routine of its own gets
// none, and its person stays in that state until the next switch.
#include <optional>

#include "engine/routine/routine.h"

class Character;

// True for the states the table gives a routine of their own; false for those that only wait
// (waitShop, talking, waitShop2, vuruzu, idle), for the lesson ends the dispatcher handles itself,
// and for numbers that are no state.
bool stateHasOwnRoutine(int state);

// The state's routine, created and not started; empty for a state without one.
std::optional<engine::Routine> createStateRoutine(Character& person, int state);
