// Food handed to another online player's ghost standing beside the player: the prompt, and on A the
// command to that player.
#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/director/main.h"
#include "game/items/item_name.h"
#include "game/person/character.h"

namespace {

constexpr float kGiftReach = 0.7f;

std::string tagText(const engine::Ref<engine::SceneObject>& tag) {
  const auto* text = tag ? tag->getComponent<engine::render::WorldText>() : nullptr;
  return text ? text->text() : "";
}

// The player's own online name is in whichever online window is open; with neither there is none.
const engine::ui::InputField* ownNameField(const Main& m) {
  if (engine::find("/Canvas/Ghost")) return m.GhostNameField.get();
  if (engine::find("/Canvas/Chat")) return m.ChatNameField.get();
  return nullptr;
}

// The food goes to the ghost's player as a command; the hand is empty after it.
void giveToGhost(Character& c, const std::string& ghostName) {
  Main& m = *c.main;
  c.playSound(m.se22);
  const engine::ui::InputField* field = ownNameField(m);
  if (!field) return;
  const std::string myName = field->text();
  m.webPosSendNow(myName);
  m.webCmdSend(myName, ghostName, "give," + c.holdItem->name());
  engine::destroy(c.holdItem.get());
  c.holdItem = nullptr;
  c.isItemHave = -1;
}

}  // namespace

bool Character::ghostGiftLine() {
  if (!main || !holdItem || !isFoods(holdItem.get())) return false;
  Main& m = *main;
  for (int i = 0; i < m.ghostSlots(); ++i) {
    const engine::Ref<engine::SceneObject>& ghost = m.netGhost[i];
    if (!ghost || i >= static_cast<int>(m.netGhostName.size()) || i >= static_cast<int>(m.netGhostIsItemHave.size()))
      continue;
    const std::string ghostName = tagText(m.netGhostName[i]);
    if (ghostName.empty() || m.netGhostIsItemHave[i] != -1) continue;
    if (engine::distance(ghost->transform().position(), transform().position()) >= kGiftReach) continue;
    const std::string food = holdItem->name();
    showActionText1(Main::English ? "(A)Give " + food : "(A)交给" + ItemName::Instance().GetName(food));
    if (m.buttonA()) giveToGhost(*this, ghostName);
    return true;
  }
  return false;
}
