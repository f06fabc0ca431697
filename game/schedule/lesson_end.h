#pragma once
// The words and the learning at the end of a lesson; where people go next is the dispatcher's.

class Character;

// Teachers close the lesson, students at their seat say so and gain intelligence. Returns how long a
// student lingers at its seat after the day's last lesson, in seconds (0 for everyone else).
float endLesson(Character& person, bool lastOfTheDay);
