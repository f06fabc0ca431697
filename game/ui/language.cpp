// The language the player reads: the Spanish lookup over the English texts.
#include "engine/core/log.h"
#include "game/director/main.h"

std::string Main::TL(const std::string& text) {
  if (!Spanish) return text;
  auto it = MultiLang.find(text);
  return it == MultiLang.end() ? text : it->second;
}

void Main::loadMultiLang() {
  // No translation table is shipped: Spanish shows the English texts.
  engine::log::once("MultiLang", "MultiLang: no translation table, Spanish shows English", engine::log::Level::Info);
}

std::string Main::pickText(const std::string& english, const std::string& chinese) {
  return English ? english : chinese;
}
