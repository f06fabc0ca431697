/*
 * Plays clips through sources placed in a stepped world and checks what is reported, not what is
 * heard. Plays that can sound go into one static record shared by all sources, with the values
 * they had at that moment. A clip's end is reached by stepping the world, so frame counts stand
 * for seconds here. Only the fallback test opens the audio itself.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Audio;
using engine::AudioSource;

struct AudioTest : ::testing::Test {
  test::EngineWorld world;
  // The record outlives a test, so it is emptied first; the size checks would otherwise count
  // earlier plays.
  AudioTest() { Audio::clearPlays(); }
  // This body runs before the world member is destroyed, so the audio closes while the sources
  // still exist.
  ~AudioTest() override { Audio::close(); }

  AudioSource* source(const char* objectName, const char* clip) {
    auto* s = world.scene.create(objectName)->addComponent<AudioSource>();
    s->setClip(clip);
    return s;
  }
};

TEST_F(AudioTest, EveryNamedClipIsShortAudibleMonoAt22050) {
  const char* required[] = {"bell",   "footstep", "chime", "click", "hit",   "explosion", "gun",  "splash",
                            "coin",   "alarm",    "bgm0",  "bgm1",  "bgm2",  "bgm3",      "bgm4", "bgm5",
                            "scream", "shriek",   "yell",  "growl", "motor", "rotor"};
  // Asserts rather than expects, so a missing clip ends the test at its name. The loop after it
  // covers whatever the library lists, these or others.
  for (const char* name : required) ASSERT_NE(Audio::clip(name), nullptr) << name;
  for (const auto& name : Audio::clipNames()) {
    const auto& c = *Audio::clip(name);
    EXPECT_EQ(c.sampleRate, 22050) << name;
    EXPECT_GE(c.length(), 0.1f) << name;
    EXPECT_LE(c.length(), 3.0f) << name;
    float peak = 0;
    // The absolute value lets a downward swing count as much as an upward one.
    for (float v : c.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f) << name;
    EXPECT_LE(peak, 1.0f) << name;
  }
  // A music loop comes round without a click: it ends where it starts, near silence.
  for (int i = 0; i < 6; ++i) {
    const auto& loop = Audio::clip("bgm" + std::to_string(i))->samples;
    EXPECT_LT(std::fabs(loop.front()), 0.02f) << i;
    EXPECT_LT(std::fabs(loop.back()), 0.02f) << i;
  }
}

TEST_F(AudioTest, PlaysAreRecordedWithVolumePitchObjectAndFrame) {
  auto* s = source("Radio", "bell");
  s->setVolume(0.5f);
  s->setPitch(1.25f);
  world.step(2);
  s->play();
  // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 = 0.25 in the record.
  s->playOneShot("coin", 0.5f);
  // Set after both plays, and the recorded volumes must not move with it.
  s->setVolume(7);  // held within 0..1

  ASSERT_EQ(Audio::plays().size(), 2u);
  const auto& bell = Audio::plays()[0];
  EXPECT_EQ(bell.clip, "bell");
  EXPECT_FLOAT_EQ(bell.volume, 0.5f);
  EXPECT_FLOAT_EQ(bell.pitch, 1.25f);
  EXPECT_EQ(bell.object, "Radio");
  EXPECT_EQ(bell.frame, 2);
  EXPECT_EQ(Audio::plays()[1].clip, "coin");
  EXPECT_FLOAT_EQ(Audio::plays()[1].volume, 0.25f);
  EXPECT_EQ(s->volume(), 1.0f);
  EXPECT_EQ(s->clip(), "bell");  // a one-shot leaves the source's clip alone

  Audio::clearPlays();
  EXPECT_TRUE(Audio::plays().empty());
}

TEST_F(AudioTest, SourcesThatCannotSoundLogOnceAndRecordNothing) {
  auto* unknown = source("Speaker", "kazoo");
  unknown->play();
  // The second try must stay silent in the log: a missing clip is reported once, not at each play.
  unknown->play();
  unknown->playOneShot("");
  auto* hidden = source("Hidden", "bell");
  // The clip is a good one, so only the inactive object can keep this play out of the record.
  hidden->object().setActive(false);
  hidden->play();

  EXPECT_TRUE(Audio::plays().empty());
  EXPECT_FALSE(unknown->isPlaying());
  int kazooLines = 0;
  // The comparison adds 1 for an entry that names the clip and 0 for the others.
  for (const auto& e : engine::log::entries()) kazooLines += e.text.find("'kazoo'") != std::string::npos;
  EXPECT_EQ(kazooLines, 1);
  EXPECT_TRUE(engine::log::contains("'Speaker' has no clip"));
  EXPECT_TRUE(engine::log::contains("'Hidden' is disabled or inactive"));
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndAOneShotClipEndsAfterItsLength) {
  auto* music = source("Music", "bgm0");
  music->setLoop(true);
  music->play();
  auto* bell = source("Bell", "bell");
  bell->setPitch(2);  // twice as fast: half the clip's 1.5 s
  bell->play();
  EXPECT_TRUE(bell->isPlaying());

  // The bell needs 1.5 / 2 = 0.75 s, so it has ended by now.
  world.step(24);  // 0.8 s
  EXPECT_FALSE(bell->isPlaying());
  // Ten more seconds, while no clip is longer than 3: without the loop the music would have ended.
  world.step(300);
  EXPECT_TRUE(music->isPlaying());
  music->stop();
  EXPECT_FALSE(music->isPlaying());

  // Started again, because the stop above would make the next check pass by itself.
  music->play();
  music->object().setActive(false);  // going inactive stops the source
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, OpeningWithoutADeviceFallsBackToTheDummyDriver) {
  // Override priority wins over the SDL_AUDIODRIVER environment variable, so the first try fails
  // on any machine.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  ASSERT_TRUE(Audio::open());
  EXPECT_EQ(Audio::driver(), "dummy");
  EXPECT_TRUE(engine::log::contains("dummy driver"));

  // Sources work the same against a live mixer, and closing while they sound is safe.
  auto* s = source("Jukebox", "bgm3");
  s->setLoop(true);
  s->setSpatial(true);
  Audio::setMasterVolume(0.5f);
  s->play();
  s->playOneShot("gun");
  world.step(3);
  EXPECT_TRUE(s->isPlaying());
  // The loop and the one-shot both count; an open device records plays as a closed one does.
  EXPECT_EQ(Audio::plays().size(), 2u);
  Audio::close();
  EXPECT_FALSE(Audio::isOpen());
  // The source was sounding when the mixer closed, so a late stop has to cope with no mixer.
  s->stop();
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistance) {
  struct Case {
    float distance, gain;
  };
  // Full up to distance 1, then a straight line down to nothing at 40: (40 - 20.5) / (40 - 1) =
  // 0.5. Beyond the range it stays at 0.
  const Case cases[] = {{0, 1}, {1, 1}, {20.5f, 0.5f}, {40, 0}, {100, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(engine::distanceFalloff(c.distance, 40), c.gain) << c.distance;

  auto* s = source("Far", "bell");
  s->setVolume(0.8f);
  EXPECT_FLOAT_EQ(s->audibleGain(), 0.8f);  // not spatial: distance does not matter
  // The halfway distance from the table, so the volume is halved: 0.8 * 0.5 = 0.4.
  s->object().transform().setPosition({0, 0, 20.5f});
  s->setSpatial(true);
  EXPECT_FLOAT_EQ(s->audibleGain(), 0.4f);
}

}  // namespace
