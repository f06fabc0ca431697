/*
 * Looks a named text up folder by folder and returns the first copy it can read; the search list
 * is built anew at each call, so setFolder takes effect on the next lookup.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine::resources {

namespace fs = std::filesystem;

namespace {

fs::path& testFolder() {
  static fs::path folder;
  return folder;
}

std::vector<fs::path> folders() {
  if (!testFolder().empty()) return {testFolder()};
  std::vector<fs::path> out;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Two parents up from the program: /opt/game/bin/play looks under /opt/game/share.
  if (!ec) out.push_back(self.parent_path().parent_path() / "share" / "wyrdhaven" / "assets");
  out.push_back(WYRD_SOURCE_ASSETS);
  return out;
}

}  // namespace

std::optional<std::string> text(std::string_view name) {
  const std::string file = std::string(name) + ".txt";
  for (const fs::path& folder : folders()) {
    std::ifstream in(folder / file, std::ios::binary);
    if (!in) continue;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) {
      log::warn("resource " + (folder / file).string() + ": could not be read");
      continue;
    }
    // An empty file gives an empty string, which differs from nullopt.
    return all.str();
  }
  return std::nullopt;
}

void setFolder(const fs::path& folder) { testFolder() = folder; }

}  // namespace engine::resources
