/*
 * Builds the effect clips in code, each from a few tones, glides and bursts of noise laid over one
 * another at chosen times. A table pairs each name with the function that makes its samples and
 * with a peak level. makeEffectClips() runs the table from top to bottom and brings each result to
 * its peak, so the gains inside a function only set the balance between its layers.
 */
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/audio/clip_library.h"
#include "engine/audio/synth.h"

namespace engine::audio {
namespace {

using namespace synth;

Samples bell() {
  Samples s;  // a struck bell's partials are not harmonic
  add(s, tone(1.5f, 660, Wave::Sine, 2.5f), 0);
  add(s, tone(1.5f, 660 * 2.76f, Wave::Sine, 4), 0, 0.5f);
  add(s, tone(1.5f, 660 * 5.40f, Wave::Sine, 6), 0, 0.25f);
  return s;
}

Samples footstep() {
  Samples s = noise(0.12f, 35, 0.15f, 11);
  add(s, glide(0.08f, 120, 60, 30), 0, 0.6f);
  return s;
}

// A loop of steps: the walking and running sounds.
Samples steps(float period) {
  // The silence fixes the length at two full periods, so the rest after the second step is part of
  // the loop. With a period of 0.5 the steps fall at 0 and 0.5 s of a one-second clip; without it
  // the clip would end with the second step and the beat would limp.
  Samples s = silence(2 * period);
  add(s, footstep(), 0);
  add(s, footstep(), period, 0.8f);
  return s;
}

Samples chime() {
  Samples s;
  add(s, tone(0.35f, 1318.5f, Wave::Sine, 6), 0);
  // Enters while the first note, 0.35 s long, still sounds.
  add(s, tone(0.5f, 1760, Wave::Sine, 5), 0.15f);
  return s;
}

Samples hit() {
  Samples s = glide(0.2f, 180, 50, 15);
  add(s, noise(0.08f, 40, 0.3f, 23), 0, 0.6f);
  return s;
}

Samples explosion() {
  Samples s = noise(2.0f, 2, 0.05f, 37);
  add(s, glide(1.0f, 80, 30, 3), 0, 0.7f);
  return s;
}

Samples gun() {
  Samples s = noise(0.3f, 18, 0.5f, 41);
  add(s, glide(0.1f, 300, 80, 30), 0, 0.6f);
  return s;
}

Samples coin() {
  Samples s;
  add(s, tone(0.08f, 988, Wave::Square, 0), 0);
  // Starts at 0.08 s, just as the first note ends, so the pitch jumps without a gap.
  add(s, tone(0.3f, 1319, Wave::Square, 8), 0.08f);
  return s;
}

Samples alarm() {
  Samples s;
  // Even turns give 880 Hz and odd ones 660. Each tone starts where the one before ends, at 0,
  // 0.25, 0.5 and 0.75 s, and the last is the low one, so a repeat goes on alternating.
  for (int i = 0; i < 4; ++i) add(s, tone(0.25f, i % 2 ? 660.0f : 880.0f, Wave::Square, 0), 0.25f * i);
  return s;
}

Samples gulps() {
  Samples s;
  // Each gulp lasts 0.12 s and the next starts after 0.18, which leaves a short gap between them.
  for (int i = 0; i < 3; ++i) add(s, glide(0.12f, 320, 200, 10), 0.18f * i);
  return s;
}

Samples crunches() {
  Samples s;
  for (int i = 0; i < 3; ++i) add(s, noise(0.1f, 30, 0.6f, 53 + i), 0.15f * i);
  return s;
}

Samples notes(std::initializer_list<float> hz, float each, Wave w) {
  Samples s;
  float at = 0;
  for (float f : hz) {
    // Each note is held a fifth longer than its slot and so overlaps the next. With 0.15 s slots,
    // four notes start at 0, 0.15, 0.3 and 0.45 s and last 0.18 s each.
    add(s, tone(each * 1.2f, f, w, 3), at);
    at += each;
  }
  return s;
}

Samples glass() {
  Samples s = noise(0.4f, 10, 0.9f, 61);
  add(s, tone(0.5f, 3100, Wave::Sine, 8), 0, 0.5f);
  add(s, tone(0.5f, 4400, Wave::Sine, 9), 0.03f, 0.4f);
  return s;
}

Samples camera() {
  Samples s = tone(0.03f, 2500, Wave::Square, 100);
  add(s, noise(0.08f, 40, 0.7f, 67), 0.05f, 0.7f);
  return s;
}

// An engine's hum and a rotor's beat, both made to loop without a seam.
Samples motor() {
  // At 60 Hz one second holds sixty whole cycles, so the wave ends where it began; another length
  // or pitch must keep the count whole.
  Samples s = tone(1.0f, 60, Wave::Square, 0);
  add(s, noise(1.0f, 0, 0.1f, 97), 0, 0.5f);
  return s;
}

Samples rotor() {
  Samples s = noise(1.0f, 0, 0.05f, 101);
  // The float divisor matters: a whole-number division would put all six beats at 0. The last
  // starts at about 0.83 s and lasts 0.08, so it stays inside the one-second loop.
  for (int i = 0; i < 6; ++i) add(s, noise(0.08f, 20, 0.3f, 103 + i), i / 6.0f, 1.5f);
  return s;
}

struct Recipe {
  std::string_view name;
  std::function<Samples()> make;
  float peak;  // loops run under other sounds, so they are quieter
};

// Names must differ, since the lookup table in audio.cpp keeps only the first clip of a name.
const Recipe kRecipes[] = {
    {"bell", bell, 0.8f},
    {"motor", motor, 0.3f},
    {"rotor", rotor, 0.3f},
    {"footstep", footstep, 0.6f},
    {"steps", [] { return steps(0.5f); }, 0.5f},
    {"run", [] { return steps(0.3f); }, 0.5f},
    {"chime", chime, 0.7f},
    {"click", [] { return tone(0.1f, 2000, Wave::Sine, 150); }, 0.6f},
    {"hit", hit, 0.8f},
    {"explosion", explosion, 0.9f},
    {"gun", gun, 0.9f},
    {"splash", [] { return noise(0.7f, 5, 0.25f, 71); }, 0.7f},
    {"coin", coin, 0.6f},
    {"alarm", alarm, 0.6f},
    {"drink", gulps, 0.6f},
    {"eat", crunches, 0.6f},
    {"sizzle", [] { return noise(2.0f, 0, 0.9f, 73); }, 0.25f},
    {"dig", [] { return noise(0.3f, 12, 0.2f, 79); }, 0.7f},
    {"whoosh", [] { return noise(0.35f, 6, 0.35f, 83); }, 0.6f},
    {"glass", glass, 0.8f},
    {"camera", camera, 0.7f},
    {"reload",
     [] {
       return notes({1800, 1200}, 0.08f, Wave::Square);
     },
     0.5f},
    {"scream", [] { return glide(0.8f, 900, 1200, 2); }, 0.6f},
    {"cry", [] { return glide(0.6f, 500, 350, 3); }, 0.6f},
    {"shriek", [] { return glide(0.7f, 1300, 1700, 2); }, 0.6f},
    {"yell", [] { return glide(0.6f, 260, 200, 3); }, 0.6f},
    {"growl", [] { return noise(0.9f, 2, 0.04f, 89); }, 0.8f},
    {"meow", [] { return glide(0.4f, 700, 500, 4); }, 0.5f},
    {"bleat", [] { return glide(0.5f, 420, 380, 4); }, 0.5f},
    {"fanfare",
     [] {
       return notes({523.3f, 659.3f, 784.0f, 1046.5f}, 0.15f, Wave::Triangle);
     },
     0.7f},
    {"gameover",
     [] {
       return notes({392.0f, 329.6f, 261.6f, 196.0f}, 0.5f, Wave::Triangle);
     },
     0.7f},
};

}  // namespace

std::vector<AudioClip> makeEffectClips() {
  std::vector<AudioClip> clips;
  for (const auto& r : kRecipes) {
    Samples s = r.make();
    // Layers add up freely, as in the bell, whose gains sum to 1.75, so the level is set after
    // mixing.
    normalize(s, r.peak);
    clips.push_back({std::string(r.name), std::move(s)});
  }
  return clips;
}

}  // namespace engine::audio
