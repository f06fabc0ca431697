/*
 * Re-evaluates the gain of spatial sources that are playing, once a frame, and turns distance into
 * a volume factor.
 */
#include "engine/audio/spatial_audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace engine {

void SpatialAudio::remove(AudioSource* source) { std::erase(sources_, source); }

void SpatialAudio::beforeRemovals() {
  for (auto* s : sources_)
    if (s->spatial() && s->isPlaying()) s->refreshGain();
}

float distanceFalloff(float distance, float maxDistance) {
  constexpr float kFullVolumeDistance = 1.0f;
  if (distance <= kFullVolumeDistance) return 1;
  if (distance >= maxDistance) return 0;
  // With maxDistance 11, a distance of 6 gives (11 - 6) / 10 = 0.5.
  return (maxDistance - distance) / (maxDistance - kFullVolumeDistance);
}

}  // namespace engine
