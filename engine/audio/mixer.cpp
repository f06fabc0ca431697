/*
 * Keeps the sounding voices in the order they started and adds them into the output buffer. Calls
 * that name a voice or owner no longer present do nothing, so callers may hold old ids. Voices
 * point at their clip's samples without owning them, so a clip must outlive its voices.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

Mixer::VoiceId Mixer::start(const void* owner, const AudioClip& clip, float scale, float ownerGain, float pitch,
                            bool loop) {
  if (clip.samples.empty()) return 0;
  if (voices_.size() >= kMaxVoices) {
    // The list is in start order, so the first match is the oldest one-shot. A loop gives way only
    // when every voice loops.
    const auto oneShot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    voices_.erase(oneShot != voices_.end() ? oneShot : voices_.begin());
  }
  voices_.push_back({nextId_, owner, &clip, 0.0, scale, ownerGain, pitch, loop});
  return nextId_++;
}

Mixer::Voice* Mixer::find(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void Mixer::stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::stopOwner(const void* owner) {
  std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

void Mixer::setOwnerGain(const void* owner, float gain) {
  for (auto& v : voices_)
    if (v.owner == owner) v.gain = gain;
}

void Mixer::setPitch(VoiceId id, float pitch) {
  if (auto* v = find(id)) v->pitch = pitch;
}

void Mixer::setLoop(VoiceId id, bool loop) {
  if (auto* v = find(id)) v->loop = loop;
}

void Mixer::mix(float* out, int frames, int outputRate) {
  std::fill(out, out + frames, 0.0f);
  for (auto& v : voices_) {
    const auto& samples = v.clip->samples;
    const double size = static_cast<double>(samples.size());
    // Clip samples to advance per output sample: pitch 2 with a 22050 Hz clip on a 44100 Hz output
    // gives 1.
    const double step = static_cast<double>(v.pitch) * v.clip->sampleRate / outputRate;
    const float level = v.scale * v.gain;
    for (int i = 0; i < frames && v.position < size; ++i) {
      // Linear interpolation between neighbours; a loop's last sample blends into its first.
      const size_t at = static_cast<size_t>(v.position);
      const size_t next = at + 1 < samples.size() ? at + 1 : (v.loop ? 0 : at);
      const float frac = static_cast<float>(v.position - static_cast<double>(at));
      out[i] += level * (samples[at] + (samples[next] - samples[at]) * frac);
      v.position += step;
      // Keeps the overshoot so that the loop holds its time: in a clip of 100 samples, position
      // 101 becomes 1, not 0.
      if (v.loop && v.position >= size) v.position = std::fmod(v.position, size);
    }
  }
  // A looping voice was wrapped below its size above, so it stays.
  std::erase_if(voices_, [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples.size()); });
  // Clamped only after the sum, so loud voices can still cancel one another first.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

}  // namespace engine::audio
