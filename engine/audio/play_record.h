#pragma once
// Engine-internal: sources add to the record Audio::plays() reads.
#include "engine/audio/audio.h"

namespace engine::audio {

void recordPlay(AudioPlay play);

}  // namespace engine::audio
