/*
 * Mixes short clips into a buffer with no audio device and compares the samples with ones worked
 * out by hand. A voice can be reached by the handle start() returns or by its owner's address.
 * Mixing also moves the voices on, and those that have finished are dropped.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::AudioClip;
using engine::audio::Mixer;

// Each sample is a tenth of its index, so an output value shows which position was read.
AudioClip ramp(int n) {
  AudioClip c{"ramp", {}};
  for (int i = 0; i < n; ++i) c.samples.push_back(0.1f * static_cast<float>(i));
  return c;
}

// Mixes at the clips' own rate, so at pitch 1 a frame advances one sample.
std::vector<float> mixed(Mixer& m, int frames) {
  std::vector<float> out(frames);
  m.mix(out.data(), frames, AudioClip::kSampleRate);
  return out;
}

void expectSamples(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "sample " << i;
}

TEST(AudioMixer, ScalesResamplesAndLetsFinishedVoicesGo) {
  const AudioClip clip = ramp(4);
  Mixer m;
  const int owner = 0;
  m.start(&owner, clip, 0.5f, 1, 1, false);
  expectSamples(mixed(m, 6), {0, 0.05f, 0.1f, 0.15f, 0, 0});
  EXPECT_EQ(m.voiceCount(), 0u);

  // Half pitch reads between samples; the owner's gain and the master both scale.
  m.start(&owner, clip, 1, 1, 0.5f, false);
  m.setOwnerGain(&owner, 0.5f);
  m.setMaster(0.5f);
  const auto slow = mixed(m, 4);
  // Frame 1 reads position 0.5, between 0 and 0.1; owner gain and master then give 0.5 * 0.5 =
  // 0.25.
  EXPECT_FLOAT_EQ(slow[1], 0.05f * 0.25f);
  EXPECT_FLOAT_EQ(slow[3], 0.15f * 0.25f);
}

TEST(AudioMixer, LoopsComeRoundUntilStopped) {
  const AudioClip clip = ramp(3);
  Mixer m;
  // Equal values on purpose: owners are told apart by address.
  const int owner = 0, other = 0;
  const auto loop = m.start(&owner, clip, 1, 1, 1, true);
  m.start(&other, clip, 1, 1, 1, true);
  m.stop(loop);
  expectSamples(mixed(m, 7), {0, 0.1f, 0.2f, 0, 0.1f, 0.2f, 0});
  m.stopOwner(&other);
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, AFullMixerDropsItsOldestOneShotFirst) {
  const AudioClip clip = ramp(8);
  Mixer m;
  const int owner = 0;
  const auto music = m.start(&owner, clip, 1, 1, 1, true);
  const auto first = m.start(&owner, clip, 1, 1, 1, false);
  // With the music and the first one-shot this fills every place; the next start is one too many.
  for (size_t i = 2; i < Mixer::kMaxVoices; ++i) m.start(&owner, clip, 1, 1, 1, false);
  m.start(&owner, clip, 1, 1, 1, false);
  EXPECT_EQ(m.voiceCount(), Mixer::kMaxVoices);
  // Were the first one-shot still there, looping it now would keep it past the others' end.
  m.setLoop(first, true);
  // Eight frames use up the whole clip, so only a looping voice is left.
  mixed(m, 8);
  ASSERT_EQ(m.voiceCount(), 1u);
  m.stop(music);
  EXPECT_EQ(m.voiceCount(), 0u);
}

}  // namespace
