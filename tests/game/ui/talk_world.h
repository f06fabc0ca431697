#pragma once
// The talk window's stage: the player in a conversation with its partner 1 m away, the window shown,
// no sound played yet and no floating text seen; clicks reach the window through the dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/vocab/windows.h"
#include "tests/game/social/romance_world.h"

namespace test {

class TalkWorld : public Romance {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(Romance::makeWorld());
    ASSERT_TRUE(main->loadComplete);
    ASSERT_TRUE(main->talkWindow);
    ASSERT_NO_FATAL_FAILURE(talking());
    main->talkWindow->setActive(true);
    if (main->PanelImage) main->PanelImage->setEnabled(true);
    clearFloating();
    engine::Audio::clearPlays();
  }

  void click(int b) { main->onButtonClick(window::talk, b); }

  // An item of that name in the player's right hand.
  engine::SceneObject& holding(const std::string& name, int code = 0) {
    auto item = engine::Scene::current().create(name);
    Character& a = person(kA);
    a.holdItem = item;
    a.isItemHave = code;
    return *item;
  }

  static int plays(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::Audio::plays()) n += p.clip == clip ? 1 : 0;
    return n;
  }
  bool windowShown() const { return main->talkWindow->activeSelf(); }
  bool panelShown() const { return main->PanelImage && main->PanelImage->enabled(); }
};

}  // namespace test
