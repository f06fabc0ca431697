/*
 * Owns the one SDL output device and the mixer it plays. SDL calls fill() from its audio thread
 * with the device locked, and withMixer() takes the same lock for changes from elsewhere. A zero
 * g_device means closed, which turns withMixer() and closeDevice() into no-ops.
 */
#include "engine/audio/device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine::audio {
namespace {

constexpr int kBufferFrames = 512;  // about 23 ms at 22050 Hz

Mixer g_mixer;
SDL_AudioDeviceID g_device = 0;
int g_rate = AudioClip::kSampleRate;
std::string g_driver;

void fill(void*, Uint8* stream, int bytes) {
  // SDL counts bytes and the mixer counts samples: 2048 bytes are 512 mono floats.
  g_mixer.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), g_rate);
}

// Null `driver` lets SDL choose (or obey SDL_AUDIODRIVER). SDL converts our mono float stream to
// whatever the device takes, so the mixer always writes one format.
bool tryOpen(const char* driver, std::string& why) {
  // Override priority lets the hint win over the SDL_AUDIODRIVER environment variable, which would
  // otherwise be obeyed again.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = fill;
  SDL_AudioSpec have{};
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (g_device == 0) {
    why = SDL_GetError();
    // Balances the init above, so the next attempt can start the subsystem with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  g_rate = have.freq;
  const char* name = SDL_GetCurrentAudioDriver();
  g_driver = name ? name : "";
  // SDL opens a device paused; g_rate is set before the callback starts to read it.
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

}  // namespace

bool openDevice() {
  if (g_device) return true;
  std::string why;
  if (tryOpen(nullptr, why)) return true;
  log::once("audio.dummy", "audio: no sound device (" + why + "); mixing into SDL's dummy driver");
  if (tryOpen("dummy", why)) return true;
  log::once("audio.silent", "audio: SDL audio is unavailable (" + why + "); plays are recorded but silent");
  return false;
}

void closeDevice() {
  if (!g_device) return;
  SDL_CloseAudioDevice(g_device);
  g_device = 0;
  g_driver.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Needs no lock, as the callback has ended once the device is closed. Old voices do not resume
  // at the next open.
  g_mixer.clear();
}

bool deviceOpen() { return g_device != 0; }
std::string deviceDriver() { return g_driver; }

void withMixer(const std::function<void(Mixer&)>& change) {
  if (!g_device) return;
  SDL_LockAudioDevice(g_device);
  change(g_mixer);
  SDL_UnlockAudioDevice(g_device);
}

}  // namespace engine::audio
