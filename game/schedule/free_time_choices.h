#pragma once
// The draws and picks of free time, apart from the walking, so that each can be checked by itself.

class Character;
class Main;

namespace free_time {

// True on a weekday from 18:00 and at any hour of a holiday: the time for an evening outing.
bool outingTime(const Main& director);
bool isHoliday(const Main& director);
// The outing a draw gives (0..3999 on a weekday evening, 0..4999 on a holiday).
int outingState(const Character& person, bool holiday, int draw);

// The students with the highest intelligence above 5 and the lowest below 10000; -1 for none.
struct StudentsByIntelligence {
  int best = -1;
  int lowest = -1;
};
StudentsByIntelligence studentsByIntelligence();

}  // namespace free_time
