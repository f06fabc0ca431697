// The shared spots the player takes: toilet seats and urinals with relief, the library chairs with the
// piano stool, the council room's chairs, the sea chairs and the bench for two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/joypad.h"
#include "game/world/point.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using Spots = std::vector<Main2::ObjectRef> Main2::*;
using Holders = std::vector<int> Main2::*;

class ToiletsAndSeats : public PlayerWorld {
 protected:
  Main2& spots() { return *main->main2; }
  // The player touching the spot, A tapped or not; whether the line ended the frame.
  bool touch(engine::SceneObject* spot, bool a) {
    Character& p = *Main::personAt(people::player);  // no frame stepped in between
    p.pickupItemObj = spot;
    p.distCamera = 0;  // the camera follows the player: its sounds and floating texts are heard and seen
    p.preAction1.clear();
    ActionFrame f;
    if (!a) return p.toiletAndSeatLine(f);
    return withClicks(*main, {&Main::_joypadA}, [&] { return p.toiletAndSeatLine(f); });
  }
  // The first spot of the list with that name.
  int first(Spots list, const std::string& name) {
    const auto& l = spots().*list;
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i] && l[i]->name() == name) return static_cast<int>(i);
    return -1;
  }
  bool played(const std::string& clip) {
    for (const auto& play : engine::Audio::plays())
      if (play.clip == clip) return true;
    return false;
  }
  std::string pointTexts() {
    std::string texts;
    for (const auto& o : world->scene.objects())
      if (auto* pt = o->getComponent<point>()) texts += pt->text;
    return texts;
  }
  int puddles() {
    int n = 0;
    for (const auto& o : world->scene.objects()) n += o->name() == "Urine(Clone)";
    return n;
  }
  static std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }
  static bool animBoolOf(const Character& c, const char* name) { return c.anim && c.anim->getBool(name); }
  static float distance(const Vec3& a, const Vec3& b) { return engine::distance(a, b); }
};

TEST_F(ToiletsAndSeats, TheSceneListsEverySpotByNameEachInThePlayersReach) {
  for (const auto& [list, name] : {std::pair<Spots, const char*>{&Main2::mensToilets, "wct"},
                                   {&Main2::mensToilets, "toilet02"},
                                   {&Main2::libChairs, "pianoChair"},
                                   {&Main2::CouncilChairs, "chair01"},
                                   {&Main2::CouncilChairs, "typingChair"},
                                   {&Main2::SeaChairs, "loungeChair"},
                                   {&Main2::SeaChairs, "Bench"}}) {
    SCOPED_TRACE(name);
    const int i = first(list, name);
    ASSERT_GE(i, 0);
    auto* trigger = (spots().*list)[i]->getComponent<engine::Collider>();
    ASSERT_TRUE(trigger) << "the player's pick-up sensor meets the spot itself";
    EXPECT_TRUE(trigger->isTrigger());
  }
  EXPECT_EQ(spots().SeaChairsOwn.size(), spots().SeaChairs.size());
}

}  // namespace
}  // namespace test
