#pragma once
// What the clubs that gather at a place share: setting off there, the pause between their moves, and
// the draws that choose how far a member strolls and which karate move comes next.
#include <optional>

class Character;

namespace gathering_clubs {

// Sets off to the place of the club whose state that is: its entry speed, the lesson's or the
// club's balloon, the state written and the walk planned. False, with a log line, when the place
// is not in the scene.
bool setOff(Character& person, int state);

// Game seconds, 6 to 10, shortened by the game speed.
float pause();

// A draw 0..9999 of the mill loop: up to 5000 a stroll of 2 m, beyond it one of 4 m.
float millRadius(int draw);

struct KarateMove {
  const char* trigger;
  bool shout;  // "Seiyah!" with it
};
// A draw 0..9999 of the karate loop: a move up to 5500, none (a few steps about) beyond it.
std::optional<KarateMove> karateMove(int draw);

}  // namespace gathering_clubs
