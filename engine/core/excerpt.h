#pragma once
// Outside text (a web reply, a name from a damaged file) as a log line may show it: at most a short
// length, whole UTF-8 characters only, and every byte that is not a printable character written as
// "\xNN", so that no reply can break the log's lines or its encoding.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr size_t kExcerptBytes = 64;

// The printable excerpt; a cut one ends in "... (N bytes)" with the whole text's length.
std::string excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);

}  // namespace engine::text
