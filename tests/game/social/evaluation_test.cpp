/*
 * Checks how being judged by another person shows on the judged and is stored in the opinions of
 * the two. sendEval is the full form, with balloon, clip, face image, mood and an opinion change
 * both ways; sendEval0 is silent and changes one opinion; GetEmotionTogether raises the mood of
 * both. The tests call one of them and read the results at once, except for the clip, which needs
 * a further frame. Floating texts are cleared first where earlier steps may have left some.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

using Evaluation = OpinionsTest;

// The balloon may show one of several lines, so the tests check membership and not one fixed text.
bool oneOf(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool facing(engine::SceneObject& who, engine::SceneObject& at) {
  // The height difference is dropped, leaving the turn about the vertical. The two must stand
  // apart, as a zero vector has no direction.
  engine::Vec3 to = at.transform().position() - who.transform().position();
  to.y = 0;
  return engine::angle(to, who.transform().forward()) < 3;
}

// The clip the trigger started, seen after the next frame.
bool plays(Character& c, const char* clip) {
  // While blending, the new clip is still the next state and not the current one, so either
  // counts.
  return c.anim && (c.anim->stateIs(clip) || c.anim->nextStateName() == clip);
}

TEST_F(Evaluation, TheJudgedReactsAndBothOpinionsChange) {
  struct Case {
    float value;
    bool english;
    int sex;
    // A function and not a list, because the lines belong to a person who is there only after
    // freshWorld().
    const std::vector<std::string>& (*lines)(const Character&);
    const char* clip;
    bool smiles;
  } cases[] = {
      {20, true, 0, [](const Character& c) -> const std::vector<std::string>& { return c.goodE; }, "Joy", true},
      {20, false, 0, [](const Character& c) -> const std::vector<std::string>& { return c.good; }, "Joy", true},
      {20, false, 1, [](const Character& c) -> const std::vector<std::string>& { return c.b_good; }, "Joy", true},
      {-20, true, 1, [](const Character& c) -> const std::vector<std::string>& { return c.badE; }, "Sad", false},
      {-20, false, 0, [](const Character& c) -> const std::vector<std::string>& { return c.bad; }, "Sad", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.value << " english " << k.english << " sex " << k.sex);
    freshWorld();
    Main::English = k.english;
    Character& judged = person(3);
    judged.sex = k.sex;
    // Seated, in a mood of 5 and turned to somebody else, so that standing up, turning and adding
    // show: 5 + 20 = 25, 5 - 20 = -15.
    judged.isSitdown = true;
    judged.emotion = 5;
    face(3, 2);
    clearFloating();
    judged.sendEval(4, k.value);
    EXPECT_TRUE(facing(object(3), object(4)));
    EXPECT_FALSE(judged.isSitdown);
    EXPECT_FLOAT_EQ(judged.emotion, 5 + k.value);
    EXPECT_TRUE(oneOf(k.lines(judged), balloon(3))) << balloon(3);
    EXPECT_EQ(judged.SmileImage->enabled(), k.smiles);
    EXPECT_EQ(judged.NamidaImage->enabled(), !k.smiles);
    EXPECT_FLOAT_EQ(opinion(3, 4), k.value);
    EXPECT_FLOAT_EQ(opinion(4, 3), k.value);
    const auto shown = floating();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].over, 4);
    EXPECT_EQ(shown[1].over, 3);
    EXPECT_EQ(person(4).emotion, 0);  // the judge only changes its mind
    world->step();
    EXPECT_TRUE(plays(judged, k.clip));
  }
}

TEST_F(Evaluation, AnotherPersonCanBeMadeToReactAndNothingMovesForZero) {
  Character& caller = person(0);
  // The three-argument form names the judge, the person who reacts and the value: 4 judges 5 with
  // 15, and the caller 0 is left out of it.
  caller.sendEval(4, 5, 15);
  EXPECT_FLOAT_EQ(person(5).emotion, 15);
  EXPECT_FALSE(balloon(5).empty());
  EXPECT_FLOAT_EQ(opinion(5, 4), 15);
  EXPECT_FLOAT_EQ(opinion(4, 5), 15);
  EXPECT_FLOAT_EQ(caller.emotion, 0);
  EXPECT_TRUE(balloon(0).empty());
  for (int n = 0; n < kPeople; ++n) EXPECT_FLOAT_EQ(opinion(0, n), 0) << n;

  clearFloating();
  person(6).sendEval(4, 0);
  EXPECT_FLOAT_EQ(person(6).emotion, 0);
  EXPECT_TRUE(balloon(6).empty());
  EXPECT_FALSE(person(6).SmileImage->enabled() || person(6).NamidaImage->enabled());
  EXPECT_TRUE(floating().empty());
}

TEST_F(Evaluation, TheOneSidedFormIsSilentAndLeavesAJoyInProgressAlone) {
  struct Case {
    float value;
    const char* playing;
    float mood;
    bool smile, tears;
  } cases[] = {
      {10, "Joy", 0, false, false},
      {10, "idle", 10, true, false},
      {-10, "Sad", -10, false, true},
      {-10, "Joy", -10, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.value << " while " << k.playing);
    freshWorld();
    Character& c = person(3);
    c._stateInfo = k.playing;
    face(3, 2);
    c.isSitdown = true;
    clearFloating();
    c.sendEval0(4, k.value);
    EXPECT_TRUE(facing(object(3), object(4)));
    EXPECT_FLOAT_EQ(c.emotion, k.mood);
    // A mood of 0 marks the row where a good judgement meets a Joy already playing: mood, seat and
    // face stay, though the opinion still rises by 10. A bad one goes through even then.
    EXPECT_EQ(c.isSitdown, k.mood == 0);
    EXPECT_EQ(c.SmileImage->enabled(), k.smile);
    EXPECT_EQ(c.NamidaImage->enabled(), k.tears);
    EXPECT_TRUE(balloon(3).empty());
    EXPECT_FLOAT_EQ(opinion(3, 4), k.value);
    EXPECT_FLOAT_EQ(opinion(4, 3), 0);
    ASSERT_EQ(floating().size(), 1u);
    EXPECT_EQ(floating()[0].over, 4);
  }
}

TEST_F(Evaluation, SharedMoodRisesOnBothWithAPinkText) {
  person(3).emotion = 2;
  person(3).GetEmotionTogether(4, 15);
  // Added to the mood that is there: 2 + 15 = 17 and 0 + 15 = 15.
  EXPECT_FLOAT_EQ(person(3).emotion, 17);
  EXPECT_FLOAT_EQ(person(4).emotion, 15);
  const auto shown = floating();
  ASSERT_EQ(shown.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shown[i].text, "+15情绪");
    EXPECT_EQ(shown[i].colour, kPink);
    EXPECT_EQ(shown[i].over, i == 0 ? 3 : 4);
  }
}

}  // namespace
}  // namespace test
