#pragma once
// Engine-internal: the SDL output device and the one mixer it plays.
#include <functional>
#include <string>

#include "engine/audio/mixer.h"

namespace engine::audio {

bool openDevice();
void closeDevice();
bool deviceOpen();
std::string deviceDriver();
// Runs `change` on the mixer under the device's lock. Does nothing while no device plays, so voices
// never pile up in a mixer nobody drains.
void withMixer(const std::function<void(Mixer&)>& change);

}  // namespace engine::audio
