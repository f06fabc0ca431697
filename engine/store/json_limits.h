#pragma once
// The checks every stored text passes before a JSON parser sees it. The depth is counted by a flat scan
// first, so that a text nested thousands deep is refused before anything walks it recursively.
#include <string>
#include <string_view>

#include "engine/store/record.h"

namespace engine::json {

// Why the text breaks the depth limit of record.h or is longer than maxBytes, or empty when it keeps
// to them.
std::string limitError(std::string_view text, size_t maxBytes = kMaxTextBytes);

}  // namespace engine::json
