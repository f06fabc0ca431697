/*
 * Sends texts through Crypt and back and checks that a bad key or text gives an empty result.
 * Encrypt and Decrypt handle base64 text, EncryptB and DecryptB raw bytes. The key is read from
 * the settings at each call, so a test can change it between two calls, and SetUp puts good values
 * back before each test.
 */
#include "game/director/crypt.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace {

class CryptTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::setString(Crypt::kKeySetting, "k3y-for-testing!");
    engine::Prefs::setString(Crypt::kIvSetting, "iv-for-testing!!");
  }
};

TEST_F(CryptTexts, OneBlockTextsAndShortTextsComeBackUnchanged) {
  std::string block = Crypt::Encrypt("0123456789abcdef");
  // Sixteen bytes make 24 base64 characters, so a full block gets no extra block of padding; 32
  // bytes would make 44.
  EXPECT_EQ(block.size(), 24u);
  EXPECT_EQ(Crypt::Decrypt(block), "0123456789abcdef");

  // The zero padding of a short text is stripped again.
  EXPECT_EQ(Crypt::EncryptB("hello").size(), 16u);
  EXPECT_EQ(Crypt::Decrypt(Crypt::Encrypt("hello")), "hello");
  EXPECT_EQ(Crypt::DecryptB(Crypt::EncryptB("放学后")), "放学后");
}

TEST_F(CryptTexts, TheKeyComesFromTheSettings) {
  std::string withFirstKey = Crypt::Encrypt("hello");
  engine::Prefs::setString(Crypt::kKeySetting, "another key 16b!");
  EXPECT_NE(Crypt::Encrypt("hello"), withFirstKey);
  EXPECT_NE(Crypt::Decrypt(withFirstKey), "hello");
}

TEST_F(CryptTexts, MissingOrMalformedKeysAndTextsGiveNothing) {
  EXPECT_EQ(Crypt::Decrypt("not base64!"), "");
  EXPECT_EQ(Crypt::Decrypt("AAAA"), "");  // three bytes are no whole block
  // The last key is 16 bytes long in UTF-8 but only six characters, and it is refused as well.
  for (const char* key : {"", "short", "seventeen chars!!", "钥匙钥匙钥x"}) {
    engine::log::clear();
    engine::Prefs::setString(Crypt::kKeySetting, key);
    EXPECT_EQ(Crypt::Encrypt("hello"), "") << key;
    EXPECT_TRUE(Crypt::EncryptB("hello").empty()) << key;
  }
  EXPECT_EQ(Crypt::DecryptB(engine::cipher::Bytes(16, 0)), "");
}

}  // namespace
