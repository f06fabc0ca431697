#pragma once
// Engine-internal: the scene's audio sources, so spatial ones can follow their objects (and the
// listener) once a frame.
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class AudioSource;

class SpatialAudio : public SceneService {
 public:
  explicit SpatialAudio(Scene&) {}
  void add(AudioSource* source) { sources_.push_back(source); }
  void remove(AudioSource* source);
  // After every behaviour has moved things this frame, before destroyed objects leave.
  void beforeRemovals() override;

 private:
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
