#pragma once
// The device's share operation: a text, a link and a picture handed to whatever the player picks. A
// desktop has no share sheet, so the picture is saved into the data folder's "shared" folder and the
// log says what would have been shared.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::host {

struct Shared {
  std::string text, link;
  std::filesystem::path picture;  // as it was handed over
  std::filesystem::path savedAs;  // the copy in the data folder
};

// False, with a log line, when the picture cannot be read or saved; nothing is shared then.
bool share(const std::string& text, const std::string& link, const std::filesystem::path& picture);
// Everything shared since the program started, in order.
const std::vector<Shared>& shares();

}  // namespace engine::host
