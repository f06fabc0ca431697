/*
 * Packs images by trying ever larger squares up to the limit, then halving the sources and
 * starting again from the smallest square. Once a layout fits, the texels are copied into one
 * buffer and each source's place is turned into texture units. Rectangles come out in the order of
 * the sources, whatever order they were laid out in.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/log.h"

namespace engine::render {
namespace {

struct Image {
  int width = 0, height = 0;
  const std::vector<uint8_t>* pixels = nullptr;
  int shrink = 1;  // every shrink-th pixel of the source is taken
  int w() const { return width / shrink; }
  int h() const { return height / shrink; }
};

struct Place {
  int x, y;
};

// Rows from the top, tallest sources first; false when they do not fit the square.
bool layOut(const std::vector<Image>& images, int padding, int size, std::vector<Place>& places, int& usedHeight) {
  std::vector<size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  // Similar heights end up side by side, which wastes less of each row. Only the indices are
  // sorted, so places still match the sources.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return images[a].h() > images[b].h(); });
  places.assign(images.size(), {0, 0});
  int x = 0, y = 0, rowHeight = 0;
  for (size_t i : order) {
    const Image& im = images[i];
    if (im.w() <= 0 || im.h() <= 0) continue;
    if (im.w() > size) return false;
    // x already includes the padding after the previous image. With size 8 and padding 1, a second
    // 4-wide image would end at 5 + 4 = 9, so it starts a new row.
    if (x > 0 && x + im.w() > size) {
      x = 0;
      y += rowHeight + padding;
      rowHeight = 0;
    }
    if (y + im.h() > size) return false;
    places[i] = {x, y};
    x += im.w() + padding;
    rowHeight = std::max(rowHeight, im.h());
  }
  usedHeight = y + rowHeight;
  return true;
}

}  // namespace

PackedTextures packTextures(const std::vector<TexturePtr>& sources, int padding, int maxSize) {
  padding = std::max(padding, 0);
  maxSize = std::max(maxSize, 1);
  std::vector<Image> images;
  for (const auto& t : sources) {
    if (!t || t->pixels().empty()) log::warn("render: an empty texture is left out of the atlas");
    // An empty source keeps a blank entry, so later indices still line up.
    images.push_back(t && !t->pixels().empty() ? Image{t->width(), t->height(), &t->pixels()} : Image{});
  }
  std::vector<Place> places;
  int size = 1, used = 0;
  for (;;) {
    while (size < maxSize && !layOut(images, padding, size, places, used)) size = std::min(size * 2, maxSize);
    // The loop above stops at maxSize without trying it, so that size is tested here; for a
    // smaller size this repeats the layout that just fitted.
    if (layOut(images, padding, size, places, used)) break;
    // Not even the largest square holds them: halve every source and start again.
    bool shrunk = false;
    for (auto& im : images)
      if (im.w() > 1 || im.h() > 1) {
        im.shrink *= 2;
        shrunk = true;
      }
    if (!shrunk) break;
    size = 1;
  }
  // The height is only as large as the rows need: 9 used rows in a 32 square give a 32 by 16
  // atlas.
  int height = 1;
  while (height < used) height *= 2;

  std::vector<uint8_t> rgba(static_cast<size_t>(size) * height * 4, 0);
  PackedTextures out;
  for (size_t i = 0; i < images.size(); ++i) {
    const Image& im = images[i];
    if (im.w() <= 0 || im.h() <= 0) {
      out.rects.push_back(Vec4(0));
      continue;
    }
    for (int row = 0; row < im.h(); ++row)
      for (int col = 0; col < im.w(); ++col) {
        // Shrinking picks pixels without averaging: at shrink 2, column 3 reads source column 6.
        const size_t from = (static_cast<size_t>(row * im.shrink) * im.width + col * im.shrink) * 4;
        const size_t to = (static_cast<size_t>(places[i].y + row) * size + places[i].x + col) * 4;
        std::copy_n(im.pixels->begin() + static_cast<std::ptrdiff_t>(from), 4,
                    rgba.begin() + static_cast<std::ptrdiff_t>(to));
      }
    out.rects.push_back(Vec4(static_cast<float>(places[i].x) / size, static_cast<float>(places[i].y) / height,
                             static_cast<float>(im.w()) / size, static_cast<float>(im.h()) / height));
  }
  out.atlas = std::make_shared<Texture>(size, height, std::move(rgba));
  return out;
}

}  // namespace engine::render
