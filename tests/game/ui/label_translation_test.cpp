/*
 * Builds labels from bare scene objects and checks the text that LocalText and LocalText2 put on
 * them. LocalText looks its entry up by the object's name, LocalText2 by the text the label
 * already shows. Both read a table held by a singleton, so the fixture loads it before a test and
 * empties it afterwards. The translation is expected as soon as the behaviour is added, so the
 * table must be read before label() runs; texts() then compares both text components with no frame
 * in between.
 */
#include "game/ui/label_translation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "tests/support/engine_world.h"

namespace {

// "Start" appears twice with different texts to show which entry is taken, "Hollow" has an empty
// list and "NoTexts" has no list at all. Index 0 of a list is the Chinese text.
constexpr const char* kConfig = R"({"AllData":[
  {"ScenceName":"Title","Data":[
    {"TextName":"Start","TextLanguage":["开始","Start"]},
    {"TextName":"Start","TextLanguage":["开始游戏","Start game"]},
    {"TextName":"退出","TextLanguage":["离开","Quit"]},
    {"TextName":"Hollow","TextLanguage":[]},
    {"TextName":"NoTexts"}]},
  {"ScenceName":"Other","Data":[{"TextName":"Later","TextLanguage":["以后","Later"]}]}]})";

struct LabelTranslation : ::testing::Test {
  test::EngineWorld world;
  void SetUp() override {
    JsonDataManager::Instance().read(kConfig);
    LocalText2::xx.clear();
  }
  // The singleton and the static key list outlive the test, so both are emptied here to keep this
  // table out of later tests.
  void TearDown() override {
    JsonDataManager::Instance().read(R"({"AllData":[]})");
    LocalText2::xx.clear();
  }
  // A label object with both kinds of text, showing `shown`, and the behaviour T on it.
  template <class T>
  engine::SceneObject* label(const std::string& name, const std::string& shown) {
    auto o = world.scene.create(name);
    o->addComponent<engine::ui::Text>()->setText(shown);
    o->addComponent<engine::render::WorldText>(shown);
    // The behaviour goes on last, because it needs both text components in place to rewrite them.
    o->addComponent<T>();
    return o.get();
  }
  static std::pair<std::string, std::string> texts(engine::SceneObject* o) {
    return {o->getComponent<engine::ui::Text>()->text(), o->getComponent<engine::render::WorldText>()->text()};
  }
};

TEST_F(LabelTranslation, LabelsShowTheChineseTextOfSceneEntryZero) {
  struct Case {
    const char* name;
    const char* shown;
    const char* want;
  } byName[] = {
      {"Start", "?", "开始"},                                   // the first entry of a key wins
      {"Later", "?", "?"},                                      // only scene entry 0 is read
      {"Missing", "keep", "keep"}, {"Hollow", "keep", "keep"},  // no texts: logged, kept
      {"NoTexts", "keep", "keep"},
  };
  for (const auto& c : byName) {
    auto* o = label<LocalText>(c.name, c.shown);
    EXPECT_EQ(texts(o), std::make_pair(std::string(c.want), std::string(c.want))) << c.name;
    // The key is taken from the object's name; label() never sets textName.
    EXPECT_EQ(o->getComponent<LocalText>()->textName, c.name);
    EXPECT_TRUE(o->getComponent<LocalText>()->isChinesization);
  }
  EXPECT_TRUE(engine::log::contains("\"Hollow\" has no text 0"));
  EXPECT_EQ(JsonDataManager::Instance().LocalizationData.AllData.size(), 2u);
}

TEST_F(LabelTranslation, OwnTextKeysAreCollectedOnce) {
  auto* first = label<LocalText2>("A", "退出");
  auto* second = label<LocalText2>("B", "退出");
  auto* other = label<LocalText2>("C", "Start");
  EXPECT_EQ(texts(first).first, "离开");
  EXPECT_EQ(texts(second).second, "离开");
  EXPECT_EQ(texts(other).first, "开始");
  // Three labels give two lines: the second "退出" is already in the list, and keys keep the order
  // in which they were first met.
  EXPECT_EQ(LocalText2::xx, "退出\nStart\n");
}

TEST_F(LabelTranslation, DamagedConfigLogsAndLeavesLabels) {
  // The inputs are JSON cut short, an array where an object is expected, and a number where the
  // scene list belongs.
  for (const char* bad : {"{\"AllData\":[", "[1,2]", "{\"AllData\":3}"}) {
    // Without this, the message of the previous round would satisfy the check below.
    engine::log::clear();
    JsonDataManager::Instance().read(bad);
    EXPECT_TRUE(engine::log::contains("UILanguageTextConfig")) << bad;
    auto* o = label<LocalText>("Start", "as it was");
    EXPECT_EQ(texts(o).first, "as it was") << bad;
  }
  JsonDataManager::Instance().read(kConfig);
  EXPECT_TRUE(engine::log::contains("has no key or no texts"));  // the entry without "TextLanguage"
}

}  // namespace
