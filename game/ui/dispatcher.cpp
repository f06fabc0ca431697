// The one operation every window button reports to, with its (window code, button number): a
// loading gate, the click sound, the player's person, then the window's handler.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/windows.h"

void Main::onButtonClick(int a, int b) {
  if (!loadComplete) return;
  engine::log::debug("button (" + std::to_string(a) + ", " + std::to_string(b) + ")");
  // The chat and ghost windows' buttons act before the click; only the chat's send goes on to it.
  if (a == window::chat && b >= 1 && b <= 3) {
    chatWindowButtonClick(b);
    if (b != 1) return;
  }
  if (a == window::ghost && b >= 1 && b <= 3) return ghostWindowButtonClick(b);
  // The hair-colour editor and the talk window sound their own clicks.
  if (a == window::hairColor) return hairColorEditWindowButtonClick(b);
  if (a == window::talk) return talkWindowButtonClick(b);
  // The confirm window and the lottery play no click; the look items decide it themselves.
  if (a == window::kakunin) {
    kakuninButtonClick(b);
    return;
  }
  if (a == window::lookItems) return lookItemButtonClick(b);
  if (a == window::kuji) return kujiButtonClick(b);
  const bool turnsModel = a == window::topMenu && (b == 13 || b == 14);
  if (!turnsModel && audioSource) audioSource->playOneShot(se22);
  cc = personAt(playerNo);
  if (!cc) return;
  // Person b of the phone's lists.
  if (a == window::phoneCall || a == window::phoneTimeline || a == window::phoneDelete) {
    if (b < 0) return;
    if (a == window::phoneCall) callByPhone(b);
    if (a == window::phoneTimeline) showTimeline(b);
    if (a == window::phoneDelete) deleteContact(b);
    return;
  }
  if (a == window::game) gameButtonClick(b);
  if (a == window::topMenu) topMenuButtonClick(b);
  if (a == window::setupMenu) setupMenuButtonClick(b);
  if (a == window::mission) missionButtonClick(b);
  if (a == window::smartPhone) smartPhoneButtonClick(b);
  if (a == window::move) moveButtonClick(b);
}
