/*
 * Turns the calls on one source into mixer voices tagged with its address, and keeps its own
 * record of whether the clip plays. The mixer is reached only while a device is open, but the
 * start time and length follow frame time, so isPlaying() answers the same without one. One-shots
 * are known to the mixer by owner alone, while the played clip also has its id in voice_.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "engine/audio/play_record.h"
#include "engine/audio/spatial_audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

void AudioSource::setLoop(bool on) {
  loop_ = on;
  // The voice may have ended by itself since; the mixer ignores an id it no longer holds.
  if (voice_) audio::withMixer([&](audio::Mixer& m) { m.setLoop(voice_, on); });
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Set by owner, so one-shots already sounding change level too.
  audio::withMixer([&](audio::Mixer& m) { m.setOwnerGain(this, audibleGain()); });
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (voice_) audio::withMixer([&](audio::Mixer& m) { m.setPitch(voice_, pitch_); });
}

void AudioSource::setSpatial(bool on) {
  spatial_ = on;
  refreshGain();
}

const AudioClip* AudioSource::playableClip(std::string_view name) const {
  if (!isActiveAndEnabled()) {
    log::once("audio.inactive." + object().name(),
              "audio: the source on '" + object().name() + "' is disabled or inactive and plays nothing");
    return nullptr;
  }
  if (name.empty()) {
    log::once("audio.noclip." + object().name(), "audio: the source on '" + object().name() + "' has no clip");
    return nullptr;
  }
  return Audio::clip(name);
}

void AudioSource::play() {
  const AudioClip* c = playableClip(clip_);
  if (!c) return;
  playing_ = true;
  startMicros_ = Time::nowMicros();
  // A clip of 1.5 s at pitch 2 lasts 750000 microseconds. The pitch is held at kMinPitch or more,
  // so this never divides by zero.
  lengthMicros_ = static_cast<int64_t>(c->length() / pitch_ * 1e6f);
  audio::withMixer([&](audio::Mixer& m) {
    // Ends the previous run of the clip so that a restart does not sound over it; one-shots go on.
    // On a first play the id is 0, which matches no voice.
    m.stop(voice_);
    voice_ = m.start(this, *c, 1, audibleGain(), pitch_, loop_);
  });
  audio::recordPlay({c->name, volume_, pitch_, object().name(), Time::frameCount(), loop_});
}

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
  const AudioClip* c = playableClip(clipName);
  if (!c) return;
  // The id is dropped, so later pitch and loop changes do not reach a one-shot.
  audio::withMixer([&](audio::Mixer& m) { m.start(this, *c, volumeScale, audibleGain(), pitch_, false); });
  audio::recordPlay({c->name, volume_ * volumeScale, pitch_, object().name(), Time::frameCount(), false});
}

void AudioSource::stop() {
  playing_ = false;
  voice_ = 0;
  audio::withMixer([&](audio::Mixer& m) { m.stopOwner(this); });
}

bool AudioSource::isPlaying() const { return playing_ && (loop_ || Time::nowMicros() - startMicros_ < lengthMicros_); }

float AudioSource::audibleGain() const {
  if (!spatial_) return volume_;
  return volume_ * distanceFalloff(glm::distance(transform().position(), Audio::listenerPosition()), maxDistance_);
}

void AudioSource::refreshGain() {
  audio::withMixer([&](audio::Mixer& m) { m.setOwnerGain(this, audibleGain()); });
}

void AudioSource::attached() { scene().service<SpatialAudio>().add(this); }

void AudioSource::detached() {
  // Voices are matched by address, so one left behind could later answer to another source created
  // at the same place.
  stop();
  if (auto* s = scene().findService<SpatialAudio>()) s->remove(this);
}

void AudioSource::activityChanged() {
  // Only stops: a source enabled again stays silent until play() is called.
  if (!isActiveAndEnabled()) stop();
}

}  // namespace engine
