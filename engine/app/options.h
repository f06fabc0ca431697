#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Options {
  bool help = false;
  bool headless = false;
  int64_t frames = -1;  // -1: run until closed
  int64_t frameMicros = 33334;
  // --dt was given: a window run takes frameMicros for every frame instead of the wall time.
  bool fixedFrame = false;
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string screenshot;
  bool debugLog = false;  // write the debug lines to stderr too
  std::string error;  // set when the command line could not be read
};

Options parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace engine
