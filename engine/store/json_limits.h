#pragma once
// The checks every stored text passes before a JSON parser sees it. The depth is counted by a flat scan
// first, so that a text nested thousands deep is refused before anything walks it recursively.
#include <string>
#include <string_view>

namespace engine::json {

// Why the text breaks the size or depth limits of record.h, or empty when it keeps to them.
std::string limitError(std::string_view text);

}  // namespace engine::json
