// The least of the zombie bite, which is being built elsewhere: it ends at once.
#include "game/person/character.h"

engine::Routine Character::ZombieAttack(int) { co_return; }
