/*
 * Copies the picture first and records the share only once the copy is made, so each entry in the
 * list names a file that was saved. File system failures come back through error codes and end in
 * false with nothing recorded.
 */
#include "engine/host/share.h"

#include <system_error>

#include "engine/core/date.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace engine::host {

namespace {
std::vector<Shared> done;
}

bool share(const std::string& text, const std::string& link, const std::filesystem::path& picture) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Also false for a folder or a path that cannot be examined.
  if (!fs::is_regular_file(picture, error)) {
    log::warn("host: nothing shared: there is no picture at " + picture.string());
    return false;
  }
  const fs::path folder = Prefs::dataDir() / "shared";
  fs::create_directories(folder, error);
  // Two shares in one millisecond would overwrite each other's copy; the count keeps them apart.
  const fs::path copy =
      folder / ("share_" + timeStamp(localNow()) + "_" + std::to_string(done.size()) + picture.extension().string());
  // error still holds what create_directories reported, so it is tested before copy_file
  // overwrites it.
  if (error || !fs::copy_file(picture, copy, fs::copy_options::overwrite_existing, error)) {
    log::warn("host: nothing shared: cannot save the picture into " + folder.string());
    return false;
  }
  done.push_back({text, link, picture, copy});
  log::info("host: share \"" + text + "\" link \"" + link + "\" picture " + picture.string() + " (saved as " +
            copy.string() + ")");
  return true;
}

const std::vector<Shared>& shares() { return done; }

}  // namespace engine::host
