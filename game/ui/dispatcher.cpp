// The one operation every window button reports to, with its (window code, button number): a
// loading gate, the click sound, the player's person, then the window's handler.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/adverts.h"
#include "game/vocab/windows.h"

namespace {

void setText(const char* path, const std::string& text) {
  if (auto o = engine::find(path))
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(text);
}

}  // namespace

void Main::onButtonClick(int a, int b) {
  if (!loadComplete) return;
  engine::log::info("button (" + std::to_string(a) + ", " + std::to_string(b) + ")");
  if (a == window::hairColor) return hairColorEditWindowButtonClick(b);
  // The confirm window and the lottery play no click; the look items decide it themselves.
  if (a == window::kakunin) {
    kakuninButtonClick(b);
    return;
  }
  if (a == window::kuji || a == window::lookItems) return;
  const bool turnsModel = a == window::topMenu && (b == 13 || b == 14);
  if (!turnsModel && audioSource) audioSource->playOneShot(se22);
  cc = personAt(playerNo);
  if (!cc) return;
  if (a == window::topMenu) topMenuButtonClick(b);
}

void Main::topMenuButtonClick(int b) {
  switch (b) {
    case 1: return beginPlay(0);
    case 2: return beginPlay(2);
    case 16: return beginPlay(3);
    default: return;
  }
}

void Main::beginPlay(int mode) {
  loadGameMode = mode;
  allWindowFalse();
  if (AdFlag) return afterLookingAd();
  SetActive(canvas.get(), "Kakunin", true);
  setText("/Canvas/Kakunin/Text", pickText("Game start after AdMovie", "是否开始游戏"));
  KakuninMode = 3;
  OpenAD::Instance().YSAD("OpenPlayScene", false);
}

void Main::kakuninButtonClick(int b) {
  const bool enterPlay = b == 1 && KakuninMode == 3;
  if (enterPlay) {
    afterLookingAd();
    if (auto o = engine::find("/Canvas/Kakunin"))
      if (auto* no = o->child("Button2")) no->setActive(true);
  }
  SetActive(canvas.get(), "Kakunin", false);
  KakuninMode = 0;
  pause = false;
}
