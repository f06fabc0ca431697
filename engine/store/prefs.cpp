#include "engine/store/prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/store/json_limits.h"
#include "engine/store/record.h"
#include "engine/store/safe_file.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupName = "prefs.json.bak";
// The save store keeps a whole game in one string of some 100 KB; ten times that is still sane, and a
// bound keeps one runaway value from growing the file past what a load accepts.
constexpr size_t kMaxValueBytes = 1u << 20;
constexpr size_t kMaxKeyBytes = 1024;

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

// The file keeps each value's type by grouping values under it: {"floats":{..},"ints":{..},"strings":{..}}.
constexpr const char* kFloats = "floats";
constexpr const char* kInts = "ints";
constexpr const char* kStrings = "strings";

struct Store {
  fs::path dir;
  Values values;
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
  if (std::string why = json::limitError(text); !why.empty()) return why;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    return e.what();
  }
  if (!root.is_object()) return "it is not a JSON object";
  Values out;
  for (const auto& [group, members] : root.items()) {
    if (group != kFloats && group != kInts && group != kStrings) return "it has an unknown member \"" + group + "\"";
    if (!members.is_object()) return "\"" + group + "\" is not an object";
    for (const auto& [key, v] : members.items()) {
      const std::string bad = "the value of \"" + key + "\" in \"" + group + "\" is not ";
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
    else if (auto* i = std::get_if<int>(&value)) root[kInts][key] = *i;
    else root[kFloats][key] = static_cast<double>(std::get<float>(value));
  }
  try {
    return root.dump();
  } catch (const Json::type_error&) {
    log::warn("prefs: a key or string is not valid UTF-8; its bad bytes are saved as U+FFFD");
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

enum class Loaded { Ok, Missing, Damaged };

// Reads one store file; a damaged one is set aside so that no later save can overwrite it.
Loaded loadFile(const fs::path& file, Values& values) {
  std::string text;
  std::string why;
  store::ReadStatus status = store::readFile(file, json::kMaxTextBytes, text, why);
  if (status == store::ReadStatus::Missing) return Loaded::Missing;
  if (status == store::ReadStatus::Ok) why = decode(text, values);
  if (why.empty()) return Loaded::Ok;
  std::optional<fs::path> aside = store::setAside(file);
  log::warn(text::format("prefs: {0} is damaged ({1}); {2}", file.string(), why,
                         aside ? "it was set aside as " + aside->string() : std::string("it was left in place")));
  return Loaded::Damaged;
}

Values load(const Store& store) {
  Values values;
  if (fs::exists(store::temporaryFor(store.file()))) {
    log::info("prefs: a write to " + store.file().string() + " was interrupted; the last complete file is read");
  }
  Loaded main = loadFile(store.file(), values);
  if (main == Loaded::Ok) return values;
  // A missing main file beside a backup is the trace of an earlier damaged file that was set aside.
  if (main == Loaded::Missing && !fs::exists(store.backup())) return values;
  switch (loadFile(store.backup(), values)) {
    case Loaded::Ok: log::info("prefs: read the backup " + store.backup().string() + " instead"); break;
    case Loaded::Missing: log::warn("prefs: there is no backup to read; the settings start empty"); break;
    case Loaded::Damaged: log::warn("prefs: the backup is damaged too; the settings start empty"); break;
  }
  return values;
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
    log::error(text::format("prefs: a key of {0} bytes is over the limit of {1}; not stored", key.size(), kMaxKeyBytes));
    return;
  }
  Values& values = opened().values;
  auto it = values.find(key);
  if (it == values.end()) values.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
}

}  // namespace

void Prefs::open(const fs::path& dataDir) {
  Store store{dataDir, {}};
  store.values = load(store);
  current() = std::move(store);
}

fs::path Prefs::dataDir() { return opened().dir; }

void Prefs::close() { current().reset(); }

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
    log::error("prefs: \"" + std::string(key) + "\" was given a NaN or infinite float, which a file cannot keep; the old value stays");
    return;
  }
  set(key, value);
}

void Prefs::remove(std::string_view key) {
  Values& values = opened().values;
  if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void Prefs::removeAll() { opened().values.clear(); }

bool Prefs::save() {
  const Store& store = opened();
  std::string text = encode(store.values);
  if (text.size() > json::kMaxTextBytes) {
    log::error(text::format("prefs: the settings are {0} bytes, over the {1} a load accepts; not saved", text.size(),
                            json::kMaxTextBytes));
    return false;
  }
  return store::writeAtomically(store.file(), text, store.backup());
}

}  // namespace engine
