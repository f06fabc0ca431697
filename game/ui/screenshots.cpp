// The player's pictures of the screen: a capture into the data folder's "image.png", a capture handed
// to the device's share operation with the game's hashtag, and a capture under a timestamped name.
#include "engine/core/date.h"
#include "engine/host/share.h"
#include "engine/render/screen_capture.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"

engine::Routine Main::Capture() {
  engine::render::captureScreenAtFrameEnd(kPictureFile);
  co_await engine::nextFrame();
}

engine::Routine Main::Share() {
  const std::string picture = engine::Prefs::dataDir().string() + "/" + kPictureFile;
  engine::render::captureScreenAtFrameEnd(kPictureFile);
  // The capture is made at the end of this frame; the share sheet gets it a second later.
  co_await engine::waitSeconds(1);
  engine::host::share(kShareText, "", picture);
}

void Main::CaptchaScreen() { engine::render::captureScreen("cap_" + engine::timeStamp(engine::localNow()) + ".png"); }
