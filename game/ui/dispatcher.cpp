// The one operation every window button reports to, with its (window code, button number): a
// loading gate, the click sound, the player's person, then the window's handler.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/windows.h"

void Main::onButtonClick(int a, int b) {
  if (!loadComplete) return;
  engine::log::info("button (" + std::to_string(a) + ", " + std::to_string(b) + ")");
  // The hair-colour editor and the talk window sound their own clicks.
  if (a == window::hairColor) return hairColorEditWindowButtonClick(b);
  if (a == window::talk) return talkWindowButtonClick(b);
  // The confirm window and the lottery play no click; the look items decide it themselves.
  if (a == window::kakunin) {
    kakuninButtonClick(b);
    return;
  }
  if (a == window::lookItems) return lookItemButtonClick(b);
  if (a == window::kuji) return;
  const bool turnsModel = a == window::topMenu && (b == 13 || b == 14);
  if (!turnsModel && audioSource) audioSource->playOneShot(se22);
  cc = personAt(playerNo);
  if (!cc) return;
  if (a == window::topMenu) topMenuButtonClick(b);
}
