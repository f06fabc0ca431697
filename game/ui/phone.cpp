// The phone: its buttons, the contacts list, calling a person over and deleting a contact, and the
// rows its list view shows.
#include <array>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/windows.h"

namespace {

// The limit on contact rows. showContacts() counts down from one more than this, so eleven rows
// are made and a twelfth contact ends the loop.
constexpr int kMaxContacts = 11;

float rowHeight(const engine::SceneObject& row) {
  const auto* rect = row.getComponent<engine::ui::UiRect>();
  return rect ? rect->sizeDelta.y : 0;
}

// The club a student's contact line names, by club number 1 to 9.
const char* contactClub(int clubNo) {
  // Slot 0 is an empty filler, so that a club number is its own index.
  static constexpr std::array<const char*, 10> kClubs = {"",       "Tennis",    "Swimming", "Game",    "Karate",
                                                         "Basket", "Gardening", "Music",    "Cooking", "Soccker"};
  return clubNo >= 1 && clubNo <= 9 ? kClubs[clubNo] : "";
}

// Someone who can answer a call and walk over.
bool canCome(const Character& c) {
  return !c.isDead && !c.isExit && !c.isRocked && !c.isIced && !kind::isZombie(c.type);
}

}  // namespace

void Main::clearPhoneRows() {
  if (!MobileView) return;
  // Hidden at once, so that the rows made in the same frame stack from the top.
  for (auto* row : MobileView->children()) {
    row->setActive(false);
    engine::destroy(row);
  }
}

// Stacks a new row under the active ones: with two active rows 60 high, top is 120, the new row
// sits at y -120 and, if it is 60 high too, the content becomes 180 high. The result is empty when
// there is no list view or no row could be created, so callers must test it.
engine::Ref<engine::SceneObject> Main::addPhoneRow(const char* rowTemplate, const std::string& text) {
  if (!MobileView) {
    engine::log::once("phone:noview", "phone: no list view /Canvas/SmartPhone/ScrollView/Content");
    return {};
  }
  // Measured before the new row exists, or it would count its own height; rows hidden by
  // clearPhoneRows() are left out.
  float top = 0;
  for (auto* row : MobileView->children())
    if (row->activeSelf()) top += rowHeight(*row);
  auto row = engine::Templates::create(rowTemplate, engine::Vec3(0), engine::kIdentity, MobileView.get());
  if (!row) return {};
  if (auto* rect = row->getComponent<engine::ui::UiRect>()) rect->anchoredPosition.y = -top;
  if (auto* t = row->getComponentInChildren<engine::ui::Text>(true)) t->setText(text);
  if (auto* rect = MobileView->getComponent<engine::ui::UiRect>()) rect->sizeDelta.y = top + rowHeight(*row);
  return row;
}

void Main::bindPhoneButton(engine::SceneObject* button, int window, int person) {
  if (!button) return;
  bindButton(button, window, person);
  std::string caption;
  // Whatever is not a call or a timeline gets the delete caption, so a new kind of button needs
  // its own branch here.
  if (window == window::phoneCall) caption = pickText("Call", "呼叫");
  else if (window == window::phoneTimeline)
    caption = pickText("Timeline", "时间线");
  else
    caption = pickText("Delete", "删除");
  if (auto* t = button->getComponentInChildren<engine::ui::Text>(true)) t->setText(TL(caption));
}

void Main::smartPhoneButtonClick(int b) {
  switch (b) {
    case 1:
      pause = false;
      allWindowFalse();
      break;
    case 2: showContacts(); break;
    case 3: showTimeline(playerNo); break;
    case 4:
      pause = false;
      allWindowFalse();
      if (Character* player = personAt(people::player)) player->messageWindow = true;
      if (SmartPhoneFrame) SmartPhoneFrame->setEnabled(true);
      break;
    default: break;
  }
}

void Main::showContacts() {
  clearPhoneRows();
  // Both lists are indexed by person number, so the shorter one bounds the loop.
  const int count = std::min(static_cast<int>(ch.size()), static_cast<int>(env1.email.size()));
  int room = kMaxContacts + 1;
  for (int n = 0; n < count; ++n) {
    Character* c = personAt(n);
    if (n == people::player || !c || env1.email[n] != 1) continue;
    // Counted after the filter above, so people who are not contacts use up no room.
    if (--room < 1) break;
    std::string line = getName(n);
    if (people::isStudentNo(n))
      line += " Class" + std::to_string(n / people::perClass + 1) + " #" + std::to_string(n + 1) + " " +
              contactClub(c->clubNo);
    if (c->lover == playerNo) line += " [Lover]";
    auto row = addPhoneRow("Node2", line);
    if (!row) continue;
    const auto buttons = row->getComponentsInChildren<engine::ui::Button>(true);
    // Buttons are told apart by their order in the row: the first calls, the second deletes, and
    // further ones are hidden.
    if (buttons.size() > 0) bindPhoneButton(&buttons[0]->object(), window::phoneCall, n);
    if (buttons.size() > 1) bindPhoneButton(&buttons[1]->object(), window::phoneDelete, n);
    for (size_t i = 2; i < buttons.size(); ++i) buttons[i]->object().setActive(false);
  }
}

void Main::callByPhone(int b) {
  if (b >= static_cast<int>(chcc.size())) return;
  Character* c = personAt(b);
  Character* player = personAt(people::player);
  // A refused call ends here without a message: no timeline entry is made, and the window and the
  // pause stay as they were.
  if (!c || !player || !canCome(*c)) return;
  addTimeline(people::player, b, pickText("Come here", "来て"));
  addTimeline(b, people::player, pickText("I'm comming", "今から行く"));
  c->reportNo = playerNo;
  // The goal is emptied and the destination given as a position: where the player stands at the
  // moment of the call. All of it is set before newGoal() runs.
  c->state = Character::st::Call;
  c->goal = {};
  c->goalPos = player->object().transform().position();
  c->goalNo = -1;
  c->newGoal();
  allWindowFalse();
  pause = false;
  player->showMessage(getName(b) + pickText("\"I'm comming\"", "「我现在出发」"));
}

void Main::deleteContact(int b) {
  if (b >= static_cast<int>(env1.email.size())) return;
  // Cleared before the list is rebuilt, because showContacts() lists whoever still has a 1 here.
  env1.email[b] = 0;
  envSave();
  showContacts();
}
