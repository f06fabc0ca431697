#pragma once
// A computer-driven striker's blow landing on a person.
class Character;

// While the striker's one-hit window (`firstAttack`) is open, a weapon swung ("Swing", "Swing3") or a
// kick ("Kick") hurts the victim and closes the window. True when the blow landed.
bool landComputerBlow(Character& striker, Character& victim);
