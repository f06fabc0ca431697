#pragma once
// A sound: mono float samples at one rate, made in code at start since we ship no recordings.
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 22050;

  std::string name;
  std::vector<float> samples;
  int sampleRate = kSampleRate;

  float length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

}  // namespace engine
