#include "engine/store/prefs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/excerpt.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/store/background_writer.h"
#include "engine/store/folder_lock.h"
#include "engine/store/json_failure.h"
#include "engine/store/json_limits.h"
#include "engine/store/record.h"
#include "engine/store/safe_file.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupName = "prefs.json.bak";
// A value holds what a record read accepts. The file holds more: the save data at that limit with
// every byte of it escaped, and a MiB for the other settings, so that a store made of accepted values
// is always saved again; one limit for a load and a save, so that what is saved is always read.
constexpr size_t kMaxValueBytes = json::kMaxTextBytes;
constexpr size_t kMaxFileBytes = 2 * json::kMaxTextBytes + (1u << 20);
constexpr size_t kMaxKeyBytes = 1024;
constexpr size_t kShownNameBytes = 40;

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

// The file keeps each value's type by grouping values under it: {"floats":{..},"ints":{..},"strings":{..}}.
constexpr const char* kFloats = "floats";
constexpr const char* kInts = "ints";
constexpr const char* kStrings = "strings";

struct Store {
  explicit Store(fs::path folder) : dir(std::move(folder)) {}
  ~Store() { writer.waitIdle(); }

  fs::path dir;
  Values values;
  bool changed = false;              // set since the last load or save
  std::optional<fs::path> source;    // the file the values were read from or last written to
  std::optional<fs::path> keptCopy;  // a copy of source kept as read, until the next write
  bool holdBackup = false;           // the next writes leave the backup alone, until one is written
  uint64_t holdingWrite = 0;         // the write that will end the hold
  std::string cannotSave;            // why this run saves nothing, when it does not
  store::FolderLock lock;
  store::BackgroundWriter writer;

  fs::path file() const { return dir / kFileName; }
  fs::path backup() const { return dir / kBackupName; }
};

std::optional<Store>& current() {
  static std::optional<Store> store;
  return store;
}

fs::path defaultDataDir() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "wyrdhaven";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "wyrdhaven";
  log::once("prefs.nohome", "prefs: neither XDG_DATA_HOME nor HOME is set; settings live in ./wyrdhaven");
  return fs::path("wyrdhaven");
}

std::optional<int> asInt(const Json& v) {
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
  } else if (!v.is_number_integer() || v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(v.get<int64_t>());
}

// Why the text is not a store file, or empty when values now holds its contents.
std::string decode(const std::string& text, Values& values) {
  if (std::string why = json::limitError(text, kMaxFileBytes); !why.empty()) return why;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {  // syntax, and numbers past a double (1e400) too
    return json::describeFailure(e);
  }
  if (!root.is_object()) return "it is not a JSON object";
  Values out;
  for (const auto& [group, members] : root.items()) {
    // Names from the file are shown short and printable; its values never.
    if (group != kFloats && group != kInts && group != kStrings) {
      return "it has an unknown member \"" + text::excerpt(group, kShownNameBytes) + "\"";
    }
    if (!members.is_object()) return "\"" + group + "\" is not an object";
    for (const auto& [key, v] : members.items()) {
      const std::string bad = "the value of \"" + text::excerpt(key, kShownNameBytes) + "\" in \"" + group + "\" is not ";
      if (group == kStrings) {
        if (!v.is_string()) return bad + "a string";
        out[key] = v.get<std::string>();
      } else if (group == kInts) {
        std::optional<int> i = asInt(v);
        if (!i) return bad + "an int";
        out[key] = *i;
      } else {
        // Floats are stored as the double of the float, so anything past the float range is not ours.
        if (!v.is_number() || !(std::fabs(v.get<double>()) <= FLT_MAX)) return bad + "a finite float";
        out[key] = static_cast<float>(v.get<double>());
      }
    }
  }
  values = std::move(out);
  return {};
}

std::string encode(const Values& values) {
  Json root = {{kFloats, Json::object()}, {kInts, Json::object()}, {kStrings, Json::object()}};
  for (const auto& [key, value] : values) {
    if (auto* s = std::get_if<std::string>(&value)) root[kStrings][key] = *s;
    else if (auto* i = std::get_if<int>(&value))
      root[kInts][key] = *i;
    else
      root[kFloats][key] = static_cast<double>(std::get<float>(value));
  }
  try {
    return root.dump();
  } catch (const Json::type_error&) {
    log::warn("prefs: a key or string is not valid UTF-8; its bad bytes are saved as U+FFFD");
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

// The lock on the data folder; a folder that does not exist yet is made for it. False when another
// program holds it: this run then saves nothing, and says so once.
bool takeLock(Store& store) {
  if (store.lock.held()) return true;
  std::error_code ec;
  fs::create_directories(store.dir, ec);
  std::string why;
  switch (store.lock.take(store.dir, why)) {
    case store::FolderLock::Result::Taken: return true;
    case store::FolderLock::Result::Busy:
      store.cannotSave = "another program is using the data folder " + store.dir.string();
      log::warn("prefs: " + store.cannotSave + "; this one runs without saving");
      return false;
    case store::FolderLock::Result::Failed: break;
  }
  // Without a lock the store still saves: the folder could not even be opened, so the write says why.
  log::once("prefs.nolock", "prefs: could not lock the data folder " + store.dir.string() + " (" + why + ")");
  return true;
}

void reportFailedWrites(Store& store) {
  for (const std::string& why : store.writer.takeFailures()) log::error("prefs: the settings were not saved: " + why);
}

// Why the file was not read, or empty when values now holds its contents; Missing files give Missing.
enum class Loaded { Ok, Missing, Damaged };

struct LoadOutcome {
  Loaded loaded = Loaded::Missing;
  std::string why;    // what was wrong with a damaged file
  std::string aside;  // where it went, or why it could not be moved
};

// Reads one store file; a damaged or strange one is set aside so that no later save can overwrite it.
LoadOutcome loadFile(const fs::path& file, Values& values) {
  LoadOutcome out;
  std::string text;
  store::ReadStatus status = store::readFile(file, kMaxFileBytes, text, out.why);
  if (status == store::ReadStatus::Missing) return out;
  if (status == store::ReadStatus::Ok) out.why = decode(text, values);
  out.loaded = out.why.empty() ? Loaded::Ok : Loaded::Damaged;
  if (out.loaded == Loaded::Damaged) {
    std::string failed;
    std::optional<fs::path> aside = store::setAside(file, failed);
    out.aside = aside ? "it was set aside as " + aside->string() : "it was left in place (" + failed + ")";
  }
  return out;
}

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Reads the backup in place of a main file that is missing or was set aside; one log line, which
// begins with what happened to the main file.
void turnToBackup(Store& store, const std::string& mainFile) {
  store.values.clear();
  store.source.reset();
  const LoadOutcome backup = loadFile(store.backup(), store.values);
  std::string line = "prefs: " + mainFile + "; ";
  switch (backup.loaded) {
    case Loaded::Ok:
      store.source = store.backup();
      log::info(line + "read the backup " + store.backup().string() + " instead");
      return;
    case Loaded::Missing: line += "there is no backup to read"; break;
    case Loaded::Damaged: line += "the backup is damaged too (" + backup.why + "), and " + backup.aside; break;
  }
  store.values.clear();
  log::warn(line + "; the settings start empty");
}

void load(Store& store) {
  // A folder under one the user may not search, a loop of links, a plain file in the way.
  struct stat info {};
  std::string unusable;
  if (::stat(store.dir.c_str(), &info) != 0) {
    if (errno != ENOENT) unusable = std::strerror(errno);
  } else if (!S_ISDIR(info.st_mode)) {
    unusable = "it is not a folder";
  }
  if (!unusable.empty()) {
    store.cannotSave = "the data folder " + store.dir.string() + " could not be used (" + unusable + ")";
    log::error("prefs: " + store.cannotSave + "; the settings start empty and this run saves nothing");
    return;
  }
  if (present(store.dir)) takeLock(store);
  if (present(store::temporaryFor(store.file()))) {
    log::info("prefs: a write to " + store.file().string() + " was interrupted; the last complete file is read");
  }
  const LoadOutcome main = loadFile(store.file(), store.values);
  if (main.loaded == Loaded::Ok) {
    store.source = store.file();
    return;
  }
  if (main.loaded == Loaded::Damaged) {
    turnToBackup(store, store.file().string() + " is damaged (" + main.why + "); " + main.aside);
  } else if (present(store.backup())) {
    // A missing main file beside a backup is the trace of an earlier damaged file that was set aside.
    turnToBackup(store, store.file().string() + " is missing");
  }
}

Store& opened() {
  if (!current()) Prefs::open(defaultDataDir());
  return *current();
}

template <class T>
T get(std::string_view key, T fallback) {
  const Values& values = opened().values;
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : fallback;
}

void set(std::string_view key, Value value) {
  if (key.size() > kMaxKeyBytes) {
    log::error(
        text::format("prefs: a key of {0} bytes is over the limit of {1}; not stored", key.size(), kMaxKeyBytes));
    return;
  }
  Store& store = opened();
  store.changed = true;
  auto it = store.values.find(key);
  if (it == store.values.end()) store.values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

}  // namespace

void Prefs::open(const fs::path& dataDir) {
  close();  // the old store's lock goes before the new one is taken, in case it is the same folder
  load(current().emplace(dataDir));
}

fs::path Prefs::dataDir() { return opened().dir; }

void Prefs::close() {
  if (!current()) return;
  current()->writer.waitIdle();
  reportFailedWrites(*current());
  current().reset();
}

bool Prefs::has(std::string_view key) {
  const Values& values = opened().values;
  return values.find(key) != values.end();
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
  return get(key, std::string(fallback));
}

int Prefs::getInt(std::string_view key, int fallback) { return get(key, fallback); }
float Prefs::getFloat(std::string_view key, float fallback) { return get(key, fallback); }

void Prefs::setString(std::string_view key, std::string_view value) {
  if (value.size() > kMaxValueBytes) {
    log::error(text::format("prefs: the value of \"{0}\" is {1} bytes, over the limit of {2}; the old value stays",
                            std::string(key), value.size(), kMaxValueBytes));
    return;
  }
  set(key, std::string(value));
}

void Prefs::setInt(std::string_view key, int value) { set(key, value); }

void Prefs::setFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    log::error("prefs: \"" + std::string(key) +
               "\" was given a NaN or infinite float, which a file cannot keep; the old value stays");
    return;
  }
  set(key, value);
}

void Prefs::remove(std::string_view key) {
  Store& store = opened();
  if (auto it = store.values.find(key); it != store.values.end()) {
    store.values.erase(it);
    store.changed = true;
  }
}

void Prefs::removeAll() {
  Store& store = opened();
  store.changed = store.changed || !store.values.empty();
  store.values.clear();
}

Prefs::Write Prefs::saveInBackground() {
  Store& store = opened();
  reportFailedWrites(store);
  if (!store.cannotSave.empty()) return {};  // the line that set it said already that this run saves nothing
  std::string text = encode(store.values);
  if (text.size() > kMaxFileBytes) {
    log::error(text::format("prefs: the settings are {0} bytes, over the {1} a load accepts; not saved", text.size(),
                            kMaxFileBytes));
    return {};
  }
  if (!takeLock(store)) return {};
  // The hold on the backup ends once a write of the data read is on disk.
  if (store.holdBackup && store.holdingWrite &&
      store.writer.state(store.holdingWrite) == store::BackgroundWriter::State::Written) {
    store.holdBackup = false;
  }
  const uint64_t ticket = store.writer.submit({store.file(), store.backup(), std::move(text), !store.holdBackup});
  if (store.holdBackup) store.holdingWrite = ticket;
  store.changed = false;
  store.source = store.file();
  store.keptCopy.reset();
  return {ticket};
}

Prefs::WriteState Prefs::writeState(Write write) {
  if (!write || !current()) return WriteState::Failed;
  Store& store = *current();
  reportFailedWrites(store);
  switch (store.writer.state(write.ticket)) {
    case store::BackgroundWriter::State::Pending: return WriteState::Pending;
    case store::BackgroundWriter::State::Written: return WriteState::Written;
    case store::BackgroundWriter::State::Failed: break;
  }
  return WriteState::Failed;
}

void Prefs::flush() {
  opened().writer.waitIdle();
  reportFailedWrites(opened());
}

bool Prefs::save() {
  const Write write = saveInBackground();
  if (!write) return false;
  opened().writer.waitIdle();
  return writeState(write) == WriteState::Written;
}

bool Prefs::hasUnsavedChanges() { return opened().changed; }

bool Prefs::readFromFile() { return opened().source.has_value(); }

bool Prefs::readBackupInstead(std::string_view why) {
  Store& store = opened();
  store.writer.waitIdle();
  if (store.source != store.file() || !present(store.backup())) return false;
  std::string failed;
  std::optional<fs::path> aside = store::setAside(store.file(), failed);
  if (!aside) return false;  // the file stays, and so do its values
  turnToBackup(store, store.file().string() + " " + std::string(why) + "; it was set aside as " + aside->string());
  store.changed = false;
  return true;
}

std::string Prefs::keepFileAsRead() {
  Store& store = opened();
  store.writer.waitIdle();
  reportFailedWrites(store);
  store.holdBackup = true;
  store.holdingWrite = 0;
  if (!store.source || !present(*store.source)) return "there was no settings file to keep";
  if (!store.keptCopy) {
    std::string failed;
    store.keptCopy = store::keepCopy(*store.source, failed);
    if (!store.keptCopy) {
      store.cannotSave = "no copy of " + store.source->string() + " could be kept (" + failed + ")";
      return store.cannotSave + ", so this run saves nothing";
    }
  }
  return "the settings file is kept as " + store.keptCopy->string() + " and its backup until a save succeeds";
}

}  // namespace engine
