#pragma once
// The key-value settings store: strings, ints and floats in one file under the data folder.
// Writes are atomic (temporary file, sync, rename, sync the folder) and keep the previous file as a backup.
// A damaged or strange file (a named pipe, a folder) is set aside under a new name and the backup is read
// instead; one log line says what was done. The store holds a lock on its folder while it is open: a
// second program on the same folder reads the settings but does not save, and says so once.
//
// Each value keeps the type it was set with: a getter of another type gives its fallback (getInt on a
// float gives the fallback, not a rounded float). Changes stay in memory until a save; nothing saves on
// its own. A string holds up to the size a record read accepts (json::kMaxTextBytes) and a key up to
// 1 KiB; a longer one, or a NaN or infinite float, is refused with a log line and the old value stays.
// The file may be twice that and a MiB more, so that a store the game filled with accepted values, and
// loaded, is always saved again. Main thread only: the one other thread is the store's own writer, which touches nothing
// but the files.
#include <cstdint>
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
  // Closes the store without saving, once the writes handed over are on disk (tests reopen a folder to
  // read it as a new run would); the next use opens the default folder again.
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

  // Writes the store to disk now and waits for it; false (and a log line) when the write failed.
  static bool save();
  static bool hasUnsavedChanges();

  // A write handed to the store's writer thread: the game thread only turns the values into text.
  // Empty when the store refused it (a log line says why).
  struct Write {
    uint64_t ticket = 0;
    explicit operator bool() const { return ticket != 0; }
  };
  enum class WriteState { Pending, Written, Failed };
  static Write saveInBackground();
  // Written once the file is on disk; Failed (and a log line) when the write did not happen.
  static WriteState writeState(Write write);
  // Returns once every write handed over is on disk or has failed.
  static void flush();

  // Whether the values came from a settings file (a first run has none).
  static bool readFromFile();
  // The caller found the values read from the settings file of no use (why names the reason): the file
  // is set aside as a damaged one would be and the backup is read in its place, with one log line. False
  // when there was no settings file or no backup to turn to; the values stay as they were then.
  static bool readBackupInstead(std::string_view why);
  // The caller could not use all it read: the file the values came from is kept as it is under a new
  // name beside it, and the next save leaves the backup alone, so that neither that save nor a later
  // one loses what the file held. Returns the caller's words for what was done, for its one log line;
  // when no copy could be made the store saves nothing more in this run, and the words say so.
  static std::string keepFileAsRead();
};

}  // namespace engine
