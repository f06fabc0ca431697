// The language the player reads: Chinese, English, or Spanish as the English texts looked up whole
// in the "MultiLang" table (a source text, a comma and its Spanish, one pair a line).
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/string_extensions.h"
#include "game/person/character.h"

namespace {

std::string withLineBreaks(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

std::string Main::TL(const std::string& text) {
  // The empty text clears a line; it is never anything else.
  if (!Spanish || text.empty()) return text;
  auto it = MultiLang.find(text);
  return it == MultiLang.end() ? text : it->second;
}

void Main::loadMultiLang() {
  const auto text = engine::resources::text("MultiLang");
  if (!text) {
    qq.clear();
    MultiLang.clear();
    engine::log::once("MultiLang:none", "MultiLang: no translation table found; Spanish shows the English texts");
    return;
  }
  readMultiLang(*text);
}

void Main::readMultiLang(std::string_view text) {
  // Every scene load reads the table again: start from nothing so it never grows.
  qq.clear();
  MultiLang.clear();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNo = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    if (end == std::string_view::npos) pos = text.size();
    else
      pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    ++lineNo;
    if (line.find(',') == std::string_view::npos) {
      engine::log::warn("MultiLang line " + std::to_string(lineNo) + " has no comma: skipped");
      continue;
    }
    std::vector<std::string> fields = StringExtensions::Split(line, ",");
    fields[0] = withLineBreaks(fields[0]);
    fields[1] = withLineBreaks(fields[1]);
    MultiLang[fields[0]] = fields[1];
    qq.push_back(std::move(fields));
  }
}

std::string Main::pickText(const std::string& english, const std::string& chinese) {
  return English ? english : chinese;
}

void Main::nextLanguage() {
  std::string caption;
  if (Spanish) {
    English = true;
    Spanish = false;
    caption = "English";
    setupEnglish();
  } else if (English) {
    English = Spanish = false;
    caption = "Japanese";
    setupJapanese();
  } else {
    English = Spanish = true;
    caption = "Spanish";
    setupEnglish();
  }
  // The caption writers hide the settings menu again; the button is found once it is back.
  SetActive(canvas.get(), "SetupMenu", true);
  if (auto o = engine::find("/Canvas/SetupMenu/Button23/Text"))
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(caption);
  setButton();
  for (const auto& c : chcc)
    if (c) c->UpdateStatusName();
}

std::string Character::TL(const std::string& text) { return Main::TL(text); }

void Character::bug(int a) { engine::log::debug("Bug exist " + std::to_string(a)); }
