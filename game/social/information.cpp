// The information panel's text about a person.
#include "game/person/character.h"

// The panel shows the person's name.
std::string Character::information0(int no2) { return getName(no2); }
