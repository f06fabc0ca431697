/*
 * Scene labels get their text from a table that JsonDataManager parses in its constructor. When a
 * label behaviour is created it copies the language flag from CommonConst, and translateLabels
 * then looks up a key in scene entry 0 and writes the result back to the label. A missing
 * resource, key or language is not an error: the label keeps the text it had.
 */
#include "game/ui/label_translation.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"
#include "engine/store/json_limits.h"
#include "engine/ui/text.h"

namespace {

using nlohmann::json;

// A text member, or none when it is absent or not a text.
std::optional<std::string> textOf(const json& j, const char* key) {
  // In nlohmann::json, find on a value that is not an object returns end(), so array elements of
  // any type can be passed in. The type is tested first because get would throw on a mismatch.
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// One element that is not a string rejects the whole entry: dropping just that element would move
// the later texts to another language's index.
std::optional<LocalizationDataModel> entryOf(const json& j) {
  LocalizationDataModel entry;
  auto name = textOf(j, "TextName");
  auto texts = j.find("TextLanguage");
  if (!name || texts == j.end() || !texts->is_array()) return std::nullopt;
  entry.TextName = *name;
  for (const json& t : *texts) {
    if (!t.is_string()) return std::nullopt;
    entry.TextLanguage.push_back(t.get<std::string>());
  }
  return entry;
}

// The label's text shown in the language the flag picks, when the key has that text.
void translate(std::string& shown, const std::optional<std::vector<std::string>>& texts, bool chinese,
               const std::string& key) {
  if (!texts) return;
  // With a single text and the flag off, pick is 1 and the size is 1, so the label is left alone
  // and a warning is logged.
  const size_t pick = chinese ? 0 : 1;
  if (pick >= texts->size()) {
    engine::log::warn("UILanguageTextConfig: \"" + key + "\" has no text " + std::to_string(pick) +
                      "; the label keeps its text");
    return;
  }
  shown = (*texts)[pick];
}

// Both behaviours: each label of the object, with the key `keyOf` gives it.
template <class KeyOf>
void translateLabels(engine::SceneObject& o, bool chinese, KeyOf keyOf) {
  const JsonDataManager& data = JsonDataManager::Instance();
  if (auto* t = o.getComponent<engine::ui::Text>()) {
    std::string shown = t->text();
    // The key is taken before translate overwrites shown, because LocalText2 uses the shown text
    // itself as the key.
    const std::string key = keyOf(shown, true);
    translate(shown, data.FindLocalizationText(key, 0), chinese, key);
    t->setText(shown);
  }
  if (auto* t = o.getComponent<engine::render::WorldText>()) {
    std::string shown = t->text();
    const std::string key = keyOf(shown, false);
    translate(shown, data.FindLocalizationText(key, 0), chinese, key);
    t->setText(shown);
  }
}

}  // namespace

JsonDataManager::JsonDataManager() {
  if (auto text = engine::resources::text("UILanguageTextConfig")) read(*text);
  else
    engine::log::debug("UILanguageTextConfig: no label texts shipped; labels keep their texts");
}

void JsonDataManager::read(std::string_view text) {
  LocalizationData = {};
  LocalizationDic.clear();
  // The limits are checked before the parser sees the text.
  if (const std::string limit = engine::json::limitError(text); !limit.empty()) {
    engine::log::warn("UILanguageTextConfig: " + limit + "; labels keep their texts");
    return;
  }
  // The false turns parse exceptions off; bad text gives a discarded value, which is tested below.
  const json j = json::parse(text, nullptr, false);
  const auto all = j.is_object() ? j.find("AllData") : j.end();
  if (j.is_discarded() || all == j.end() || !all->is_array()) {
    engine::log::warn("UILanguageTextConfig: not JSON with an \"AllData\" array; labels keep their texts");
    return;
  }
  for (const json& scene : *all) {
    // A malformed scene still adds an empty model, so scene indices keep matching the positions in
    // the array.
    LocalizationScenceDataModel model;
    if (scene.is_object()) {
      model.ScenceName = textOf(scene, "ScenceName").value_or("");
      if (auto data = scene.find("Data"); data != scene.end() && data->is_array())
        for (const json& e : *data) {
          if (auto entry = entryOf(e)) model.Data.push_back(std::move(*entry));
          else
            engine::log::warn("UILanguageTextConfig: an entry of \"" + model.ScenceName +
                              "\" has no key or no texts; skipped");
        }
    }
    // The index is the size before the push_back below, so the first scene gets 0. The texts must
    // be copied into the dictionary before the model is moved away.
    auto& dic = LocalizationDic[static_cast<int>(LocalizationData.AllData.size())];
    for (const auto& e : model.Data) dic.emplace(e.TextName, e.TextLanguage);
    LocalizationData.AllData.push_back(std::move(model));
  }
}

std::optional<std::vector<std::string>> JsonDataManager::FindLocalizationText(const std::string& textName,
                                                                              int sceneIndex) const {
  auto scene = LocalizationDic.find(sceneIndex);
  if (scene == LocalizationDic.end()) return std::nullopt;
  auto it = scene->second.find(textName);
  if (it == scene->second.end()) return std::nullopt;
  return it->second;
}

void LocalText::onCreate() {
  isChinesization = CommonConst::Instance().isChinesization;
  textName = object().name();
  translateLabels(object(), isChinesization, [this](const std::string&, bool) { return textName; });
}

void LocalText2::onCreate() {
  isChinesization = CommonConst::Instance().isChinesization;
  translateLabels(object(), isChinesization, [](const std::string& shown, bool uiText) {
    // Only UI texts are collected, not world texts. The newlines around both sides make whole
    // lines match: with "Start" already listed, "Star" is still added.
    if (uiText && ("\n" + xx).find("\n" + shown + "\n") == std::string::npos) xx += shown + "\n";
    return shown;
  });
}
