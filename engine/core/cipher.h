#pragma once
// AES-128 in CBC mode with zero padding, and Base64 for carrying its bytes as text.
// Zero padding fills the last block with zero bytes and adds nothing to a whole number of blocks, so a
// plain text that itself ends in zero bytes cannot be told from its padding: decrypt() drops up to 15
// trailing zero bytes of the last block.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::cipher {

using Bytes = std::vector<uint8_t>;

inline constexpr size_t kKeyBytes = 16;
inline constexpr size_t kBlockBytes = 16;

// Key and initialisation vector must be exactly 16 bytes each; nothing (and a log line) otherwise.
std::optional<Bytes> encrypt(std::string_view plain, std::string_view key, std::string_view iv);
// The cipher bytes must be a whole number of blocks; nothing (and a log line) otherwise.
std::optional<std::string> decrypt(const Bytes& cipherBytes, std::string_view key, std::string_view iv);

std::string base64Encode(const Bytes& bytes);
// Nothing for text that is not Base64 (line breaks and other whitespace are not accepted).
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace engine::cipher
