#pragma once
// Engine-internal: a few building blocks for the generated sounds, at the clips' sample rate.
#include <cstdint>
#include <vector>

namespace engine::audio::synth {

using Samples = std::vector<float>;
enum class Wave { Sine, Square, Triangle };

// A note whose level falls by e^(-decay·t); a few milliseconds of fade at both ends keep it from clicking.
Samples tone(float seconds, float hz, Wave wave, float decay);
// A sine whose pitch glides from one frequency to another.
Samples glide(float seconds, float fromHz, float toHz, float decay);
// Noise smoothed by a one-pole low-pass (`brightness` 1 is white, near 0 a rumble), fading like tone.
Samples noise(float seconds, float decay, float brightness, uint32_t seed);
// Adds `part` into `into` at a time, growing `into` as needed.
void add(Samples& into, const Samples& part, float atSeconds, float gain = 1);
// Scales so the loudest sample is `peak`.
void normalize(Samples& s, float peak);
Samples silence(float seconds);

}  // namespace engine::audio::synth
