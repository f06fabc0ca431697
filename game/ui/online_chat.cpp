// The online mode: opening the chat and ghost windows, their buttons, the chat poll and stopping it all.
#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/ui/online_service.h"

// The room is read from env1 at each pass, so a change of room takes effect at the next poll
// without a restart.
engine::Routine Main::ChatUpdate() {
  return pollService(
      online::kChatPeriod, [this] { return online::chatRead(env1.chatRoomNo); },
      [this](const std::string& reply) { showChat(reply); });
}

engine::Routine Main::ChatUpdateNow() { co_await engine::nextFrame(); }

void Main::showChat(const std::string& reply) {
  if (ChatText) ChatText->setText(online::untrustedText(reply, online::kChatReplyCap));
}

// The routine in made can be moved out only once, so later openings restart the handle kept in
// started. A poller already running is left alone, and opening a second window does not double its
// requests.
void Main::startPoller(Poller& p) {
  if (!p.started) p.started = startRoutine(std::move(p.made));
  else if (p.started.stopped())
    p.started = startRoutine(p.started);
}

void Main::stopPoller(Poller& p) { stopRoutine(p.started); }

// Button 8 opens the chat, any other value the ghost window. The ghost and command pollers serve
// both windows, the chat poller only the chat.
void Main::openOnlineWindow(int b) {
  pause = false;
  allWindowFalse();
  createGhosts();
  const bool chat = b == 8;
  if (chat) startPoller(chatRoutine);
  startPoller(ghostRoutine);
  startPoller(cmdRoutine);
  if (chat) startRoutine(ChatUpdateNow());
  SetActive(canvas.get(), chat ? "Chat" : "Ghost", true);
  if (auto& field = chat ? ChatNameField : GhostNameField) field->setText(env1.chatUserName);
  setButton();
}

void Main::chatOff() {
  if (iOS) return;
  stopPoller(cmdRoutine);
  stopPoller(chatRoutine);
  stopPoller(ghostRoutine);
  // A negative ghostMax would become a huge size_t, hence the floor of 0; the min below also stops
  // at the end of a shorter vector. Slots are emptied, not erased, so the vectors keep their
  // length.
  const size_t slots = static_cast<size_t>(std::max(env1.ghostMax, 0));
  for (auto* tags : {&netGhost, &netGhostName, &netGhostName2})
    for (size_t i = 0; i < std::min(slots, tags->size()); ++i) {
      if ((*tags)[i]) engine::destroy((*tags)[i].get());
      (*tags)[i] = {};
    }
}

// Steps 0, 1, 2, 3, 4 and back to 0; in English 0, 2, 3, 4 and back to 0.
void Main::nextChatRoom() {
  int& room = env1.chatRoomNo;
  ++room;
  if (English && room == 1) room = 2;  // the English game has no room 1
  if (room > 4) room = 0;
}

void Main::webChat(const std::string& name, const std::string& line) {
  startRoutine(HttpGet2(online::chatLine(env1.chatRoomNo, name, env1.uniqueStr, line)));
}

namespace {
std::string fieldText(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : ""; }
}  // namespace

void Main::chatWindowButtonClick(int b) {
  const std::string name = fieldText(ChatNameField);
  switch (b) {
    case 1: {
      const std::string line = fieldText(ChatTextField);
      // Only the last line is compared: a second click on the same text does nothing, while A, B,
      // A all go through.
      if (line == preChatText) return;
      webChat(name, line);
      preChatText = line;
      webPosSendNow(name);
      return;
    }
    case 2:
      env1.chatUserName = name;
      envSave();
      chatOff();
      SetActive(canvas.get(), "Chat", false);
      return;
    case 3:
      nextChatRoom();
      setButton();
      startRoutine(ChatUpdateNow());
      return;
    default: return;
  }
}

// Numbered unlike the chat window: here 2 changes the room and 3 closes, there it is the reverse.
void Main::ghostWindowButtonClick(int b) {
  const std::string name = fieldText(GhostNameField);
  switch (b) {
    case 1: webPosSendNow(name); return;
    case 2:
      nextChatRoom();
      setButton();
      return;
    case 3:
      env1.chatUserName = name;
      envSave();
      chatOff();
      SetActive(canvas.get(), "Ghost", false);
      return;
    default: return;
  }
}
