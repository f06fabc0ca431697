#pragma once
// The frame counter: it limits the screen to about 800 pixels wide, then shows the frame rate in
// "/Canvas/FPS" every second, the first time half a second after it starts.
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
}

class test0 : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> fpsText;
  float frameCount = 0;
  float nextTime = 0;

  void onStart() override;
  void onFrame() override;
};

namespace devtools {

// The counting both frame counters share: start it on the first frame, count each frame; once the
// time is due the text shows the rate in `pattern` ("{0:f1} fps ").
void startFrameCount(engine::Ref<engine::ui::Text>& fpsText, float& frameCount, float& nextTime);
void countFrame(engine::ui::Text* fpsText, float& frameCount, float& nextTime, std::string_view pattern);

}  // namespace devtools
