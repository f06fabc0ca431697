// The online pollers: chat every 3 s, the other players' positions every 5 s, commands every 4 s.
// The director keeps them built and not started; opening the chat or ghost window starts them.
#include "engine/core/log.h"
#include "game/director/main.h"

namespace {
// Each poller keeps its period only: it asks the service nothing and changes nothing.
engine::Routine poll(float period) {
  for (;;) co_await engine::waitSeconds(period);
}
}  // namespace

engine::Routine Main::ChatUpdate() { return poll(3); }
engine::Routine Main::UserUpdate() { return poll(5); }
engine::Routine Main::CmdUpdate() { return poll(4); }

// The play screen's chat and ghost buttons open nothing: the click is only logged.
void Main::openOnlineWindow(int b) {
  engine::log::info("online window " + std::to_string(b) + ": the chat and the ghosts are not offered");
}
