/*
 * Generates mono sample buffers from oscillators and noise, then mixes and scales them. The
 * generators turn seconds into a sample count and multiply each raw sample by the shared envelope.
 * add() lays such parts over each other without limiting the sum, so normalize() belongs after the
 * last add().
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"

namespace engine::audio::synth {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kEdgeSeconds = 0.004f;

size_t count(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }

float envelope(size_t i, size_t n, float decay) {
  const float t = static_cast<float>(i) / kRate;
  // The smallest factor wins: a rise over the first 4 ms, full level, or a fall over the last 4
  // ms. Since i stays below n, n - i cannot wrap.
  const float edge = std::min({1.0f, t / kEdgeSeconds, static_cast<float>(n - i) / (kEdgeSeconds * kRate)});
  return edge * std::exp(-decay * t);
}

float wave(Wave w, float phase) {  // phase in turns
  const float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * p);
    case Wave::Square: return p < 0.5f ? 0.5f : -0.5f;  // squares sound far louder than sines
    case Wave::Triangle: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
  }
  return 0;
}

}  // namespace

Samples silence(float seconds) { return Samples(count(seconds), 0.0f); }

Samples tone(float seconds, float hz, Wave w, float decay) {
  Samples s(count(seconds));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = wave(w, hz * static_cast<float>(i) / kRate) * envelope(i, s.size(), decay);
  return s;
}

Samples glide(float seconds, float fromHz, float toHz, float decay) {
  Samples s(count(seconds));
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float hz = fromHz + (toHz - fromHz) * static_cast<float>(i) / static_cast<float>(s.size());
    // Summing per-sample steps makes the pitch follow hz; multiplying the changing hz by elapsed
    // time would sweep twice as fast.
    phase += hz / kRate;
    s[i] = wave(Wave::Sine, phase) * envelope(i, s.size(), decay);
  }
  return s;
}

Samples noise(float seconds, float decay, float brightness, uint32_t seed) {
  Samples s(count(seconds));
  // Its own generator: making sounds must not move the game's seeded random stream.
  uint32_t x = seed ? seed : 1u;
  float smooth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Xorshift maps zero to zero, so a zero state would never change; hence the replacement seed.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Maps the 32-bit state to about -1..1.
    const float white = static_cast<float>(x) / 2147483648.0f - 1.0f;
    smooth += brightness * (white - smooth);
    s[i] = smooth * envelope(i, s.size(), decay);
  }
  return s;
}

void add(Samples& into, const Samples& part, float atSeconds, float gain) {
  const size_t start = count(atSeconds);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void normalize(Samples& s, float peak) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  // Silent or empty buffers stay as they are, which avoids a division by zero.
  if (loudest <= 0) return;
  for (float& v : s) v *= peak / loudest;
}

}  // namespace engine::audio::synth
