#pragma once
// The talk window's longer actions, each in a file of its own; the window's dispatcher
// (game/ui/talk_window.cpp) calls them with the player and the person it talks to.
class Character;
class Main;

namespace talk_actions {

// Sells the held item to a clerk or gives it to anyone else (game/ui/talk_gifts.cpp); false when a
// partner who dislikes the player refuses, which leaves the talk window to come back.
bool giveOrSell(Main& m, Character& player, Character& partner);
// The club the partner takes the player into: the council (as its treasurer) for its president, else
// the highest club it leads; none when it leads nothing (game/ui/talk_clubs.cpp).
int clubLedBy(const Main& m, const Character& partner);
// Joins or quits the club the partner leads, or the council for its president (game/ui/talk_clubs.cpp).
void joinOrQuitClub(Main& m, Character& player, Character& partner);

}  // namespace talk_actions
