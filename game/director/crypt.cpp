/*
 * Encrypts and decrypts text with a key and IV taken from the settings. The text forms wrap the
 * byte forms in Base64. Missing keys, bad input and cipher failures all come back as an empty
 * result.
 */
#include "game/director/crypt.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "game/director/prefs_store.h"

namespace {

struct Keys {
  std::string key;
  std::string iv;
};

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, so refusing them makes 16 bytes mean
// 16 characters.
bool singleByte16(const std::string& s) {
  return s.size() == engine::cipher::kKeyBytes &&
         std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<Keys> configuredKeys() {
  // Read on every call, so a changed setting applies from the next one.
  Keys k{PrefsStore::GetString(Crypt::kKeySetting, ""), PrefsStore::GetString(Crypt::kIvSetting, "")};
  if (singleByte16(k.key) && singleByte16(k.iv)) return k;
  engine::log::once("crypt.keys",
                    std::string("crypt: the settings \"") + Crypt::kKeySetting + "\" and \"" + Crypt::kIvSetting +
                        "\" must each hold 16 single-byte characters; nothing was encrypted or decrypted");
  return std::nullopt;
}

}  // namespace

engine::cipher::Bytes Crypt::EncryptB(std::string_view text) {
  // Checked before the cipher is called, so it never receives a key or IV of the wrong length.
  auto keys = configuredKeys();
  if (!keys) return {};
  return engine::cipher::encrypt(text, keys->key, keys->iv).value_or(engine::cipher::Bytes{});
}

std::string Crypt::DecryptB(const engine::cipher::Bytes& cipherBytes) {
  auto keys = configuredKeys();
  if (!keys) return {};
  return engine::cipher::decrypt(cipherBytes, keys->key, keys->iv).value_or(std::string{});
}

std::string Crypt::Encrypt(std::string_view text) { return engine::cipher::base64Encode(EncryptB(text)); }

std::string Crypt::Decrypt(std::string_view base64) {
  auto bytes = engine::cipher::base64Decode(base64);
  if (!bytes) {
    engine::log::warn("crypt: the text to decrypt is not Base64");
    return {};
  }
  return DecryptB(*bytes);
}
