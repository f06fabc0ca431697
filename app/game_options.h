#pragma once
// The program's own options, on top of the engine's: auto-play, how many game hours to run and the
// game speed, and the web service's address.
#include <optional>
#include <string>
#include <vector>

struct GameRunOptions {
  bool autoPlay = false;                  // enter a new game at once and let the player's person live by itself
  std::optional<double> gameHours;        // end the run after this much game time in play
  std::optional<float> speed;             // the game speed, as the settings menu sets it
  std::optional<std::string> serviceUrl;  // stored as the service-address setting
  std::string error;                      // set when one of them could not be read
};

// The game's speed choices run from half speed to seven times.
inline constexpr float kSlowestGameSpeed = 0.5f;
inline constexpr float kFastestGameSpeed = 7;

// Takes the game's options out of `args` and leaves the rest for the engine's parser.
GameRunOptions takeGameOptions(std::vector<std::string>& args);
std::string gameUsage();
