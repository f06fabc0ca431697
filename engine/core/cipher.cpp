/*
 * Encrypts and decrypts byte strings with AES-128-CBC through OpenSSL, and converts bytes to and
 * from Base64. encrypt() and decrypt() check the key sizes, then share run(), which handles whole
 * blocks only; the zero padding is added before it and stripped after it. The Base64 pair is
 * independent of the cipher, and failures come back as an empty optional.
 */
#include "engine/core/cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/log.h"

namespace engine::cipher {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool validKeys(std::string_view key, std::string_view iv) {
  if (key.size() == kKeyBytes && iv.size() == kBlockBytes) return true;
  log::error("cipher: the key and the initialisation vector must be 16 bytes each");
  return false;
}

const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Runs whole blocks through the cipher; padding is ours, so OpenSSL's own is switched off.
std::optional<Bytes> run(const Bytes& in, std::string_view key, std::string_view iv, bool encrypting) {
  // The smart pointer frees the context on every return; a failed allocation stops the chain below
  // at its first test.
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // EVP_CipherUpdate may need up to one block more than its input; the resize at the end cuts the
  // unused part.
  Bytes out(in.size() + kBlockBytes);
  int written = 0;
  int tail = 0;
  bool ok =
      ctx &&
      EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(iv), encrypting ? 1 : 0) == 1 &&
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
      EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) == 1 &&
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) == 1;
  if (!ok) {
    log::error("cipher: OpenSSL refused the operation");
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

std::optional<Bytes> encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  if (!validKeys(key, iv)) return std::nullopt;
  Bytes padded(plain.begin(), plain.end());
  // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16.
  padded.resize((plain.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, 0);
  return run(padded, key, iv, true);
}

std::optional<std::string> decrypt(const Bytes& cipherBytes, std::string_view key, std::string_view iv) {
  if (!validKeys(key, iv)) return std::nullopt;
  if (cipherBytes.size() % kBlockBytes != 0) {
    log::error("cipher: the cipher text is not a whole number of 16-byte blocks");
    return std::nullopt;
  }
  auto plain = run(cipherBytes, key, iv, false);
  if (!plain) return std::nullopt;
  // At most 15 zeros are dropped, because padding never fills a whole block: a final block of 16
  // zeros comes back as one zero byte.
  size_t end = plain->size();
  while (end > 0 && plain->size() - end < kBlockBytes - 1 && (*plain)[end - 1] == 0) --end;
  return std::string(plain->begin(), plain->begin() + static_cast<std::ptrdiff_t>(end));
}

std::string base64Encode(const Bytes& bytes) {
  // Four characters for each started group of three bytes: 5 bytes give 8. EVP_EncodeBlock also
  // writes a closing NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<Bytes> base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips surrounding whitespace and does not check the padding; we want strict Base64.
  if (text.size() % 4 != 0) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // '=' may stand only in the last two places, and in the first of them only if another follows:
    // "QQ==" passes, "QQ=A" does not.
    bool pad = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
    if (!alnum && c != '+' && c != '/' && !pad) return std::nullopt;
  }
  Bytes out(text.size() / 4 * 3);
  int n = EVP_DecodeBlock(out.data(), bytesOf(text), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the bytes that the '=' padding stands for; drop them.
  size_t padding = text.empty() ? 0 : (text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
  // "QQ==" decodes to 3 bytes, less 2 for the padding, leaving 1.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace engine::cipher
