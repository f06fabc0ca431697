#pragma once
// Thin static wrappers over the settings store (engine::Prefs). The game runs on desktop only, so the
// web-browser branches of these wrappers never apply and are left out.
//   PrefsStore: getters return the caller's default for a missing key and store nothing.
//   PlayerPref: the same setters; its getters with a default store that default for a missing key.
//   PlayerPref1: the same class under its second name.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/record.h"

class PrefsStore {
 public:
  static bool HasKey(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);  // kept as the integer 1 or 0
  static std::string GetString(std::string_view key, std::string_view fallback);
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback);
  static bool GetBool(std::string_view key);
  // A missing key takes the fallback, which is stored.
  static bool GetBool(std::string_view key, bool fallback);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the store to disk now; false (and a log line) when that failed.
  static bool Save();

  // Records kept as their JSON text.
  template <class T>
  static void SetClass(std::string_view key, const T& record) {
    SetString(key, engine::json::write(record));
  }
  // A fresh record read from the key's text; the fallback when the key is missing or its text unreadable.
  template <class T>
  static T GetClass(std::string_view key, const T& fallback) {
    T record{};
    return GetClassValues(key, record) ? record : fallback;
  }
  // Reads the key's text over the record's current values; false (record unchanged) when missing or unreadable.
  template <class T>
  static bool GetClassValues(std::string_view key, T& record) {
    if (!HasKey(key)) return false;
    engine::json::ReadResult r = engine::json::read(GetString(key, ""), record);
    if (!r)
      engine::log::warn("settings: the record under \"" + std::string(key) + "\" is unreadable (" + r.error + ")");
    return r.ok;
  }
  // Stores the object's record text and writes the store to disk at once.
  template <class T>
  static bool SetObj(std::string_view key, const T& object) {
    SetClass(key, object);
    return Save();
  }
  template <class T>
  static T GetObj(std::string_view key, const T& fallback) {
    return GetClass(key, fallback);
  }
};

class PlayerPref : public PrefsStore {
 public:
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback);
  static int GetInt(std::string_view key);
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key);
  static float GetFloat(std::string_view key, float fallback);
  // GetBool is PrefsStore's: it already stores the fallback of a missing key.
};

using PlayerPref1 = PlayerPref;
