/*
 * Checks AES-128-CBC with zero padding by a known block, by round trips and by input it must
 * refuse, then the Base64 coding of bytes. Encrypting, decrypting and decoding hand back an
 * optional that is empty on refusal, so the tests look at it before reading it.
 */
#include "engine/core/cipher.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using engine::cipher::Bytes;

// Takes two digits a byte, so "2b" becomes 43. The text needs an even length and no spaces.
std::string fromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

class Cipher : public ::testing::Test {
 protected:
  // The log is shared by the whole program; clearing it keeps a search to this test's lines.
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::clear();
  }
  // Key and starting block must be 16 bytes each, as these are.
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
};

// The first block of the published AES-128-CBC example (NIST SP 800-38A, F.2.1).
TEST_F(Cipher, MatchesThePublishedCbcExample) {
  std::string k = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
  std::string v = fromHex("000102030405060708090a0b0c0d0e0f");
  std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
  auto out = engine::cipher::encrypt(plain, k, v);
  ASSERT_TRUE(out);
  EXPECT_EQ(std::string(out->begin(), out->end()), fromHex("7649abac8119b246cee98e9b12e9197d"));
}

TEST_F(Cipher, PadsWithZerosToWholeBlocksAndDecryptsBackToTheText) {
  struct Case {
    std::string plain;
    size_t bytes;
  };
  // An empty text gives no block, and a full block gets no extra one. Five characters of 3 bytes
  // plus "ab" make 17, which takes two blocks.
  const Case cases[] = {{"", 0}, {"hello", 16}, {"0123456789ABCDEF", 16}, {"学校放学后ab", 32} /* 17 bytes */};
  for (const Case& c : cases) {
    auto out = engine::cipher::encrypt(c.plain, key, iv);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), c.bytes) << c.plain;
    auto back = engine::cipher::decrypt(*out, key, iv);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c.plain);
  }
}

TEST_F(Cipher, ZeroPaddingIsVisibleInTheRawLastBlock) {
  // Decrypting "hello" with a zero-padded block is the same as decrypting "hello" plus 11 zero bytes.
  auto padded = engine::cipher::encrypt(std::string("hello") + std::string(11, '\0'), key, iv);
  // 5 + 11 fills the same block, so the two texts cannot be told apart afterwards: zeros ending a
  // text are lost in decrypting.
  auto plain = engine::cipher::encrypt("hello", key, iv);
  EXPECT_EQ(padded, plain);
}

TEST_F(Cipher, RefusesBadKeysAndBrokenCipherText) {
  EXPECT_FALSE(engine::cipher::encrypt("x", "short", iv));
  EXPECT_FALSE(engine::cipher::encrypt("x", key, "seventeen bytes!!"));
  // One byte short of a block; such input is refused before any text comes back.
  EXPECT_FALSE(engine::cipher::decrypt(Bytes(15, 1), key, iv));
  EXPECT_TRUE(engine::log::contains("16-byte blocks"));
}

TEST_F(Cipher, Base64RoundTripsAndRejectsWhatIsNotBase64) {
  // Lengths 0 to 6 meet each remainder by three, and so no, one and two padding signs.
  for (std::string s : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    Bytes b(s.begin(), s.end());
    auto back = engine::cipher::base64Decode(engine::cipher::base64Encode(b));
    ASSERT_TRUE(back) << s;
    EXPECT_EQ(*back, b);
  }
  EXPECT_EQ(engine::cipher::base64Encode(Bytes{'f', 'o', 'o', 'b'}), "Zm9vYg==");
  // A wrong length, a line break, padding too early or too long, and a foreign character are each
  // refused.
  for (std::string bad : {"Zm9", "Zm9v\n", "Zm=v", "Z===", "Zm9v!A==", "====", "Zg=A"})
    EXPECT_FALSE(engine::cipher::base64Decode(bad)) << bad;
}

}  // namespace
