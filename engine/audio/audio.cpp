/*
 * Holds the sound state shared by the whole program: the clip table, the master volume, the
 * listener's position and the log of plays. These work with no device open; only the master volume
 * has to be passed on to the mixer, under the device's lock. The globals themselves have no lock.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <map>

#include "engine/audio/clip_library.h"
#include "engine/audio/device.h"
#include "engine/audio/play_record.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A long headless run plays thousands of footsteps; the record keeps the latest ones.
constexpr size_t kMaxPlays = 20000;

std::vector<AudioPlay> g_plays;
float g_master = 1;
Vec3 g_listener{0};

// Built on the first call and not changed afterwards. Map entries do not move, so the pointers
// given out by clip() and held by mixer voices stay valid while the table lives.
const std::map<std::string, AudioClip, std::less<>>& library() {
  static const auto clips = [] {
    std::map<std::string, AudioClip, std::less<>> byName;
    // emplace keeps the first entry of a name, so an effect wins over a music loop named alike.
    for (auto& c : audio::makeEffectClips()) byName.emplace(c.name, std::move(c));
    for (auto& c : audio::makeMusicLoops()) byName.emplace(c.name, std::move(c));
    return byName;
  }();
  return clips;
}

}  // namespace

const AudioClip* Audio::clip(std::string_view name) {
  const auto& clips = library();
  if (const auto it = clips.find(name); it != clips.end()) return &it->second;
  log::once("audio.clip." + std::string(name), "audio: no clip named '" + std::string(name) + "'");
  return nullptr;
}

std::vector<std::string> Audio::clipNames() {
  std::vector<std::string> names;
  for (const auto& [name, c] : library()) names.push_back(name);
  return names;
}

bool Audio::open() {
  if (!audio::openDevice()) return false;
  // A volume set while closed never reached the mixer, so it is applied here.
  audio::withMixer([](audio::Mixer& m) { m.setMaster(g_master); });
  return true;
}

void Audio::close() { audio::closeDevice(); }
bool Audio::isOpen() { return audio::deviceOpen(); }
std::string Audio::driver() { return audio::deviceDriver(); }

float Audio::masterVolume() { return g_master; }

void Audio::setMasterVolume(float volume) {
  g_master = std::clamp(volume, 0.0f, 1.0f);
  audio::withMixer([](audio::Mixer& m) { m.setMaster(g_master); });
}

Vec3 Audio::listenerPosition() { return g_listener; }
void Audio::setListenerPosition(const Vec3& position) { g_listener = position; }

const std::vector<AudioPlay>& Audio::plays() { return g_plays; }
void Audio::clearPlays() { g_plays.clear(); }

void audio::recordPlay(AudioPlay play) {
  // Drops the oldest 10000 plays in one go, so the shift is not paid on every play once the log is
  // full. Indexes and references into plays() do not survive it.
  if (g_plays.size() >= kMaxPlays) g_plays.erase(g_plays.begin(), g_plays.begin() + kMaxPlays / 2);
  g_plays.push_back(std::move(play));
}

}  // namespace engine
