// Commands other players address to this player: a food given from a ghost's side arrives in the
// player's hand, and the identity it came to is acknowledged so that the gift does not come again.
#include "engine/core/time.h"
#include "engine/net/http_get.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/ui/online_lines.h"
#include "game/ui/online_service.h"

namespace {

// The foods another player can give: those whose pick-up code is 0 to 12.
constexpr int kLastGift = 12;

}  // namespace

void Main::readCommandReply(const std::string& reply) {
  if (reply.empty()) return;
  // An identity counts only for a window whose name field is there to say it.
  const std::string chatName = ChatNameField ? ChatNameField->text() : std::string();
  const std::string ghostName = GhostNameField ? GhostNameField->text() : std::string();
  const std::string chatId = chatName + ":" + env1.uniqueStr, ghostId = ghostName + ":" + env1.uniqueStr;
  bool takenForChat = false, takenForGhost = false;
  for (const std::string_view line : online::replyLines(reply, online::kCommandLines)) {
    const auto command = online::readCommandLine(line);
    if (!command) continue;
    const bool forChat = ChatNameField && command->target == chatId;
    const bool forGhost = GhostNameField && command->target == ghostId;
    if (!forChat && !forGhost) continue;
    const auto gift = online::giftName(command->text);
    if (!gift) continue;
    const int code = getItemNo(std::string(*gift));
    Character* player = personAt(playerNo);
    if (code < 0 || code > kLastGift || code >= static_cast<int>(foods.size()) || !player || player->holdItem) continue;
    receiveGift(*player, code, std::string(command->sender));
    takenForChat |= forChat;
    takenForGhost |= forGhost;
  }
  if (takenForChat) webCmdUnset(chatName);
  if (takenForGhost && !(takenForChat && ghostId == chatId)) webCmdUnset(ghostName);
}

void Main::receiveGift(Character& player, int code, const std::string& sender) {
  // The food is made from the catalogue's name, never from the text that came over the network.
  const std::string& food = foods[code];
  auto item = engine::Templates::create("foods/" + food);
  if (!item) return;
  removeCloneSuffix(item.get());
  player.holdItem = item;
  player.isItemHave = code;
  player.itemEquipRightHand(item.get());
  const std::string from = online::shownName(sender);
  if (English) player.showMessage((from.empty() ? std::string("noname") : from) + " gives " + food + " to you");
  else
    player.showMessage(from.empty() ? "从无名氏那里收到了" + food : "从" + from + "那里收到了" + food);
}

void Main::webCmdUnset(const std::string& name) {
  startRoutine(sendUnawaited(online::commandAck(name, env1.uniqueStr)));
}

engine::Routine Main::sendUnawaited(std::string query) {
  const auto request = webGet(query);
  const double start = engine::Time::secondsSinceStart();
  while (!request->isDone() && engine::Time::secondsSinceStart() - start <= online::kReplyWaitLimit)
    co_await engine::nextFrame();
}

void Main::webCmdSend(const std::string& myName, const std::string& target, const std::string& text) {
  startRoutine(HttpGet(online::commandTo(myName, env1.uniqueStr, target, text)));
}
