#pragma once
// What a state switch tidies up before the next activity starts.

class Character;

// Runs at once, even for a frozen person: pose, walking pause, cafe visit and held seats and posts.
void releaseHolds(Character& person);

// Runs once the person is free to move: marks, the old routine, parents, vehicles and the pitch.
void leavePreviousActivity(Character& person);
