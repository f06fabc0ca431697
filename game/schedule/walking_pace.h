#pragma once
// How each state walks: its speed factor, whether its goal is spread around, and whether the walk is
// planned the moment its routine is created.

class Character;

// The state's own speed factor for this person, before the dispatcher's common multipliers; ranged
// states draw anew at every call.
float stateBaseSpeed(const Character& person, int state);
bool stateSpreadsGoal(int state);
bool statePlansPathAtOnce(int state);
