// The director's sounds, coins and window shards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;
using DirectorServices = test::EffectsWorld;

TEST_F(DirectorServices, OneShotsPlayOverTheMusicAndNewMusicReplacesTheOld) {
  ASSERT_TRUE(main->audioSource);
  main->playBGM("bgm1");
  // The start of the music is wiped from the record, so the first play listed below is the
  // one-shot.
  engine::Audio::clearPlays();
  main->playSound(main->se34);
  EXPECT_EQ(main->audioSource->clip(), "bgm1");
  EXPECT_TRUE(main->audioSource->isPlaying());
  // Anything given to playBGM becomes the looping music, even a clip that is otherwise a sound
  // effect.
  main->playBGM(main->se20);
  ASSERT_EQ(engine::Audio::plays().size(), 2u);
  EXPECT_EQ(engine::Audio::plays()[0].clip, "explosion");
  EXPECT_FALSE(engine::Audio::plays()[0].loop);
  EXPECT_EQ(engine::Audio::plays()[1].clip, main->se20);
  EXPECT_TRUE(engine::Audio::plays()[1].loop);
  EXPECT_EQ(main->audioSource->clip(), main->se20);
  EXPECT_TRUE(main->audioSource->loop());
}

TEST_F(DirectorServices, CoinKindFollowsItsValueAndFallsFromAboveThePoint) {
  const struct {
    // The pairs 50 and 51, and 90 and 91, stand on either side of the two limits: up to 50 gives a
    // coin, up to 90 a bag, and more a gold bar.
    float value;
    const char* item;
  } cases[] = {{0, "Coin"}, {50, "Coin"}, {51, "Dollar_bag"}, {90, "Dollar_bag"}, {91, "Gold_bar"}, {500, "Gold_bar"}};
  const Vec3 at(-80, 0, -10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Two cases in a row drop the same kind into the same world, so the test counts the increase
    // and not the total.
    const int before = countNamed(c.item);
    main->dropCoin(c.value, at);
    ASSERT_EQ(countNamed(c.item), before + 1);
    const Vec3 pos = lastNamed(c.item)->transform().position();
    EXPECT_LE(std::abs(pos.x - at.x), 0.5f);
    EXPECT_LE(std::abs(pos.z - at.z), 0.5f);
    // The point is at height 0, so the item appears 1 to 2 m above it, and at most half a metre to
    // either side.
    EXPECT_GE(pos.y, 1.0f);
    EXPECT_LE(pos.y, 2.0f);
  }
}

TEST_F(DirectorServices, MissingCoinItemIsLoggedOnceAndSkipped) {
  // Indices 0 to 40 remain. The gold bar's entry is gone, the coin's at 39 is emptied, and the
  // bag's still works, as the drop of 60 shows.
  main->gameItems.resize(41);   // no gold bar
  main->gameItems[39].clear();  // nor a coin
  for (int i = 0; i < 2; ++i) {
    main->dropCoin(10, Vec3(0));
    main->dropCoin(200, Vec3(0));
  }
  main->dropCoin(60, Vec3(0));
  EXPECT_EQ(countNamed("Coin") + countNamed("Gold_bar"), 0);
  EXPECT_EQ(countNamed("Dollar_bag"), 1);
  int lines = 0;
  for (const auto& e : engine::log::entries()) lines += e.text.find("dropCoin") != std::string::npos ? 1 : 0;
  // Four drops fail, two of each kind, and each missing kind is logged once.
  EXPECT_EQ(lines, 2);
}

TEST_F(DirectorServices, WindowShardsComeOnePerFrameWithinReachOfTheWindow) {
  const struct {
    int max;
    // The larger number of shards also spreads them wider, 2 m against 0.6 m.
    float reach;
  } windows[] = {{20, 2.0f}, {6, 0.6f}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.max);
    freshWorld();
    auto window = world->scene.create("bigWin", Vec3(-100, 5, 0));
    auto* owner = window->addComponent<engine::Behaviour>();
    const Vec3 at(-100, 5, 0);
    // The routine runs on the window's own behaviour. Its first shard is made within this call,
    // and two steps bring the count to 3.
    owner->startRoutine(main->GlassBreak(at, w.max));
    EXPECT_EQ(countNamed("GlassBreak"), 1);
    world->step(2);
    EXPECT_EQ(countNamed("GlassBreak"), 3);
    engine::SceneObject* shard = lastNamed("GlassBreak");
    const Vec3 s = shard->transform().localScale();
    // The size is 0.3 times a factor from 0.5 to 1.3, so 0.15 to 0.39, and the thickness is a
    // tenth of the width.
    EXPECT_GE(s.x, 0.3f * 0.5f - 1e-5f);
    EXPECT_LE(s.x, 0.3f * 1.3f + 1e-5f);
    EXPECT_NEAR(s.z / s.x, 0.1f, 1e-4f);
    for (int made = 3; made < w.max; ++made) {
      world->step();
      ASSERT_EQ(countNamed("GlassBreak"), made + 1);
      // The place is read in the frame the shard appears, before it has had time to fall away.
      const Vec3 off = lastNamed("GlassBreak")->transform().position() - at;  // where it was made
      EXPECT_LE(std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}), w.reach + 1e-4f);
    }
    world->step(5);
    // Five more frames add nothing once the maximum is reached.
    EXPECT_EQ(countNamed("GlassBreak"), w.max);
  }
}

TEST_F(DirectorServices, ShardsStopWhenTheWindowThatBrokeGoes) {
  auto window = world->scene.create("Win", Vec3(-100, 5, 0));
  auto* owner = window->addComponent<engine::Behaviour>();
  owner->startRoutine(main->GlassBreak(Vec3(-100, 5, 0), 20));
  world->step(2);
  // Three shards exist by now. With its owner gone the routine must end, where 30 further frames
  // would have been enough for all 20.
  engine::destroy(window.get());
  world->step(30);
  EXPECT_LE(countNamed("GlassBreak"), 4);
  EXPECT_GE(countNamed("GlassBreak"), 3);  // the shards already made stay
}

}  // namespace
