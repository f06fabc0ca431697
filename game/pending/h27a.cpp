// Least bodies of the director's name helpers that the talk window calls.
#include <string>

#include "game/director/main.h"
#include "game/person/character.h"

std::string Main::getName(int no2) {
  Character* c = personAt(no2);
  return c ? c->getName(no2) : std::string();
}

std::string Main::getLname(int no2) {
  Character* c = personAt(no2);
  return c ? c->getLname(no2) : std::string();
}
