#pragma once
// The key-value settings store: strings, ints and floats in one file under the data folder.
// Writes are atomic (temporary file, sync, rename, sync the folder) and keep the previous file as a backup.
// A damaged file is set aside under a new name and the backup is read instead; the log says so.
//
// Each value keeps the type it was set with: a getter of another type gives its fallback (getInt on a
// float gives the fallback, not a rounded float). Changes stay in memory until save(); nothing saves on
// its own. Strings hold up to 1 MiB and keys up to 1 KiB; a longer one, or a NaN or infinite float, is
// refused with a log line and the old value stays. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  // Chooses the data folder and loads the store from it. Without a call, the first use opens
  // $XDG_DATA_HOME/wyrdhaven (or ~/.local/share/wyrdhaven).
  static void open(const std::filesystem::path& dataDir);
  static std::filesystem::path dataDir();
  // Closes the store without saving (tests reopen a folder to read it as a new run would); the next use
  // opens the default folder again.
  static void close();

  static bool has(std::string_view key);
  static std::string getString(std::string_view key, std::string_view fallback = "");
  static int getInt(std::string_view key, int fallback = 0);
  static float getFloat(std::string_view key, float fallback = 0.0f);
  static void setString(std::string_view key, std::string_view value);
  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void remove(std::string_view key);
  static void removeAll();
  // Writes the store to disk now; false (and a log line) when the write failed.
  static bool save();
};

}  // namespace engine
