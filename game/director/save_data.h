#pragma once
// The save store: a dictionary from key to the JSON text of one record, kept in memory and written as
// one text under the settings key "GameData": {"keys":[...],"values":[...]}, value i belonging to key i,
// keys in the order they were first stored. Save() writes that text and hands the settings store to its
// writer, which puts it on disk off the game thread.
//
// An empty or missing key text is refused with std::invalid_argument("invalid key!!"); nothing else here
// throws. Unreadable texts never stop the game: what could be read is used (the caller's default for a
// record that could not be read at all), one log line says what was lost, and the settings file as it
// was read is kept beside it, with its backup, before any save can write over it (Prefs::keepFileAsRead).
// A settings file with no usable "GameData" at all gives way to its backup, as a damaged file does.
// Main thread only.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/store/record.h"

class SaveData {
 public:
  // The stored forms: Serialization<TKey, TValue> is the dictionary as its two lists, Serialization<T> a list.
  template <class... T>
  struct Serialization;

  class SaveDataBase {
   public:
    // Takes the dictionary from the settings store.
    SaveDataBase();

    std::string path;      // the data folder and "/"; nothing reads it
    std::string fileName;  // "<company>.<product>.savedata.json"; no file is opened under it
    std::vector<std::pair<std::string, std::string>> saveDictionary;  // in enumeration order
    std::map<std::string, std::string> reported;  // key -> the unreadable text already reported and kept

    // The stored text of the key, or null when it is missing.
    const std::string* GetJsonString(const std::string& key) const;
    void Load();
    void Set(const std::string& key, std::string text);  // a new key goes last; an old one keeps its place
  };

  static constexpr const char* kStoreKey = "GameData";

  template <class T>
  static void SetClass(const std::string& key, const T& record) {
    store().Set(checked(key), engine::json::write(record));
  }
  // A record read from the key's text over a freshly constructed one; the fallback when the key is
  // missing or its text is no record at all.
  template <class T>
  static T GetClass(const std::string& key, const T& fallback) {
    const std::string* text = store().GetJsonString(checked(key));
    if (!text) return fallback;
    T record{};
    return readStored(key, *text, record) ? record : fallback;
  }

  // Writes the whole dictionary into the settings store and hands that to its writer. The write is on
  // disk once engine::Prefs::writeState says Written; empty when the settings store refused it.
  static engine::Prefs::Write Save();

  static void SetString(const std::string& key, const std::string& text);
  static std::string GetString(const std::string& key, const std::string& fallback);
  static void SetInt(const std::string& key, int value);
  // Text that is not a whole decimal int gives 0.
  static int GetInt(const std::string& key, int fallback);
  static void SetFloat(const std::string& key, float value);
  // Text that is not a decimal number gives 0.
  static float GetFloat(const std::string& key, float fallback);

  template <class T>
  static void SetList(const std::string& key, const std::vector<T>& list) {
    SetClass(key, Serialization<T>{list});
  }
  template <class T>
  static std::vector<T> GetList(const std::string& key, const std::vector<T>& fallback) {
    return GetClass(key, Serialization<T>{fallback}).target;
  }

  static void Remove(const std::string& key);
  static bool ContainsKey(const std::string& key);  // false for an empty key, without the key check
  static std::vector<std::string> Keys();
  static void Clear();

  // Drops the store object without saving; the next operation loads "GameData" afresh (tests).
  static void reset();

 private:
  static SaveDataBase& store();
  static const std::string& checked(const std::string& key);
  // Reads text into the record; what could not be read is logged once and the file kept as it was read.
  // False, with the record as it was, when the text is no record at all.
  template <class T>
  static bool readStored(const std::string& key, const std::string& text, T& record) {
    engine::json::ReadResult r = engine::json::read(text, record);
    if (!r) reportUnreadable(key, text, "is unreadable (" + r.error + "); its default is used");
    else if (!r.lost.empty())
      reportUnreadable(key, text, "has members of the wrong kind (" + r.lost + "); they keep their defaults");
    return r.ok;
  }
  static void reportUnreadable(const std::string& key, const std::string& text, const std::string& what);

  inline static std::unique_ptr<SaveDataBase> savedatabase;
};

template <class T>
struct SaveData::Serialization<T> {
  std::vector<T> target;
  WYRD_RECORD(Serialization, target)
};

// The parameter names keep clear of the record macro's own.
template <class TKey, class TValue>
struct SaveData::Serialization<TKey, TValue> {
  std::vector<TKey> keys;
  std::vector<TValue> values;
  WYRD_RECORD(Serialization, keys, values)
};
