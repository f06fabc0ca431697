#include "game/director/save_data.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/prefs_store.h"

namespace {

constexpr const char* kCompanyName = "Wyrdhaven";
constexpr const char* kProductName = "Wyrdhaven";
// Copies of unreadable texts kept per label; past this the oldest ones already tell the story.
constexpr int kMaxKeptTexts = 20;

// Keeps text under "<label>.unreadable" (then ".unreadable.2", ...) unless one of those holds it already.
// The copy reaches the disk with the next save, in the same write that replaces the original.
std::string keepAside(const std::string& label, const std::string& text) {
  const std::string base = label + ".unreadable";
  for (int n = 1; n <= kMaxKeptTexts; ++n) {
    std::string key = n == 1 ? base : base + "." + std::to_string(n);
    if (!PrefsStore::HasKey(key)) {
      PrefsStore::SetString(key, text);
      return key;
    }
    if (PrefsStore::GetString(key, "") == text) return key;
  }
  return {};
}

std::string keptWhere(const std::string& key) {
  return key.empty() ? "there was no room left to keep a copy" : "a copy is kept under \"" + key + "\"";
}

// The pairs of the stored outer text, and whether the text held exactly such pairs and nothing broken.
struct Parsed {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string problem;  // empty when the text was whole
};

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
    bool repeated = std::any_of(parsed.pairs.begin(), parsed.pairs.end(), [&](const auto& p) { return p.first == key; });
    if (repeated) {
      parsed.problem = "the key \"" + key + "\" appears twice; its first text is used";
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
  std::string text = PrefsStore::GetString(kStoreKey, "");
  if (text.empty()) return;
  Parsed parsed;
  engine::json::ReadResult r = engine::json::parse(text, readPairs, &parsed);
  if (!r) parsed.problem = r.error;
  saveDictionary = std::move(parsed.pairs);
  if (parsed.problem.empty()) return;
  std::string kept = keepAside(kStoreKey, text);
  engine::log::error("save: the stored \"" + std::string(kStoreKey) + "\" is unreadable (" + parsed.problem + "); " +
                     std::to_string(saveDictionary.size()) + " record(s) could be read, " + keptWhere(kept));
}

SaveData::SaveDataBase& SaveData::store() {
  if (!savedatabase) savedatabase = std::make_unique<SaveDataBase>();
  return *savedatabase;
}

const std::string& SaveData::checked(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
  return key;
}

void SaveData::keepUnreadableRecord(const std::string& key, const std::string& text, const std::string& why) {
  std::string kept = keepAside(std::string(kStoreKey) + "." + key, text);
  engine::log::error("save: the record \"" + key + "\" is unreadable (" + why + "); its default is used and " + keptWhere(kept));
}

bool SaveData::Save() {
  Serialization<std::string, std::string> form;
  for (const auto& [key, text] : store().saveDictionary) {
    form.keys.push_back(key);
    form.values.push_back(text);
  }
  std::string text = engine::json::write(form);
  PrefsStore::SetString(kStoreKey, text);
  if (PrefsStore::GetString(kStoreKey, "") != text) {
    engine::log::error("save: the settings store refused the save text; the game was not saved");
    return false;
  }
  return PrefsStore::Save();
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

bool SaveData::ContainsKey(const std::string& key) {
  return !key.empty() && store().GetJsonString(key) != nullptr;
}

std::vector<std::string> SaveData::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, text] : store().saveDictionary) keys.push_back(key);
  return keys;
}

void SaveData::Clear() { store().saveDictionary.clear(); }

void SaveData::reset() { savedatabase.reset(); }
