#pragma once
// The text font: Noto Sans CJK (Simplified Chinese), baked only with the characters of the texts
// registered here plus ASCII and Latin-1, because the full font would make an atlas far too large.
// New characters are baked between frames, so a text shows from the frame after it was registered.
#include <cstdint>
#include <string>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace engine::render {

class Fonts {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr int kDefaultIndex = 2;  // the collection's Simplified Chinese face

  // Adds the text's characters to the ones the atlas must hold.
  static void registerText(std::string_view utf8);
  // The baked font nearest above this pixel size; draw it at the size wanted (ImGui scales it).
  // Do not keep the pointer across frames: a rebuild replaces the fonts.
  static ImFont* get(float pixelSize);
  static ImFont* defaultFont() { return get(kDefaultPixelSize); }
  // Whether the font that get(pixelSize) gives has a glyph of its own for the character.
  static bool hasGlyph(char32_t c, float pixelSize = kDefaultPixelSize);
  // The size get(pixelSize) was baked at.
  static float bakedSize(float pixelSize);

  // Another font file, for tests of a missing font; takes effect at the next build.
  static void setFontFile(std::string path, int index);

  // Engine-internal: the atlas the overlay's ImGui context shares.
  static ImFontAtlas& atlas();
  // Bakes the atlas again if characters or sizes were added; true when it did (the GPU copy is stale).
  static bool rebuildIfNeeded();
  // How many times the atlas was baked: a GPU copy made at another count is stale.
  static uint64_t buildCount();

 private:
  static constexpr float kDefaultPixelSize = 24;
};

}  // namespace engine::render
