#pragma once
// Careful file writes for stores that must survive a crash or a full disk mid-write.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::store {

enum class ReadStatus { Ok, Missing, Failed };

// Reads a whole file; files over maxBytes are Failed, and why says so.
ReadStatus readFile(const std::filesystem::path& file, size_t maxBytes, std::string& out, std::string& why);

// Replaces target with bytes so that a crash at any point leaves either the old or the new file whole:
// a temporary file beside it is written and synced, the old file is kept as backup, the temporary file
// is renamed over the target, and the folder is synced. False (and a log line) when any step failed.
bool writeAtomically(const std::filesystem::path& target, std::string_view bytes,
                     const std::filesystem::path& backup);

// The temporary file writeAtomically uses for target; one left behind is an interrupted write.
std::filesystem::path temporaryFor(const std::filesystem::path& target);

// Moves file to "<file>.damaged-<time>-<n>" under a name no file has yet; the new path, or nothing
// when the move failed (and a log line says why).
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

}  // namespace engine::store
