#include <array>
#include <cmath>
#include <string>

#include "engine/audio/clip_library.h"
#include "engine/audio/synth.h"

namespace engine::audio {
namespace {

using namespace synth;

constexpr int kSteps = 16;
constexpr float kPeak = 0.35f;  // music sits under the effects

// A tune: a melody over a bass line, in scale degrees of its key.
struct Tune {
  float rootHz;
  float stepSeconds;  // 16 steps make the loop, 2 to 3 s
  bool minor;
  Wave wave;
  std::array<int, kSteps> melody;
  std::array<int, 4> bass;  // one per four steps
};

const Tune kTunes[] = {
    {261.6f, 0.150f, false, Wave::Triangle, {0, 2, 4, 2, 5, 4, 2, 0, 1, 3, 5, 3, 4, 2, 1, 0}, {0, 3, 4, 0}},
    {220.0f, 0.170f, true, Wave::Sine, {0, 4, 7, 4, 5, 4, 2, 4, 3, 2, 0, 2, 1, 4, 2, 0}, {0, 5, 3, 4}},
    {196.0f, 0.125f, false, Wave::Square, {4, 4, 5, 7, 7, 5, 4, 2, 0, 0, 2, 4, 4, 2, 2, 0}, {0, 4, 0, 4}},
    {146.8f, 0.180f, true, Wave::Triangle, {0, 0, 1, 0, 3, 2, 1, 0, 0, 0, 6, 5, 4, 3, 1, 0}, {0, 0, 5, 4}},
    {174.6f, 0.140f, false, Wave::Sine, {7, 4, 2, 4, 7, 9, 7, 4, 5, 4, 2, 1, 2, 4, 2, 0}, {0, 5, 3, 4}},
    {164.8f, 0.160f, true, Wave::Square, {0, 2, 3, 4, 3, 2, 0, 2, 4, 5, 7, 5, 4, 3, 2, 0}, {0, 3, 5, 4}},
};

float degreeHz(const Tune& t, int degree) {
  static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = t.minor ? kMinor : kMajor;
  const int semitone = scale[degree % 7] + 12 * (degree / 7);
  return t.rootHz * std::exp2(static_cast<float>(semitone) / 12.0f);
}

// Every note ends inside its own step, so the last step fades out before the loop comes round.
Samples play(const Tune& t) {
  Samples s = silence(kSteps * t.stepSeconds);
  for (int i = 0; i < kSteps; ++i)
    add(s, tone(t.stepSeconds, degreeHz(t, t.melody[i]) * 2, t.wave, 6), i * t.stepSeconds);
  for (int i = 0; i < 4; ++i)
    add(s, tone(4 * t.stepSeconds, degreeHz(t, t.bass[i]) / 2, Wave::Triangle, 1.5f), 4 * i * t.stepSeconds, 0.8f);
  s.resize(static_cast<size_t>(kSteps * t.stepSeconds * AudioClip::kSampleRate));
  return s;
}

}  // namespace

std::vector<AudioClip> makeMusicLoops() {
  std::vector<AudioClip> clips;
  int n = 0;
  for (const auto& tune : kTunes) {
    Samples s = play(tune);
    normalize(s, kPeak);
    clips.push_back({"bgm" + std::to_string(n++), std::move(s)});
  }
  return clips;
}

}  // namespace engine::audio
