#pragma once
// A sound on a scene object: one clip played (and perhaps looped) at a time, plus any number of
// one-shots over it. Every play is recorded (Audio::plays) whether or not a device is open.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 3.0f;
  static constexpr float kDefaultMaxDistance = 40.0f;

  // By name (Audio::clip); checked when played.
  const std::string& clip() const { return clip_; }
  void setClip(std::string name) { clip_ = std::move(name); }
  bool loop() const { return loop_; }
  void setLoop(bool on);
  float volume() const { return volume_; }
  void setVolume(float volume);  // held within 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // held within kMinPitch..kMaxPitch
  // A spatial source fades with its distance from the listener (Audio::listenerPosition), to silence
  // at maxDistance.
  bool spatial() const { return spatial_; }
  void setSpatial(bool on);
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float metres) { maxDistance_ = metres; }

  // Starts the clip from its beginning. An unknown clip, or a source that is disabled or on an inactive
  // object, logs once and plays nothing.
  void play();
  // Plays a clip once over whatever sounds, at the source's volume times `volumeScale`.
  void playOneShot(std::string_view clipName, float volumeScale = 1);
  // Stops the clip and the one-shots.
  void stop();
  // The played clip (not the one-shots): until stop for a loop, else for its length at this pitch, in
  // frame time, so headless runs agree with windowed ones.
  bool isPlaying() const;

  // The level the mixer gives this source now: volume times the distance falloff.
  float audibleGain() const;
  // Called each frame for spatial sources, after everything moved.
  void refreshGain();

  void attached() override;
  void detached() override;
  void activityChanged() override;

 private:
  const AudioClip* playableClip(std::string_view name) const;

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool spatial_ = false;
  float maxDistance_ = kDefaultMaxDistance;
  bool playing_ = false;
  int64_t startMicros_ = 0;
  int64_t lengthMicros_ = 0;
  uint64_t voice_ = 0;  // the mixer's id for the played clip, 0 when none
};

// 1 within a metre, falling in a straight line to 0 at maxDistance.
float distanceFalloff(float distance, float maxDistance);

}  // namespace engine
