#pragma once
// The next place of a person at home, for the routines of the family houses and the flats.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;

// For the draw (0 to 999): at night or on 200 to 299 the bed, below 200 the day place (either none:
// the goal stays as it was), 300 to 599 the three places everybody at home shares, from 600 a
// reachable point within 4 m. Puts down the animator's seat and sleep flags the place does not need.
void chooseHomePlace(Character& person, int draw, bool night, const engine::Ref<engine::SceneObject>& bed,
                     const engine::Ref<engine::SceneObject>& dayPlace);
