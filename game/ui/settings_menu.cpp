// The settings menu's buttons: saving into a slot, closing, and the settings the rest of the game reads,
// each stepping within its own cycle. Most changes refresh the captions and store the settings record;
// the look steps, the play switches and reviving everybody live in settings_menu_looks.cpp and
// settings_menu_play.cpp.
#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

// The talk-time boost's button hides the menu only while the boost has at most ten minutes left.
constexpr float kBoostOfferSeconds = 600;

// The fastest speed on offer is about 1.5: the step that reaches 1.6 goes back to 0.2 instead.
constexpr float kCameraSpeedStep = 0.1f, kSlowestCamera = 0.2f, kTooFastCamera = 1.6f;
constexpr float kFarthestCamera = 7;

std::string fieldText(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : ""; }

// The next value of a cycle; a value that is not in it stays.
int nextInCycle(std::initializer_list<int> cycle, int value) {
  for (auto it = cycle.begin(); it != cycle.end(); ++it)
    if (*it == value) return std::next(it) == cycle.end() ? *cycle.begin() : *std::next(it);
  return value;
}

// + 1, back to `first` once past `last`.
int stepUpTo(int value, int first, int last) { return value + 1 > last ? first : value + 1; }

}  // namespace

// Runs one menu button by its number; a number not listed does nothing. Cases 1, 40 and 18 hide
// the menu and clear pause, while 39 can hide it without touching pause. Values change before
// refreshAndStore(), so that the record is stored with the new one.
void Main::setupMenuButtonClick(int b) {
  auto& e = env1;
  const auto refreshAndStore = [this] {
    setButton();
    envSave();
  };
  switch (b) {
    case 1:
    case 40:
      playSave(b == 1 ? 1 : 2);
      pause = false;
      SetActive(canvas.get(), "SetupMenu", false);
      break;
    case 6: settingsCostume(1); break;
    case 31: settingsCostume(-1); break;
    case 7: settingsHairColor(); break;
    case 8: settingsHairStyle(-1); break;
    case 9: settingsHairStyle(1); break;
    case 10: settingsEyeColor(); break;
    case 11: settingsGlasses(); break;
    case 12: switchAutoPlay(); break;
    case 13:
      BloodOk = !BloodOk;
      e.BloodOK2 = !e.BloodOK2;
      refreshAndStore();
      break;
    case 14: stepGameSpeed(1); break;
    case 15: stepGameSpeed(-1); break;
    case 17: stepVolume(true); break;
    case 52: stepVolume(false); break;
    case 18:
      SetActive(canvas.get(), "SetupMenu", false);
      pause = false;
      // The names go into the record before envSave() and UpdateStatusName(), so what was just
      // typed is stored. A missing field gives an empty name.
      e.userName = fieldText(PlayerNameField);
      e.loverName = fieldText(LoverNameField);
      envSave();
      if (Character* player = personAt(people::player)) player->UpdateStatusName();
      break;
    case 21:
      ZombieSpawn = stepUpTo(ZombieSpawn, 0, 4);
      refreshAndStore();
      break;
    case 23: nextLanguage(); break;
    case 25:
      axis = stepUpTo(axis, 0, 1);
      e.axis = axis;
      refreshAndStore();
      break;
    case 26: switchSplitScreen(); break;
    case 36:
      e.cameraSpeed += kCameraSpeedStep;
      if (e.cameraSpeed >= kTooFastCamera) e.cameraSpeed = kSlowestCamera;
      refreshAndStore();
      break;
    case 37:
      // Counts down 7, 6 and so on to 0, then starts at 7 again; unlike the camera speed, this
      // case makes no call to store it.
      cameraDistance -= 1;
      if (cameraDistance < 0) cameraDistance = kFarthestCamera;
      setButton();
      break;
    case 38:
      e.Fps = !e.Fps;
      refreshAndStore();
      break;
    case 39:
      if (e.greenTimer <= kBoostOfferSeconds) SetActive(canvas.get(), "SetupMenu", false);
      break;
    case 42:
      e.autoTalk = !e.autoTalk;
      refreshAndStore();
      break;
    case 43:
      // The cycle is 0, 1, 2; a negative value goes to 1, not 0.
      e.quality = e.quality >= 2 ? 0 : e.quality < 0 ? 1 : e.quality + 1;
      refreshAndStore();
      break;
    case 44: reviveEverybody(); break;
    case 45:
      e.autoCam = !e.autoCam;
      refreshAndStore();
      break;
    case 46:
      e.shadow = !e.shadow;
      // Turning shadows on lifts quality 0 to 1; turning them off leaves the quality alone. The
      // outline in case 53 does the same.
      if (e.shadow && e.quality == 0) e.quality = 1;
      refreshAndStore();
      break;
    case 49:
      e.polMax = stepUpTo(e.polMax, 0, 5);
      refreshAndStore();
      break;
    case 50:
      // 10 goes back to 3, but 3 is just the restart point: a stored 1 would step to 2.
      e.ghostMax = stepUpTo(e.ghostMax, 3, 10);
      refreshAndStore();
      break;
    case 51:
      // The flag still holds the old state here: on means the chat is being switched off, so its
      // button goes too. Switching on does not show the button here.
      if (e.chatOnOff)
        if (auto chat = engine::find("/Canvas/Game/Button8")) chat->setActive(false);
      e.chatOnOff = !e.chatOnOff;
      refreshAndStore();
      break;
    case 53:
      e.outline = !e.outline;
      if (e.outline && e.quality == 0) e.quality = 1;
      setButton();
      setOutline();
      break;
    case 54:
      // Runs 0 to 10 and round; a negative number is left as it is, so this button cannot change
      // it. The next case leaves numbers outside 0 to 7 alone in the same way.
      if (e.uniform >= 0) e.uniform = e.uniform >= 10 ? 0 : e.uniform + 1;
      setButton();
      setupAllUniform();
      envSave();
      break;
    case 55:
      if (e.uniform2 >= 0 && e.uniform2 <= 7) e.uniform2 = (e.uniform2 + 1) % 8;
      setButton();
      setupAllUniform();
      envSave();
      break;
    case 56:
      // 5 gives 7, 15 gives 0, and a 4 would stay 4.
      e.cars = nextInCycle({0, 3, 5, 7, 10, 15}, e.cars);
      refreshAndStore();
      break;
    case 57:
      noZombie = !noZombie;
      refreshAndStore();
      break;
    case 58:
      e.hairPsysics = !e.hairPsysics;
      refreshAndStore();
      break;
    case 59:
      // Changed before setUImode(), which shows and hides the controls by this value.
      UImode = UImode + 1 >= 3 ? 0 : UImode + 1;
      setUImode();
      refreshAndStore();
      break;
    // Fly() refreshes the layout and captions and stores the record itself.
    case 60: Fly(); break;
    case 61:
      e.fpsMode = stepUpTo(e.fpsMode, 0, 1);
      setUImode();
      refreshAndStore();
      break;
    default: break;
  }
}
