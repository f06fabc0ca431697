#pragma once
// The blows of the player's X button past the attacks on the nearest person, in the action step's
// order (game/player/person_attacks.cpp, person_attacks_blows.cpp); each is true when it acted.
class Character;
struct ActionFrame;

bool swingBlow(Character& p, const ActionFrame& frame);  // a swing weapon
bool gunShot(Character& p);                              // an aimed gun with a round loaded
bool kickBlow(Character& p, const ActionFrame& frame);   // a free or harmless hand
