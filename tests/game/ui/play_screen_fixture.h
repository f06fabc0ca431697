#pragma once
// The director after its start step, in play, with people added by number; the play screen's, the
// phone's and the move menu's buttons are pressed through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/game/director/director_fixture.h"
#include "tests/support/people.h"

namespace test {

class PlayScreenTest : public DirectorTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(start());
    main->isTopMenu = false;
    Main::SetActive(main->canvas.get(), "TopMenu", false);
    Main::SetActive(main->canvas.get(), "Game", true);
    ASSERT_TRUE(player());
    ASSERT_TRUE(main->MobileView);
    ASSERT_TRUE(main->PlayerNameField);
    ASSERT_TRUE(main->LoverNameField);
  }

  Character& add(int n, int kind) { return spawnAs(*main, n, kind); }
  void press(int window, int button) { main->onButtonClick(window, button); }
  bool windowShown(const std::string& name) const { return world->find("/Canvas/" + name) != nullptr; }
  std::string message() const { return player()->gameMessage ? player()->gameMessage->text() : "<no message line>"; }

  // The phone's list rows as they stand now, top first, each with its text.
  std::vector<engine::SceneObject*> rows() const {
    std::vector<engine::SceneObject*> shown;
    for (auto* r : main->MobileView->children())
      if (r->activeSelf()) shown.push_back(r);
    return shown;
  }
  static std::string rowText(engine::SceneObject* row) {
    auto* t = row->getComponentInChildren<engine::ui::Text>(true);
    return t ? t->text() : "<no text>";
  }
};

}  // namespace test
