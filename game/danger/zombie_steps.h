#pragma once
// What both zombie hunting routines do alike: who counts as a victim, the growl, roaming, and walking
// to a person.

class Character;

namespace zombie_steps {

inline constexpr float kRoamDistance = 10;
inline constexpr float kBiteReach = 0.5f;  // closer than this a victim is bitten
inline constexpr float kMasterNear = 2;    // closer than this to its master a zombie stands
inline constexpr float kVictimSight = 15;

// Base speed of the ordinary hunt by the day number, days counted from 0.
float baseSpeed(int day);

// Person n may be hunted by zombie z: a human other than the police and the shop staff, neither iced
// nor petrified, seen within 15 m, and not z's master.
bool isVictim(Character& z, int n);
// The nearest human z can see when it is a victim, else -1.
int searchVictim(Character& z);
// Person n is there and still human (a zombie's bite turns it).
bool stillHuman(int n);

// The growl over a zombie; the old man shows no text.
void growl(Character& z);
void growlSound(Character& z);
// A new random point nearby, planned, at `speed`.
void roam(Character& z, float speed);
// Plans the walk to person n.
void walkTo(Character& z, int n);
// The last plan can be walked: it has corners, or the zombie rides a deck.
bool planned(const Character& z);
void clearArrival(Character& z);

}  // namespace zombie_steps
