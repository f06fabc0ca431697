/*
 * Keeps one shared font atlas and bakes it from two growing sets: the characters registered so far
 * and the sizes asked for. registerText() and get() only add to these sets and mark the atlas
 * dirty; rebuildIfNeeded() does the baking, apart from the first get(), which bakes at once. Each
 * bake empties the atlas and raises the build count, by which holders of a GPU copy can tell that
 * theirs is old.
 */
#include "engine/render/fonts.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/core/log.h"

namespace engine::render {
namespace {
// Sizes the atlas is baked at; a text is drawn with the next size up, scaled down a little.
constexpr std::array<float, 5> kBakedSizes{16, 24, 32, 48, 64};

struct FontState {
  ImFontAtlas atlas;
  std::string path = Fonts::kDefaultPath;
  int index = Fonts::kDefaultIndex;
  std::vector<char> fileData;
  bool fileRead = false;
  std::vector<bool> known = std::vector<bool>(0x10000, false);
  std::vector<ImWchar> extraCharacters;  // registered beyond the default ranges
  std::set<float> wantedSizes{24};
  std::vector<float> bakedSizes;  // in the atlas's font order
  ImVector<ImWchar> ranges;       // must outlive the build
  bool dirty = true;
  uint64_t builds = 0;
};

FontState& state() {
  static FontState s;
  return s;
}

// Rounds up to a baked size, so 20 gives 24; anything above 64 gets 64 and is drawn enlarged.
float bucketFor(float pixelSize) {
  for (float s : kBakedSizes)
    if (s >= pixelSize) return s;
  return kBakedSizes.back();
}

bool readFontFile(FontState& s) {
  // The file is tried once per path. A failure is remembered too, so the warning isn't repeated at
  // every bake.
  if (s.fileRead) return !s.fileData.empty();
  s.fileRead = true;
  std::ifstream in(s.path, std::ios::binary);
  if (in) s.fileData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (s.fileData.empty())
    log::warn("render: font " + s.path + " is missing; texts use the built-in font and show no CJK characters");
  return !s.fileData.empty();
}

void build(FontState& s) {
  s.atlas.Clear();
  s.bakedSizes.clear();
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(s.atlas.GetGlyphRangesDefault());
  for (ImWchar c : s.extraCharacters) builder.AddChar(c);
  // BuildRanges appends a list ending in zero. Without the clear, the previous list's zero would
  // come first and hide the newly registered characters.
  s.ranges.clear();
  builder.BuildRanges(&s.ranges);

  const bool haveFile = readFontFile(s);
  for (float size : s.wantedSizes) {
    ImFontConfig config;
    config.SizePixels = size;
    config.OversampleH = 1;  // CJK glyphs are many; oversampling would triple the atlas
    config.OversampleV = 1;
    config.PixelSnapH = true;
    if (haveFile) {
      config.FontNo = s.index;
      // The bytes stay in fileData for the next bake, so the atlas must not free them.
      config.FontDataOwnedByAtlas = false;
      s.atlas.AddFontFromMemoryTTF(s.fileData.data(), static_cast<int>(s.fileData.size()), size, &config,
                                   s.ranges.Data);
    } else {
      s.atlas.AddFontDefault(&config);
    }
    // Pushed once per font added, so index i here matches atlas.Fonts[i]; get() relies on that.
    s.bakedSizes.push_back(size);
  }
  if (!s.atlas.Build()) log::error("render: the font atlas could not be built");
  s.dirty = false;
  ++s.builds;
}
}  // namespace

ImFontAtlas& Fonts::atlas() { return state().atlas; }

void Fonts::registerText(std::string_view utf8) {
  FontState& s = state();
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    unsigned int c = 0;
    const int used = ImTextCharFromUtf8(&c, p, end);
    if (used <= 0) break;
    p += used;
    // Characters past 0xFFFF fall outside the table and are skipped, and a known one doesn't cause
    // another bake.
    if (c < 0x80 || c >= s.known.size() || s.known[c]) continue;  // ASCII is always baked
    s.known[c] = true;
    s.extraCharacters.push_back(static_cast<ImWchar>(c));
    s.dirty = true;
  }
}

ImFont* Fonts::get(float pixelSize) {
  FontState& s = state();
  const float bucket = bucketFor(pixelSize);
  // Must come before the first build, so that this size is already in it.
  if (s.wantedSizes.insert(bucket).second) s.dirty = true;
  // The very first use builds at once; later changes wait for the frame boundary.
  if (s.bakedSizes.empty()) build(s);
  const int count = std::min(static_cast<int>(s.bakedSizes.size()), s.atlas.Fonts.Size);
  // Until the next bake the wanted size may be absent. With only 24 baked, a request for 30 looks
  // for 32, finds nothing that large and gets 24, the largest there is.
  int above = -1, largest = -1;
  for (int i = 0; i < count; ++i) {
    const float size = s.bakedSizes[i];
    if (size >= bucket && (above < 0 || size < s.bakedSizes[above])) above = i;
    if (largest < 0 || size > s.bakedSizes[largest]) largest = i;
  }
  const int pick = above >= 0 ? above : largest;
  return pick >= 0 ? s.atlas.Fonts[pick] : nullptr;
}

bool Fonts::hasGlyph(char32_t c, float pixelSize) {
  ImFont* font = get(pixelSize);
  // The range check comes first because the cast to a 16-bit ImWchar would turn a higher character
  // into a different one. FindGlyphNoFallback gives null where the ordinary lookup would give the
  // replacement glyph.
  return font && c <= 0xFFFF && font->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

float Fonts::bakedSize(float pixelSize) {
  ImFont* font = get(pixelSize);
  return font ? font->FontSize : 0;
}

void Fonts::setFontFile(std::string path, int index) {
  FontState& s = state();
  s.path = std::move(path);
  s.index = index;
  s.fileData.clear();
  s.fileRead = false;
  s.dirty = true;
}

uint64_t Fonts::buildCount() { return state().builds; }

bool Fonts::rebuildIfNeeded() {
  FontState& s = state();
  if (!s.dirty) return false;
  build(s);
  return true;
}

}  // namespace engine::render
