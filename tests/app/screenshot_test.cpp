// The real program with no display: --screenshot draws through the offscreen driver and writes a PNG.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/scratch.h"

namespace {

TEST(RenderProgram, ScreenshotWithoutADisplayWritesTheFrame) {
  const auto dir = test::scratchDir() / "screenshot";
  std::filesystem::create_directories(dir);
  const auto png = dir / "shot.png";
  std::filesystem::remove(png);
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(WYRD_BINARY) + " --data-dir " + dir.string() + " --frames 2 --screenshot " +
                          png.string() + " > " + (dir / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "out.txt");

  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(png.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(data, nullptr);
  // A fresh game is at low quality, which draws the 1280 x 720 window at 1024 pixels across.
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 576);
  std::set<uint32_t> colours;
  for (int i = 0; i < w * h; i += 97) colours.insert(reinterpret_cast<const uint32_t*>(data)[i]);
  stbi_image_free(data);
  EXPECT_GT(colours.size(), 1u) << "the frame is blank";
}

}  // namespace
