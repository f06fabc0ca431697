// The other players' ghosts and the commands to the player: their pollers read the service every 5 s
// and 4 s while the chat or ghost window is open, and hand each reply to its reader.
#include "game/director/main.h"
#include "game/ui/online_service.h"

engine::Routine Main::UserUpdate() {
  return pollService(
      online::kGhostPeriod, [this] { return online::ghostRead(env1.chatRoomNo); },
      [this](const std::string& reply) { readGhostReply(reply); });
}

engine::Routine Main::CmdUpdate() {
  return pollService(
      online::kCommandPeriod, [] { return online::commandRead(); },
      [this](const std::string& reply) { readCommandReply(reply); });
}
