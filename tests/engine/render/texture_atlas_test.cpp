// Packing textures into one atlas: where each lands, that its pixels come along, and what happens
// when they do not fit.
#include "engine/render/texture_atlas.h"

#include <gtest/gtest.h>

#include "tests/support/engine_world.h"

namespace {

using engine::Vec4;
using engine::render::Texture;
using engine::render::TexturePtr;

// Fills w * h opaque pixels of four bytes each, so a source can be told by its colour once packed.
TexturePtr solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

// The atlas pixel at the centre of a rectangle.
std::array<uint8_t, 3> centre(const Texture& atlas, const Vec4& r) {
  // A rectangle holds its corner in x, y and its size in z, w, as fractions of the atlas. One with
  // x 0 and z 0.5 in an atlas 128 wide has its centre at pixel 32.
  const int x = static_cast<int>((r.x + r.z * 0.5f) * atlas.width());
  const int y = static_cast<int>((r.y + r.w * 0.5f) * atlas.height());
  const size_t i = (static_cast<size_t>(y) * atlas.width() + x) * 4;
  return {atlas.pixels()[i], atlas.pixels()[i + 1], atlas.pixels()[i + 2]};
}

bool overlap(const Vec4& a, const Vec4& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST(TextureAtlas, EverySourceLandsApartWithItsOwnPixels) {
  test::EngineWorld world;
  const std::vector<TexturePtr> sources{solid(64, 64, 255, 0, 0), solid(32, 32, 0, 255, 0), solid(16, 32, 0, 0, 255),
                                        solid(8, 8, 255, 255, 0)};
  const auto packed = engine::render::packTextures(sources, 2, 2048);
  ASSERT_TRUE(packed.atlas);
  EXPECT_EQ(packed.atlas->width(), 128);
  EXPECT_EQ(packed.atlas->height(), 64);
  ASSERT_EQ(packed.rects.size(), 4u);
  const std::array<uint8_t, 3> colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (size_t i = 0; i < 4; ++i) {
    // Scaling by the atlas size gives pixels again: the source 64 wide must have z = 0.5, which
    // shows that nothing was shrunk to fit.
    EXPECT_FLOAT_EQ(packed.rects[i].z * 128, static_cast<float>(sources[i]->width())) << i;
    EXPECT_FLOAT_EQ(packed.rects[i].w * 64, static_cast<float>(sources[i]->height())) << i;
    EXPECT_EQ(centre(*packed.atlas, packed.rects[i]), colours[i]) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(packed.rects[i], packed.rects[j])) << i << " and " << j;
  }
}

TEST(TextureAtlas, SourcesTooLargeAreHalvedAndEmptyOnesLeftOut) {
  test::EngineWorld world;
  // The last argument limits the atlas side: 64 is halved once to 32, which fills the atlas and
  // gives the rectangle (0, 0, 1, 1). The null source still gets an entry, all zero, so rectangles
  // and sources share their indices.
  const auto packed = engine::render::packTextures({solid(64, 64, 10, 20, 30), nullptr}, 0, 32);
  ASSERT_TRUE(packed.atlas);
  EXPECT_EQ(packed.atlas->width(), 32);
  EXPECT_EQ(packed.atlas->height(), 32);
  EXPECT_EQ(packed.rects[0], Vec4(0, 0, 1, 1));
  EXPECT_EQ(packed.rects[1], Vec4(0));
  EXPECT_TRUE(engine::log::contains("an empty texture is left out of the atlas"));
}

}  // namespace
