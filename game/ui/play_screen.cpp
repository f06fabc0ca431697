// The play screen's buttons: the settings, back to the top menu, missions, the chair lift, help tips,
// the phone, the online windows and the move menu; and the missions window's close button.
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/text_at.h"
#include "game/vocab/people.h"

namespace {

std::string fieldText(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : ""; }

void setField(const engine::Ref<engine::ui::InputField>& field, const std::string& text) {
  if (field) field->setText(text);
}

// The skiers: everyone from person 3 to 40 heads for the chair lift.
void sendToTheLift() {
  for (int n = 3; n <= 40 && n < static_cast<int>(Main::chcc.size()); ++n)
    if (Character* c = Main::personAt(n)) {
      c->state = Character::st::liftStop1;
      c->newGoal();
    }
}

}  // namespace

void Main::gameButtonClick(int b) {
  // Over a running game the window buttons pause it and open their window; while paused they close every
  // window and play on. True when the window opened.
  const auto togglePausing = [this](const char* window) {
    pause = !pause;
    allWindowFalse();
    if (pause) SetActive(canvas.get(), window, true);
    return pause;
  };
  switch (b) {
    case 1:
      if (pause) {
        env1.userName = fieldText(PlayerNameField);
        env1.loverName = fieldText(LoverNameField);
        if (Character* player = personAt(people::player)) player->UpdateStatusName();
        envSave();
      }
      if (togglePausing("SetupMenu")) {
        ui_text::setAt("/Canvas/SetupMenu/Speed", "系统速度:" + engine::text::number(speed4));
        setField(PlayerNameField, env1.userName);
        setField(LoverNameField, env1.loverName);
        setButton();
      }
      break;
    case 2:
      allWindowFalse();
      SetActive(canvas.get(), "Kakunin", true);
      pause = true;
      KakuninMode = 1;
      ui_text::setAt("/Canvas/Kakunin/Text", pickText("Are you sure?\ngo back to TopMenu?", "真的要返回选择菜单吗？"));
      break;
    case 4:
      if (togglePausing("Mission")) setMissionLang();
      break;
    case 5: sendToTheLift(); break;
    case 6: {
      allWindowFalse();
      const auto& tips = iOS ? (Spanish   ? HelpSpa_iOS
                                : English ? helpE_iOS
                                          : help_iOS)
                             : (Spanish   ? HelpSpa
                                : English ? helpE
                                          : help);
      Character* player = personAt(people::player);
      if (player && !tips.empty()) player->showMessage(tips[engine::Random::range(0, static_cast<int>(tips.size()))]);
      break;
    }
    case 7: togglePausing("SmartPhone"); break;
    case 8:
    case 9: openOnlineWindow(b); break;
    case 10: togglePausing("Move"); break;
    default: break;
  }
}

void Main::missionButtonClick(int b) {
  if (b != 1) return;
  pause = false;
  allWindowFalse();
}
