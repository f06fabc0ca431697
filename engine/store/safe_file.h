#pragma once
// Careful file writes for stores that must survive a crash or a full disk mid-write. Nothing here logs:
// each failure comes back with why, so that a write may run off the game thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::store {

enum class ReadStatus { Ok, Missing, Failed };

// Reads a whole regular file. Anything else in its place (a named pipe, a folder, a device) is Failed
// without waiting on it, as are files over maxBytes; why says so. A path through a missing folder or a
// plain file is Missing.
ReadStatus readFile(const std::filesystem::path& file, size_t maxBytes, std::string& out, std::string& why);

// Replaces target with bytes so that a crash at any point leaves either the old or the new file whole:
// a temporary file beside it is written and synced, the old file is kept as backup (unless rotateBackup
// is false: then the backup stays as it is), the temporary file is renamed over the target, and the
// folder is synced. False, and why says which step failed, when any did.
bool writeAtomically(const std::filesystem::path& target, std::string_view bytes, const std::filesystem::path& backup,
                     bool rotateBackup, std::string& why);

// The temporary file writeAtomically uses for target; one left behind is an interrupted write.
std::filesystem::path temporaryFor(const std::filesystem::path& target);

// Moves file to "<file>.damaged-<time>-<n>" under a name no file has yet; the new path, or nothing
// when the move failed (and why).
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file, std::string& why);

// Keeps the file as it is now under such a name too, leaving it in place: a hard link, or a synced
// copy where the file system has none. The new path, or nothing when no copy could be made (and why).
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, std::string& why);

}  // namespace engine::store
