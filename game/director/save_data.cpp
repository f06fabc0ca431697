/*
 * Keeps the game's records as texts in an ordered in-memory list, filled from one settings entry
 * and written back whole by Save. Operations reach the list through store(), whose first call
 * builds it by way of Load. The number getters and setters only turn values into text and back, so
 * a record carries no type of its own. Load turns to the settings backup only when a broken entry
 * gave no record at all; otherwise it goes on with what could be read.
 */
#include "game/director/save_data.h"

#include <algorithm>
#include <charconv>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/prefs_store.h"

namespace {

constexpr const char* kCompanyName = "Wyrdhaven";
constexpr const char* kProductName = "Wyrdhaven";
// What "GameData" holds when it is not a text: a sentinel no save text is.
constexpr std::string_view kNotAText = "\x01";

// The pairs of the stored outer text, and whether the text held exactly such pairs and nothing broken.
struct Parsed {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string problem;  // empty when the text was whole
};

// Callback for engine::json::parse; out must point to a Parsed. Bad entries are skipped, not
// fatal, and problem keeps the last one noted. Keys a, b, a with texts 1, 2, 3 give the pairs a=1
// and b=2 and a problem naming a.
void readPairs(engine::json::Node root, void* out) {
  auto& parsed = *static_cast<Parsed*>(out);
  engine::json::Node keys = root.member("keys");
  engine::json::Node values = root.member("values");
  if (!root.isObject() || !keys.isArray() || !values.isArray()) {
    parsed.problem = "it is not an object with the arrays \"keys\" and \"values\"";
    return;
  }
  // A "values" list shorter than "keys" (or the reverse) drops the pairs past the shorter one.
  size_t n = std::min(keys.size(), values.size());
  for (size_t i = 0; i < n; ++i) {
    std::string key;
    std::string value;
    if (!keys.at(i).get(key) || !values.at(i).get(value)) {
      parsed.problem = "entry " + std::to_string(i) + " is not a pair of strings";
      continue;
    }
    bool repeated =
        std::any_of(parsed.pairs.begin(), parsed.pairs.end(), [&](const auto& p) { return p.first == key; });
    if (repeated) {
      parsed.problem = "the key \"" + engine::text::excerpt(key) + "\" appears twice; its first text is used";
      continue;
    }
    parsed.pairs.emplace_back(std::move(key), std::move(value));
  }
}

}  // namespace

SaveData::SaveDataBase::SaveDataBase()
    : path(engine::Prefs::dataDir().string() + "/"),
      fileName(std::string(kCompanyName) + "." + kProductName + ".savedata.json") {
  Load();
}

// The pointer leads into saveDictionary, so a later Set, Remove, Clear or Load can leave it
// dangling; use or copy the text before the next change. Throws for an empty key.
const std::string* SaveData::SaveDataBase::GetJsonString(const std::string& key) const {
  checked(key);
  for (const auto& [k, text] : saveDictionary)
    if (k == key) return &text;
  return nullptr;
}

void SaveData::SaveDataBase::Set(const std::string& key, std::string text) {
  for (auto& [k, stored] : saveDictionary) {
    if (k == key) {
      stored = std::move(text);
      return;
    }
  }
  saveDictionary.emplace_back(key, std::move(text));
}

void SaveData::SaveDataBase::Load() {
  saveDictionary.clear();
  reported.clear();
  // A settings file with no use at all for the save store gives way to its backup, once.
  for (bool fromBackup = false;; fromBackup = true) {
    // The sentinel as fallback tells a missing or non-text entry from a stored empty text, which
    // is a valid empty store and returns quietly below.
    const std::string text = PrefsStore::GetString(kStoreKey, kNotAText);
    std::string problem;
    if (text == kNotAText) {
      // No text at all: nothing to say on a first run, whose store has no file.
      if (!engine::Prefs::readFromFile()) return;
      problem = PrefsStore::HasKey(kStoreKey) ? "holds no save data (\"GameData\" is not a text)"
                                              : "holds no save data (\"GameData\" is missing)";
    } else if (!text.empty()) {
      Parsed parsed;
      engine::json::ReadResult r = engine::json::parse(text, readPairs, &parsed);
      if (!r) parsed.problem = r.error;
      saveDictionary = std::move(parsed.pairs);
      if (parsed.problem.empty()) return;
      problem = "holds unreadable save data (" + parsed.problem + ")";
      if (!saveDictionary.empty()) {
        engine::log::error("save: the settings file " + problem + "; " + std::to_string(saveDictionary.size()) +
                           " record(s) could be read; " + engine::Prefs::keepFileAsRead());
        return;
      }
    } else {
      return;  // an empty text is an empty store
    }
    // fromBackup is false only on the first pass, so a backup goes through the same checks once,
    // and a second failure ends in the defaults instead of another round.
    if (!fromBackup && engine::Prefs::readBackupInstead(problem)) continue;
    engine::log::error("save: the settings file " + problem + "; the game starts from its defaults; " +
                       engine::Prefs::keepFileAsRead());
    return;
  }
}

// Load runs inside the constructor, before savedatabase is set, so Load must not call store(): it
// would start building another store without end.
SaveData::SaveDataBase& SaveData::store() {
  if (!savedatabase) savedatabase = std::make_unique<SaveDataBase>();
  return *savedatabase;
}

const std::string& SaveData::checked(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
  return key;
}

void SaveData::reportUnreadable(const std::string& key, const std::string& text, const std::string& what) {
  auto& reported = store().reported;
  // A getter may run many times over the same bad text; it is logged once, and again only when the
  // key holds a different unreadable text.
  if (auto it = reported.find(key); it != reported.end() && it->second == text) return;
  reported[key] = text;
  engine::log::error("save: the record \"" + key + "\" " + what + "; " + engine::Prefs::keepFileAsRead());
}

engine::Prefs::Write SaveData::Save() {
  Serialization<std::string, std::string> form;
  for (const auto& [key, text] : store().saveDictionary) {
    form.keys.push_back(key);
    form.values.push_back(text);
  }
  std::string text = engine::json::write(form);
  PrefsStore::SetString(kStoreKey, text);
  // Reading the entry back is how a refusal shows. The written form has at least its braces, so
  // the empty fallback cannot pass for it.
  if (PrefsStore::GetString(kStoreKey, "") != text) {
    engine::log::error("save: the settings store refused the save text; the game was not saved");
    return {};
  }
  return engine::Prefs::saveInBackground();
}

void SaveData::SetString(const std::string& key, const std::string& text) { store().Set(checked(key), text); }

std::string SaveData::GetString(const std::string& key, const std::string& fallback) {
  const std::string* text = store().GetJsonString(key);
  return text ? *text : fallback;
}

void SaveData::SetInt(const std::string& key, int value) { store().Set(checked(key), std::to_string(value)); }

namespace {

template <class N>
N parseWhole(const std::string& text) {
  // The number must fill the whole text: "12" gives 12, while "12x", " 12", an empty text or one
  // out of N's range gives 0.
  N value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : N{};
}

}  // namespace

int SaveData::GetInt(const std::string& key, int fallback) {
  const std::string* text = store().GetJsonString(key);
  return text ? parseWhole<int>(*text) : fallback;
}

void SaveData::SetFloat(const std::string& key, float value) {
  char buf[32];
  // to_chars writes the shortest text that reads back as the same float, whatever the locale, and
  // 32 chars hold any float in that form.
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  store().Set(checked(key), std::string(buf, result.ptr));
}

float SaveData::GetFloat(const std::string& key, float fallback) {
  const std::string* text = store().GetJsonString(key);
  return text ? parseWhole<float>(*text) : fallback;
}

void SaveData::Remove(const std::string& key) {
  auto& dict = store().saveDictionary;
  checked(key);
  std::erase_if(dict, [&](const auto& p) { return p.first == key; });
}

bool SaveData::ContainsKey(const std::string& key) { return !key.empty() && store().GetJsonString(key) != nullptr; }

std::vector<std::string> SaveData::Keys() {
  // These are copies, so a caller may Set or Remove while going through them.
  std::vector<std::string> keys;
  for (const auto& [key, text] : store().saveDictionary) keys.push_back(key);
  return keys;
}

// Empties memory only; the settings entry keeps its old records until the next Save.
void SaveData::Clear() { store().saveDictionary.clear(); }

void SaveData::reset() { savedatabase.reset(); }
