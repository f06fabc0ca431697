// The top menu's buttons: the player's look, a few world settings, the shop and community pages, and
// the three ways into play.
#include "engine/audio/audio_source.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/adverts.h"
#include "game/ui/text_at.h"
#include "game/vocab/people.h"

namespace {

// The game's own pages, opened in the platform's browser.
constexpr const char* kStorePage = "https://wyrdhaven.example/store";
constexpr const char* kCommunityPage = "https://wyrdhaven.example/community";
constexpr const char* kVideoChannel = "https://wyrdhaven.example/videos";

// Turn of the shown player for each click.
constexpr float kTurnDegrees = 25;

// One more than the last value, back to 0 past it.
int cycled(int value, int last) { return value + 1 > last ? 0 : value + 1; }

}  // namespace

// The player's Character must exist: cc is dereferenced before the switch, so even the buttons
// that only open a page need it.
void Main::topMenuButtonClick(int b) {
  Character& p = *cc;
  const bool male = p.sex == 1;
  switch (b) {
    case 1: return beginPlay(0);
    case 2: return beginPlay(2);
    case 16: return beginPlay(3);
    case 4: return stepCostume(-1);
    case 15: return stepCostume(1);
    case 5:
      // The last colour depends on the sex: a boy's 4 and a girl's 12 both wrap to 0.
      p.hairColor = cycled(p.hairColor, male ? 4 : 12);
      // Both sets of colour components go back to -1 together with the editor's materials, before
      // the redress below, so that it starts from the cleared state.
      env1.hairR = env1.hairG = env1.hairB = -1;
      env1.ShairR = env1.ShairG = env1.ShairB = -1;
      // The editor's copies stay in the material table under their names and are taken afresh.
      mat1 = mat2 = mat3 = nullptr;
      return redressPlayer();
    case 6: return stepHairStyle(-1);
    case 7: return stepHairStyle(1);
    case 8: p.eyeColor = cycled(p.eyeColor, male ? 7 : 12); return redressPlayer();
    case 9: p.megane = cycled(p.megane, 5); return redressPlayer();
    case 10: engine::host::openUrl(kStorePage); return;
    case 11: engine::host::openUrl(kCommunityPage); return;
    case 17: engine::host::openUrl(kVideoChannel); return;
    case 13:
    case 14:
      // Button 13 turns by +25 degrees about the vertical axis and 14 by -25; without a body
      // nothing happens.
      if (const auto body = objectAt(people::player))
        body->transform().rotate(engine::Vec3(0, b == 13 ? kTurnDegrees : -kTurnDegrees, 0));
      return;
    case 18: return switchBody();
    case 19: return nextHat();
    case 20:
      // The steps run 10, 20, 30, 40, -1 and back to 10. A value outside this cycle is left as it
      // is, and only the buttons are refreshed.
      switch (env1.studentMax) {
        case 10: env1.studentMax = 20; break;
        case 20: env1.studentMax = 30; break;
        case 30: env1.studentMax = 40; break;
        case 40: env1.studentMax = -1; break;
        case -1: env1.studentMax = 10; break;
        default: break;
      }
      return setButton();
    case 21:
      if (audioSource) audioSource->playOneShot(se22);
      // The flag is flipped first because the orientation is chosen from its new value.
      env1.landScape = !env1.landScape;
      engine::host::setScreenOrientation(env1.landScape ? engine::host::ScreenOrientation::LandscapeLeft
                                                        : engine::host::ScreenOrientation::LandscapeRight);
      return setButton();
    case 22:
      // This setting is saved at once, after the buttons have been refreshed to show it.
      noZombie = !noZombie;
      setButton();
      return envSave();
    case 23:
      SetActive(canvas.get(), "TopMenu", false);
      SetActive(canvas.get(), "HairColor", true);
      return hairColorEditShow();
    case 24: return stepHeight();
    default: return;
  }
}

void Main::beginPlay(int mode) {
  // The mode is stored because neither route below receives it as an argument: both the direct
  // start and the advert have to find it in loadGameMode.
  loadGameMode = mode;
  // The confirmation window is among those hidden here, so this must come before it is shown
  // below.
  allWindowFalse();
  // With the flag set, the question and the advert are both skipped.
  if (AdFlag) return afterLookingAd();
  // The window is activated before its text is written, because setAt passes over a hidden object.
  SetActive(canvas.get(), "Kakunin", true);
  ui_text::setAt("/Canvas/Kakunin/Text", pickText("Game start after AdMovie", "是否开始游戏"));
  KakuninMode = 3;
  OpenAD::Instance().YSAD("OpenPlayScene", false);
}
