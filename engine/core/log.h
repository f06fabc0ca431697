#pragma once
// The one log of the program: lines go to stderr and to a memory record that tests can read.
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// Debug lines are for a developer following one behaviour: recorded, but written to stderr only when
// debug output is on.
void debug(std::string_view line);
void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);
void write(Level level, std::string_view line);

// Logs the line only the first time this key is seen in the run.
void once(std::string_view key, std::string_view line, Level level = Level::Warning);

// Quiet mode keeps the memory record but writes nothing to stderr (tests turn it on).
void setQuiet(bool quiet);
void setDebugOutput(bool on);

struct Entry {
  Level level;
  std::string text;
};
const std::vector<Entry>& entries();
bool contains(std::string_view part);
void clear();

}  // namespace engine::log
