#pragma once
// Scene labels that translate themselves once, when they are created, from the "UILanguageTextConfig"
// resource: JSON with "AllData", an array of scene entries, each with "ScenceName" and "Data", an
// array of {"TextName": key, "TextLanguage": [Chinese, other language]}. Only scene entry 0 is read.
// No code attaches the label behaviours; a scene label that carries one is translated.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/director/singleton.h"

struct LocalizationDataModel {
  std::string TextName;
  std::vector<std::string> TextLanguage;  // 0 Chinese, 1 the other language
};

struct LocalizationScenceDataModel {
  std::string ScenceName;  // not used for the lookup
  std::vector<LocalizationDataModel> Data;
};

struct JsonLocalizationModel {
  std::vector<LocalizationScenceDataModel> AllData;
};

// The parsed resource and, per scene entry, its texts by key (the first entry of a key wins).
class JsonDataManager : public Singleton<JsonDataManager> {
 public:
  JsonLocalizationModel LocalizationData;
  std::map<int, std::map<std::string, std::vector<std::string>>> LocalizationDic;

  // The texts of key textName in scene entry sceneIndex; none when either is missing.
  std::optional<std::vector<std::string>> FindLocalizationText(const std::string& textName, int sceneIndex) const;
  // Replaces what was read with this text; a text that does not parse leaves nothing to find.
  void read(std::string_view json);

 private:
  JsonDataManager();
  friend class Singleton<JsonDataManager>;
};

class CommonConst : public Singleton<CommonConst> {
 public:
  bool isChinesization = true;

 private:
  CommonConst() = default;
  friend class Singleton<CommonConst>;
};

// Translates its object's labels by the object's name.
class LocalText : public engine::Behaviour {
 public:
  bool isChinesization = false;
  std::string textName;
  void onCreate() override;
};

// Translates each of its object's labels by the label's own text, and collects the keys it looked up.
class LocalText2 : public engine::Behaviour {
 public:
  bool isChinesization = false;
  std::string textName;
  // Every key looked up, one a line; a key already there is not added again, so scene loads do not
  // make it grow.
  inline static std::string xx;
  void onCreate() override;
};
