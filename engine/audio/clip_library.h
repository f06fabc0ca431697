#pragma once
// Engine-internal: the clips Audio makes at start.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

std::vector<AudioClip> makeEffectClips();
// "bgm0" .. "bgm5": short phrases that loop without a seam.
std::vector<AudioClip> makeMusicLoops();

}  // namespace engine::audio
