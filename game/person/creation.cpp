#include "game/person/character.h"

// The object template may carry edited Chinese lines; the game's own always win. The English tables,
// foods, the English lessons and club names keep what the template gave.
void Character::onCreate() {
  good = person_tables::good();
  bad = person_tables::bad();
  good2 = person_tables::good2();
  bad2 = person_tables::bad2();
  b_good = person_tables::b_good();
  b_bad = person_tables::b_bad();
  b_good2 = person_tables::b_good2();
  b_bad2 = person_tables::b_bad2();
  teachJ = person_tables::teachJ();
  clubNameJ = person_tables::clubNameJ();
}
