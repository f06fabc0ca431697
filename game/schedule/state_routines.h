#pragma once
// Which routine runs each state. The dispatcher asks here; a state whose routine is not written yet
// gets none, and its person stays in that state until the next switch.
#include <optional>

#include "engine/routine/routine.h"

class Character;

// True for the states the table gives a routine of their own; false for those that only wait
// (waitShop, talking, waitShop2, vuruzu, idle), for the lesson ends the dispatcher handles itself,
// and for numbers that are no state.
bool stateHasOwnRoutine(int state);

// For the person's own errands (the shops, the cafe, the evening outings) while their routines are
// not written: the state the errand's routine would end in; -1 for every other state.
int stateInsteadOfUnwritten(int state);
bool errandIsAMeal(int state);  // the shops and the cafe

// The state's routine, created and not started; empty while none is written for the state.
std::optional<engine::Routine> createStateRoutine(Character& person, int state);
