// The phone's timelines: a short feed per person of the lines it sent and when, and the director's
// name helpers that the phone and the talk window use.
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/windows.h"

namespace {

// Lines kept for each person.
constexpr int kEntries = 20;

// Idle chatter is not worth a line.
bool isFiller(const std::string& text) { return text == "お話しよう" || text == "buzz-buzz" || text == "ひそひそ"; }

// Both the sender and the addressee must pass this test in addTimeline, so a line said to a zombie
// is not recorded either.
bool hasTimeline(int n) {
  const Character* c = Main::personAt(n);
  return n >= 0 && n < people::recorded && c && !kind::isZombie(c->type);
}

}  // namespace

// An unknown number gives an empty name, so the result can be joined into a message without a
// check.
std::string Main::getName(int no2) {
  Character* c = personAt(no2);
  return c ? c->getName(no2) : "";
}

std::string Main::getLname(int no2) {
  Character* c = personAt(no2);
  return c ? c->getLname(no2) : "";
}

bool Main::isAnime(const std::string& name) const { return cc && cc->isAnime(name); }

// Adds to the feed of no2, the sender; no3 appears only in the text. The size checks make a feed
// that has not been set up yet ignore the line.
void Main::addTimeline(int no2, int no3, const std::string& text) {
  if (!hasTimeline(no2) || !hasTimeline(no3) || isFiller(text)) return;
  if (static_cast<int>(timeLine.size()) <= no2 || static_cast<int>(timeLineIndex.size()) <= no2) return;
  // The clock is read as seconds: 45296 / 3600 gives hour 12, and the remaining 2096 / 60 gives
  // minute 34.
  const int s = static_cast<int>(datetime);
  const std::string entry = text + " to:" + getName(no3) + " " + engine::text::custom(s / 3600, "00") + ":" +
                            engine::text::custom((s % 3600) / 60, "00");
  auto& row = timeLine[no2];
  // Fixing the row at its full length makes row[used] valid from the first entry on. Slots not yet
  // filled are empty strings, which showTimeline skips.
  row.resize(kEntries);
  int& used = timeLineIndex[no2];
  if (used < kEntries) {
    row[used++] = entry;
    return;
  }
  // A full row drops its oldest entry.
  row.erase(row.begin());
  // The erase and this append keep the length at kEntries, and the count stays there too, so later
  // lines also take this path.
  row.push_back(entry);
}

void Main::showTimeline(int b) {
  if (b < 0 || b >= people::recorded || b >= static_cast<int>(timeLine.size())) return;
  clearPhoneRows();
  const std::string header = getName(b) + " timeline";
  if (b == playerNo) {
    addPhoneRow("Node", header);
  } else if (auto row = addPhoneRow("Node2", header)) {
    // Codes are paired with the row's buttons by position, so their order in the template matters.
    // Another person's header gets these buttons, while the player's own is a plain row.
    const int codes[] = {window::phoneCall, window::phoneTimeline, window::phoneDelete};
    const auto buttons = row->getComponentsInChildren<engine::ui::Button>(true);
    for (size_t i = 0; i < buttons.size() && i < 3; ++i) bindPhoneButton(&buttons[i]->object(), codes[i], b);
  }
  const auto& entries = timeLine[b];
  // Walks backwards to put the newest line on top. The signed index lets an empty row start at -1
  // and end at once.
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
    if (!entries[i].empty()) addPhoneRow("Node", entries[i]);
}
