#pragma once
// The item window's steps that act on the player's two item slots, the hand and the torso (or head).
class Character;

namespace item_window {

// The held and the stored item change places; a mask taken off clears the player's crime marks.
void exchange(Character& player);
void store(Character& player);  // the held item goes to the torso, or onto the head, and the hand is empty

}  // namespace item_window
