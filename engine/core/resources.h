#pragma once
// Text resources the program ships beside itself ("MultiLang" is assets/MultiLang.txt). They are
// looked for in the installed share folder next to the program, then in the source tree's assets/
// (so a build runs and tests without installing); a test may look in a folder of its own instead.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::resources {

// The whole text of resource `name` (the file name without ".txt"); none when no folder has it.
std::optional<std::string> text(std::string_view name);

// The one folder searched in place of the shipped ones; an empty path brings those back.
void setFolder(const std::filesystem::path& folder);

}  // namespace engine::resources
