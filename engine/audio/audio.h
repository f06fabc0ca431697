#pragma once
// Clips by name, the output device, the master volume, the listener for spatial sources, and a record
// of every play so a test can ask what sounded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

struct AudioPlay {
  std::string clip;
  float volume = 1;  // the source's volume times a one-shot's scale; before master and distance
  float pitch = 1;
  std::string object;
  int64_t frame = 0;
  bool loop = false;
};

class Audio {
 public:
  // Effects ("bell", "footstep", "chime", "click", "hit", "explosion", "gun", "splash", "coin", "alarm",
  // ...) and the music loops "bgm0" .. "bgm5", made on first use. Null, logged once, for an unknown name.
  static const AudioClip* clip(std::string_view name);
  static std::vector<std::string> clipNames();

  // Opens SDL audio, falling back to SDL's dummy driver when no device opens; with no SDL audio at all
  // it logs once and stays silent. Plays are recorded either way. True when a device takes the mix.
  // Open it before the scene starts its sounds: what starts while closed is recorded but never heard.
  static bool open();
  static void close();
  static bool isOpen();
  // The SDL driver in use ("pulseaudio", "dummy", ...), empty while closed.
  static std::string driver();

  static float masterVolume();
  static void setMasterVolume(float volume);

  // Where spatial sources are heard from; the camera owner moves it.
  static Vec3 listenerPosition();
  static void setListenerPosition(const Vec3& position);

  static const std::vector<AudioPlay>& plays();
  static void clearPlays();
};

}  // namespace engine
