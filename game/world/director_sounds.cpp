// The director's music and one-shot effects, on its first audio source.
#include "engine/audio/audio_source.h"
#include "game/director/main.h"

void Main::playSound(const std::string& clip) {
  if (audioSource) audioSource->playOneShot(clip);
}

void Main::playBGM(const std::string& clip) {
  if (!audioSource) return;
  audioSource->setLoop(true);
  audioSource->setClip(clip);
  audioSource->play();
}
