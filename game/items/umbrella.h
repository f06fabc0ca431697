#pragma once
// Takes the person's umbrella away, if it carries one.
class Character;

void removeUmbrella(Character& c);
