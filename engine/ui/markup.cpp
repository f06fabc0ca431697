/*
 * Turns marked-up text into styled runs in one pass from left to right. parseMarkup looks for each
 * '<' and offers what follows to Parser, which either changes the current style and consumes the
 * tag, or refuses it and leaves the '<' as ordinary text. Parser keeps a stack of open tags with
 * the style to return to, so tags must close in reverse order. A tag left open at the end simply
 * styles the rest.
 */
#include "engine/ui/markup.h"

#include <charconv>
#include <optional>

namespace engine::ui {
namespace {

enum class Tag { Bold, Italic, Color, Size };

std::optional<Vec4> parseHexColor(std::string_view v) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  Vec4 c{0, 0, 0, 1};
  // Reads one pair of digits per channel: "#ff8000" fills red 1, green about 0.5 and blue 0, and
  // alpha keeps its initial 1; nine characters give a fourth round for alpha.
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    unsigned byte = 0;
    const char* first = v.data() + 1 + i * 2;
    auto [end, ec] = std::from_chars(first, first + 2, byte, 16);
    // from_chars stops quietly at the first bad character, so the end check is what rejects a pair
    // like "1g".
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    c[static_cast<int>(i)] = static_cast<float>(byte) / 255.0f;
  }
  return c;
}

std::optional<float> parseSize(std::string_view v) {
  float size = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  // The whole value has to be a number: "12px" stops at 'p' and is refused, as are zero and
  // negative sizes.
  if (ec != std::errc() || end != v.data() + v.size() || size <= 0) return std::nullopt;
  return size;
}

struct Open {
  Tag tag;
  // The full style in force before the tag, so closing an inner colour brings back the outer one
  // and not the base.
  TextStyle before;
};

class Parser {
 public:
  explicit Parser(const TextStyle& base) : style_(base) {}

  // Applies the tag between '<' and '>' and says whether it was one.
  bool apply(std::string_view body) {
    if (!body.empty() && body[0] == '/') return close(body.substr(1));
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    TextStyle next = style_;
    Tag tag;
    if (name == "b" && eq == std::string_view::npos) {
      tag = Tag::Bold;
      next.bold = true;
    } else if (name == "i" && eq == std::string_view::npos) {
      // The style stays the same, but the tag still goes on the stack so that its closing tag
      // finds a match.
      tag = Tag::Italic;
    } else if (name == "color") {
      auto c = parseHexColor(value);
      if (!c) return false;
      tag = Tag::Color;
      next.color = *c;
    } else if (name == "size") {
      auto s = parseSize(value);
      if (!s) return false;
      tag = Tag::Size;
      next.size = *s;
    } else {
      return false;
    }
    // Reached only once the value has parsed, so a refused tag changes neither the stack nor the
    // style.
    open_.push_back({tag, style_});
    style_ = next;
    return true;
  }

  const TextStyle& style() const { return style_; }

 private:
  bool close(std::string_view name) {
    std::optional<Tag> tag;
    if (name == "b") tag = Tag::Bold;
    else if (name == "i")
      tag = Tag::Italic;
    else if (name == "color")
      tag = Tag::Color;
    else if (name == "size")
      tag = Tag::Size;
    // Only the innermost open tag can close: in "<b><i>x</b>" the top is Italic, so "</b>" is
    // refused, shown as text, and bold stays on.
    if (!tag || open_.empty() || open_.back().tag != *tag) return false;
    style_ = open_.back().before;
    open_.pop_back();
    return true;
  }

  TextStyle style_;
  std::vector<Open> open_;
};

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  Parser parser(base);
  auto append = [&](std::string_view span) {
    if (span.empty()) return;
    const TextStyle& s = parser.style();
    // Text of equal style joins the previous run, so "a < b", appended in three pieces, comes out
    // as one run.
    if (!runs.empty() && runs.back().style.color == s.color && runs.back().style.size == s.size &&
        runs.back().style.bold == s.bold)
      runs.back().text += span;
    else
      runs.push_back({std::string(span), s});
  };
  size_t i = 0;
  while (i < text.size()) {
    const size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      append(text.substr(i));
      break;
    }
    append(text.substr(i, lt - i));
    const size_t gt = text.find('>', lt + 1);
    const size_t nextLt = text.find('<', lt + 1);
    // A '<' before the next '>' means this one opens no tag: in "<<b>" the first is kept as text
    // and the scan resumes at the second. When no '<' follows, nextLt is npos, the largest value,
    // and the comparison holds.
    if (gt != std::string_view::npos && gt < nextLt && parser.apply(text.substr(lt + 1, gt - lt - 1))) {
      i = gt + 1;
    } else {
      append("<");
      i = lt + 1;
    }
  }
  return runs;
}

std::string stripMarkup(std::string_view text) {
  std::string out;
  for (auto& run : parseMarkup(text, TextStyle{})) out += run.text;
  return out;
}

}  // namespace engine::ui
