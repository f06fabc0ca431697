// Other players of the room as ghost figures: made when an online window opens, placed and named by
// the ghost poller's replies (the online mode's stop removes them); the player's own position request.
#include <algorithm>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/ui/online_lines.h"
#include "game/ui/online_service.h"

namespace {

// An empty tag, or one without a WorldText, is passed over silently.
void setTag(const engine::Ref<engine::SceneObject>& tag, const std::string& text) {
  if (!tag) return;
  if (auto* t = tag->getComponent<engine::render::WorldText>()) t->setText(text);
}

}  // namespace

// The setting is held between 0 and the size of netGhost, so loops up to this count never index
// past the array; a ghostMax of -1 gives 0 slots.
int Main::ghostSlots() const { return std::clamp(env1.ghostMax, 0, static_cast<int>(netGhost.size())); }

// Filled slots are kept, so a repeated call only fills the gaps. When the template cannot be
// created the slot stays empty and readGhostReply skips it.
void Main::createGhosts() {
  for (int i = 0; i < ghostSlots(); ++i) {
    if (netGhost[i]) continue;
    auto ghost = engine::Templates::create("Velmora/netGhost", engine::Vec3(0), engine::kIdentity);
    if (!ghost) continue;
    removeCloneSuffix(ghost.get());
    netGhost[i] = ghost;
    netGhostName[i] = FindDeep2(ghost.get(), "StatusText");
    netGhostName2[i] = FindDeep2(ghost.get(), "StatusTextOutline");
    netGhostIsItemHave[i] = 0;
  }
}

// Reply line i belongs to slot i. An unreadable line or an empty slot is skipped without shifting
// the lines after it.
void Main::readGhostReply(const std::string& reply) {
  if (reply.empty()) return;
  const auto lines = online::replyLines(reply, static_cast<size_t>(ghostSlots()));
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto line = online::readGhostLine(lines[i]);
    if (!line || !netGhost[i]) continue;
    netGhost[i]->transform().setPositionAndRotation(line->position, engine::euler(0, line->heading, 0));
    setTag(netGhostName[i], line->name);
    setTag(netGhostName2[i], line->name);
    // A line without this field leaves the slot's last known value.
    if (line->itemHave) netGhostIsItemHave[i] = *line->itemHave;
  }
}

// Position and heading come from the body in ch, the looks and speed from the Character. Each half
// is filled only when its source exists; otherwise those fields keep the defaults of
// PositionFields.
std::string Main::playerPositionRecord() {
  online::PositionFields f;
  // The size is tested before indexing, since ch may not reach the player's index yet.
  if (auto body = ch.size() > static_cast<size_t>(people::player) ? ch[people::player] : nullptr) {
    f.position = body->transform().position();
    f.heading = engine::eulerAngles(body->transform().rotation()).y;
  }
  if (Character* c = personAt(people::player)) {
    f.sex = c->sex;
    f.hairNo = c->hairNo;
    f.cosNo = c->cosNo;
    f.megane = c->megane;
    f.isItemHave = c->isItemHave;
    f.speed = c->speed;
  }
  return online::positionRecord(f);
}

void Main::webPosSendNow(const std::string& name) { webPosSend(name, playerPositionRecord()); }

void Main::webPosSend(const std::string& name, const std::string& record) {
  startRoutine(HttpGet(online::position(env1.chatRoomNo, name, env1.uniqueStr, record)));
}
