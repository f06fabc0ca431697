/*
 * Passes typed reads and writes on to engine::Prefs, with booleans kept as integers. The
 * PlayerPref getters that take a fallback, like GetBool with one, write it for a missing key, so a
 * read can change the store. None of the setters or getters here calls Save.
 */
#include "game/director/prefs_store.h"

#include "engine/store/prefs.h"

bool PrefsStore::HasKey(std::string_view key) { return engine::Prefs::has(key); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { engine::Prefs::setString(key, value); }
void PrefsStore::SetInt(std::string_view key, int value) { engine::Prefs::setInt(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { engine::Prefs::setFloat(key, value); }
void PrefsStore::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
  return engine::Prefs::getString(key, fallback);
}
int PrefsStore::GetInt(std::string_view key, int fallback) { return engine::Prefs::getInt(key, fallback); }
float PrefsStore::GetFloat(std::string_view key, float fallback) { return engine::Prefs::getFloat(key, fallback); }

// A missing key reads as false, and so does a stored integer other than 1, such as 2.
bool PrefsStore::GetBool(std::string_view key) { return HasKey(key) && GetInt(key, 0) == 1; }

bool PrefsStore::GetBool(std::string_view key, bool fallback) {
  if (HasKey(key)) return GetInt(key, 0) == 1;
  SetBool(key, fallback);
  return fallback;
}

void PrefsStore::DeleteKey(std::string_view key) { engine::Prefs::remove(key); }
void PrefsStore::DeleteAll() { engine::Prefs::removeAll(); }
bool PrefsStore::Save() { return engine::Prefs::save(); }

std::string PlayerPref::GetString(std::string_view key) { return PrefsStore::GetString(key, ""); }

std::string PlayerPref::GetString(std::string_view key, std::string_view fallback) {
  // The base class is named because PlayerPref's own overloads hide its getters; an unqualified
  // call would come back here without end for a stored key.
  if (HasKey(key)) return PrefsStore::GetString(key, "");
  SetString(key, fallback);
  return std::string(fallback);
}

// A missing key gives 0 and stays missing.
int PlayerPref::GetInt(std::string_view key) { return PrefsStore::GetInt(key, 0); }

int PlayerPref::GetInt(std::string_view key, int fallback) {
  if (HasKey(key)) return PrefsStore::GetInt(key, 0);
  SetInt(key, fallback);
  return fallback;
}

float PlayerPref::GetFloat(std::string_view key) { return PrefsStore::GetFloat(key, 0.0f); }

float PlayerPref::GetFloat(std::string_view key, float fallback) {
  if (HasKey(key)) return PrefsStore::GetFloat(key, 0.0f);
  // The first fallback sticks: after a call with 0.5 on a missing key, a later call with 0.8
  // returns 0.5.
  SetFloat(key, fallback);
  return fallback;
}
