#pragma once
// AES-128 (CBC, zero padding) over texts, with the key and initialisation vector taken from the
// settings, never from the program: each must be exactly 16 single-byte characters. Without them every
// operation logs once and gives an empty result. Decrypting strips the zero padding again, so a text
// comes back unchanged (one that itself ended in NUL characters loses them).
#include <string>
#include <string_view>

#include "engine/core/cipher.h"

class Crypt {
 public:
  static constexpr const char* kKeySetting = "CryptKey";
  static constexpr const char* kIvSetting = "CryptIV";

  // The Base64 text of the cipher bytes.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view base64);
  static engine::cipher::Bytes EncryptB(std::string_view text);
  static std::string DecryptB(const engine::cipher::Bytes& cipherBytes);
};
