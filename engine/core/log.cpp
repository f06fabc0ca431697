/*
 * Records each line in memory and prints it to stderr if the switches allow. The level helpers and
 * once() all go through write(), so the record also holds lines that quiet mode or the debug
 * switch keeps off stderr. The state is global to the process and has no lock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <set>

namespace engine::log {
namespace {
// The memory record is capped so a long headless run cannot grow without bound.
constexpr size_t kMaxEntries = 20000;
std::vector<Entry> g_entries;
std::set<std::string, std::less<>> g_onceKeys;
bool g_quiet = false;
bool g_debugOutput = false;

const char* prefix(Level level) {
  switch (level) {
    case Level::Debug: return "debug: ";
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}
}  // namespace

void write(Level level, std::string_view line) {
  // Drops the oldest 10000 lines in one go, so the costly shift is rare; entries() and contains()
  // no longer see them.
  if (g_entries.size() >= kMaxEntries) g_entries.erase(g_entries.begin(), g_entries.begin() + kMaxEntries / 2);
  g_entries.push_back({level, std::string(line)});
  const bool shown = !g_quiet && (level != Level::Debug || g_debugOutput);
  // A string_view need not end in NUL, hence the explicit length.
  if (shown) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

void debug(std::string_view line) { write(Level::Debug, line); }
void info(std::string_view line) { write(Level::Info, line); }
void warn(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }

void once(std::string_view key, std::string_view line, Level level) {
  if (g_onceKeys.find(key) != g_onceKeys.end()) return;
  g_onceKeys.emplace(key);
  write(level, line);
}

void setQuiet(bool quiet) { g_quiet = quiet; }
void setDebugOutput(bool on) { g_debugOutput = on; }
const std::vector<Entry>& entries() { return g_entries; }

bool contains(std::string_view part) {
  for (const auto& e : g_entries)
    if (e.text.find(part) != std::string::npos) return true;
  return false;
}

void clear() {
  g_entries.clear();
  // Forgetting the keys lets once() log them again.
  g_onceKeys.clear();
}

}  // namespace engine::log
