// The player's screen captures: "image.png" in the data folder at the end of the frame, and the share a
// second later with the game's hashtag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/log.h"
#include "engine/host/share.h"
#include "engine/render/render_world.h"
#include "engine/render/window.h"
#include "engine/store/prefs.h"
#include "tests/game/director/director_fixture.h"

namespace {

namespace fs = std::filesystem;

// Worked out at each call, so it follows whatever data folder Prefs reports at that moment.
fs::path picture() { return engine::Prefs::dataDir() / "image.png"; }

// Binary mode keeps the picture's bytes as they are on disk. A file that cannot be opened gives an
// empty string, so a comparison fails instead of throwing.
std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Screenshots : public test::DirectorTest {};

TEST_F(Screenshots, TheShareHandsTheDataFoldersPictureToTheShareOperationASecondLater) {
  start();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // routine starts.
  std::ofstream(picture()) << "an earlier picture";
  // Shares are counted from here, so entries left by earlier tests in the same process do not
  // matter.
  const size_t before = engine::host::shares().size();
  main->startRoutine(main->Share());
  // 29 steps stop just short of the second. The two further on make 31 and carry the routine past
  // it.
  world->step(29);
  EXPECT_EQ(engine::host::shares().size(), before);
  // Headless, nothing is drawn: the capture says so and the picture there stays.
  EXPECT_TRUE(engine::log::contains("nothing to capture into " + picture().string()));
  world->step(2);
  ASSERT_EQ(engine::host::shares().size(), before + 1);
  const auto& shared = engine::host::shares().back();
  EXPECT_EQ(shared.text, "#Wyrdhaven");
  EXPECT_EQ(shared.link, "");
  EXPECT_EQ(shared.picture, picture());
  // The saved copy must hold the earlier text, since the headless capture wrote nothing over it.
  EXPECT_EQ(bytes(shared.savedAs), "an earlier picture");
}

TEST_F(Screenshots, WithoutAPictureNothingIsShared) {
  start();
  // Removing a file that is not there is no error, so this works whatever ran before.
  fs::remove(picture());
  const size_t before = engine::host::shares().size();
  main->startRoutine(main->Share());
  // One step more than the 31 after which the other test has its share, so a late share would be
  // seen.
  world->step(32);
  EXPECT_EQ(engine::host::shares().size(), before);
  EXPECT_TRUE(engine::log::contains("nothing shared"));
}

// Drawn through the offscreen driver, so the captures hold real frames.
class DrawnScreenshots : public test::DirectorTest {
 protected:
  static void SetUpTestSuite() {
    // SDL reads this variable when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = std::make_unique<engine::render::Window>();
    // A window that cannot open is dropped, and the null pointer then tells the test to skip
    // itself.
    if (!window_->open({160, 120, "screenshot test", false})) window_.reset();
  }
  static void TearDownTestSuite() { window_.reset(); }
  void draw(int frames) {
    for (int i = 0; i < frames; ++i) {
      world->scene.service<engine::render::RenderWorld>();
      world->step();
    }
  }
  // Static, so one window and its context serve the whole suite.
  static inline std::unique_ptr<engine::render::Window> window_;
};

TEST_F(DrawnScreenshots, EachCaptureWritesTheFrameItWasAskedInOverTheLastOne) {
  if (!window_) GTEST_SKIP() << "no OpenGL context can be made here";
  start();
  world->app.setRendering(true);
  fs::remove(picture());
  main->startRoutine(main->Capture());
  // Starting the routine writes nothing yet; the file appears only once a frame has been drawn.
  EXPECT_FALSE(fs::exists(picture()));
  draw(1);
  ASSERT_TRUE(fs::exists(picture()));
  const std::string first = bytes(picture());
  // A PNG file starts with one non-text byte followed by the letters PNG, hence three characters
  // from position 1.
  EXPECT_EQ(first.substr(1, 3), "PNG");
  // Opening the stream cuts the file down to this text, whose characters 1 to 3 are "tal", so the
  // next check passes only if the second capture replaced it.
  std::ofstream(picture()) << "stale";
  main->startRoutine(main->Capture());
  draw(1);
  EXPECT_EQ(bytes(picture()).substr(1, 3), "PNG");
  world->app.setRendering(false);
}

}  // namespace
