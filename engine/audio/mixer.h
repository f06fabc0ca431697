#pragma once
// Engine-internal: the voices that sound now, summed into the device's buffer. No locking of its own:
// the device holds its lock around every change (device.h).
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

class Mixer {
 public:
  using VoiceId = uint64_t;  // 0 is none
  // Beyond this the oldest one-shot gives way; a crowd's footsteps must not grow without bound.
  static constexpr size_t kMaxVoices = 64;

  // `owner` groups the voices of one source; a voice's level is its scale times its owner's gain.
  VoiceId start(const void* owner, const AudioClip& clip, float scale, float ownerGain, float pitch, bool loop);
  void stop(VoiceId id);
  void stopOwner(const void* owner);
  void setOwnerGain(const void* owner, float gain);
  void setPitch(VoiceId id, float pitch);
  void setLoop(VoiceId id, bool loop);
  void setMaster(float volume) { master_ = volume; }
  void clear() { voices_.clear(); }
  size_t voiceCount() const { return voices_.size(); }

  // Writes `frames` mono samples at `outputRate`; finished voices leave.
  void mix(float* out, int frames, int outputRate);

 private:
  struct Voice {
    VoiceId id;
    const void* owner;
    const AudioClip* clip;
    double position = 0;  // in clip samples
    float scale;
    float gain;
    float pitch;
    bool loop;
  };
  Voice* find(VoiceId id);

  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  float master_ = 1;
};

}  // namespace engine::audio
