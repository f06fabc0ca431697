// The other players' ghosts and the commands to the player: their pollers read the service every 5 s
// and 4 s while the chat or ghost window is open; their replies are not acted on.
#include "game/director/main.h"
#include "game/ui/online_service.h"

engine::Routine Main::UserUpdate() {
  return pollService(online::kGhostPeriod, [this] { return online::ghostRead(env1.chatRoomNo); }, {});
}

engine::Routine Main::CmdUpdate() {
  return pollService(online::kCommandPeriod, [] { return online::commandRead(); }, {});
}
