// The information panel's text about a person.
#include "game/person/character.h"

// For now the panel names the person; its statistics and relations come with the relationship code.
std::string Character::information0(int no2) { return getName(no2); }
