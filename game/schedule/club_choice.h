#pragma once
// Where a person goes for a club or a physical-education activity, by the costume it wears.

class Character;

// After the last lesson: the club's own state, the locker when the club needs another costume, or
// free time for no club.
int stateAfterLastLesson(const Character& person);

// Today's physical-education activity (`taikuNo`) skips the locker when its costume is already on or
// it needs none: the activity's state, or -1 to keep going to the locker.
int activityStateWithoutLocker(const Character& person);
