// The director's looping channel: the player's footsteps and swimming.
#include "engine/audio/audio_source.h"
#include "game/director/main.h"

void Main::stopSound2() {
  if (audioSource2) audioSource2->stop();
}

void Main::playSoundLoop2(const std::string& clip) {
  if (!audioSource2) return;
  audioSource2->setLoop(true);
  audioSource2->setClip(clip);
  audioSource2->play();
}
