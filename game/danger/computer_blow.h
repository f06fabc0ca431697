#pragma once
// A computer-driven striker's blow landing on a person.
#include <string>

#include "engine/core/math.h"

class Character;

// While the striker's one-hit window (`firstAttack`) is open, a held weapon swung ("Swing", "Swing3")
// or, for a blow of the foot, a kick ("Kick") hurts the victim at the body part and point, pushed
// along `push`, and closes the window. True when the blow landed.
bool landComputerBlow(Character& striker, Character& victim, bool footBlow, const std::string& part, engine::Vec3 point,
                      engine::Vec3 push);
