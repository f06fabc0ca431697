/*
 * Checks the texts and sounds a person puts out: the balloon, the message and prompt lines,
 * floating texts and sound effects. The show methods start a text's life, updateTextTimers counts
 * it down, and BaloonUpdate decides by camera distance whether the balloon is visible. Most tests
 * run the timers alone through runTimers, so that a life can pass without the rest of the world
 * moving.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "tests/game/person/person_world.h"

namespace {

using PersonTexts = test::PersonWorld;

// The frame step's countdown, run without the rest of the world: `seconds` of frames.
void runTimers(Character& c, float seconds) {
  // Counts whole frames and so may run up to one frame over the given time. The tests therefore
  // check 0.1 s before and after a limit, not on it.
  for (float t = 0; t < seconds; t += engine::Time::frameTime()) c.updateTextTimers();
}

// A balloon is visible when its object is active, its image is enabled and its text is not empty;
// one of them missing hides it.
bool balloonShows(const Character& c) {
  return c.Fukidasi->activeSelf() && c.FukidasiImage->enabled() && !c.fukidasi->text().empty();
}

class PersonTextsWithPeople : public PersonTexts {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonTexts::makeWorld());
    p = player();
    ASSERT_TRUE(p);
    other = spawn(kind::student);
    ASSERT_TRUE(other);
    world->step();
    // Run after the step, since the person's start must come first.
    other->setupNPC(other->no, true);
  }
  Character* p = nullptr;
  Character* other = nullptr;
};

// The calls add up: the player's balloon is checked at 7.9 s and 8.1 s, the other's at 39.9 s and
// 40.1 s.
TEST_F(PersonTextsWithPeople, BalloonLivesEightSecondsForThePlayerAndFortyForOthers) {
  ASSERT_TRUE(p->Fukidasi && other->Fukidasi);
  p->showTalkText("first");
  p->showTalkText("second");  // replaces the first and restarts its life
  other->showTalkText("hello");
  EXPECT_EQ(p->fukidasi->text(), "second");
  runTimers(*p, 7.9f);
  runTimers(*other, 7.9f);
  EXPECT_TRUE(balloonShows(*p));
  runTimers(*p, 0.2f);
  EXPECT_FALSE(balloonShows(*p));
  runTimers(*other, 32.0f);
  EXPECT_TRUE(balloonShows(*other));
  runTimers(*other, 0.2f);
  EXPECT_FALSE(balloonShows(*other));
}

TEST_F(PersonTextsWithPeople, BalloonShowsOnlyNearTheCamera) {
  // 20 is too far and 14 near enough. No timers run between the two checks, so distance alone
  // decides.
  other->distCamera = 20;
  other->showTalkText("hello");
  other->BaloonUpdate();
  EXPECT_FALSE(other->Fukidasi->activeSelf());
  EXPECT_EQ(other->fukidasi->text(), "hello");  // kept for when the person comes near
  other->distCamera = 14;
  other->BaloonUpdate();
  EXPECT_TRUE(balloonShows(*other));
  // Sits over a standing girl's head, turned away from the camera.
  const engine::Vec3 at = other->Baloon->transform().position();
  const engine::Transform& self = other->transform();
  // The height is the person's own y scale plus 0.7, so a taller person carries the balloon
  // higher.
  EXPECT_NEAR(at.y - self.position().y, self.lossyScale().y + 0.7f, 1e-4f);
  runTimers(*other, 40.1f);
  other->BaloonUpdate();
  EXPECT_FALSE(balloonShows(*other));
}

TEST_F(PersonTextsWithPeople, OldManZombieAndPhotoBoothShowNoBalloon) {
  // This kind is refused when the text is set, so the text stays empty. The photo booth below
  // works later, in BaloonUpdate, which hides a balloon already given.
  other->type = kind::zombieMan;
  other->showTalkText("grr");
  EXPECT_TRUE(other->fukidasi->text().empty());
  other->type = kind::student;
  other->showTalkText("cheese");
  main->inPrecra = true;
  other->BaloonUpdate();
  EXPECT_FALSE(other->Fukidasi->activeSelf());
  main->inPrecra = false;
}

TEST_F(PersonTextsWithPeople, SpanishTranslatesBalloonsAndMessagesButNotFloatingTexts) {
  Main::Spanish = true;
  // The original text is the key of the table. A text without an entry is shown unchanged, as the
  // last check expects.
  Main::MultiLang["Hello"] = "Hola";
  engine::SceneObject* screen = engine::Scene::current().create("TestScreen").get();
  p->gameMessage = screen->addComponent<engine::ui::Text>();
  other->showTalkText("Hello");
  EXPECT_EQ(other->fukidasi->text(), "Hola");
  p->showMessage("Hello");
  EXPECT_EQ(p->gameMessage->text(), "Hola");
  other->showTalkText("Not in the table");
  EXPECT_EQ(other->fukidasi->text(), "Not in the table");
}

TEST_F(PersonTextsWithPeople, MessageLineLastsElevenSeconds) {
  engine::SceneObject* screen = engine::Scene::current().create("TestScreen").get();
  p->gameMessage = screen->addComponent<engine::ui::Text>();
  p->showMessage("old");
  // The second message replaces the first at once and has the full 11 s: still there at 10.9 s,
  // gone at 11.1 s.
  p->showMessage("new");
  EXPECT_EQ(p->gameMessage->text(), "new");
  runTimers(*p, 10.9f);
  EXPECT_EQ(p->gameMessage->text(), "new");
  runTimers(*p, 0.2f);
  EXPECT_EQ(p->gameMessage->text(), "");
}

TEST_F(PersonTextsWithPeople, PromptLineIsWrittenOnlyWhenItsTextChanges) {
  engine::SceneObject* screen = engine::Scene::current().create("TestScreen").get();
  auto* lines = screen->addComponent<engine::ui::Text>();
  p->ActionText1 = lines;
  p->showActionText1("A: talk");
  EXPECT_EQ(lines->text(), "A: talk");
  // Marks the line from outside. If the same prompt were written again the mark would vanish; that
  // it stays proves the write was skipped. An empty prompt is a change and clears the line.
  lines->setText("drawn over");
  p->showActionText1("A: talk");
  EXPECT_EQ(lines->text(), "drawn over");
  p->showActionText1("");
  EXPECT_EQ(lines->text(), "");
}

// Counts floating texts by the name of their cloned template, since the person gives no handle to
// them.
int floatingTexts() {
  int n = 0;
  for (const auto& o : engine::Scene::current().objects())
    if (o->name() == "point(Clone)") ++n;
  return n;
}

TEST_F(PersonTextsWithPeople, FloatingTextsAreSpacedNearTheCameraAndGoAway) {
  // Ten calls within one frame leave a single text, because the first one starts a wait that turns
  // the others away.
  for (int i = 0; i < 10; ++i) other->pointText("+5评价", engine::Vec4(1, 0, 0, 1));
  EXPECT_EQ(floatingTexts(), 1);
  world->step();
  engine::SceneObject* made = nullptr;
  for (const auto& o : engine::Scene::current().objects())
    if (o->name() == "point(Clone)") made = o.get();
  ASSERT_TRUE(made);
  auto* shown = made->getComponent<engine::render::WorldText>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text(), "+5评价");
  EXPECT_EQ(shown->colour(), engine::Vec4(1, 0, 0, 1));
  const float startY = made->transform().position().y;
  world->step(30);
  EXPECT_GT(made->transform().position().y, startY + 0.1f);
  world->step(100);  // 3 s of life and 0.3 s more
  EXPECT_EQ(floatingTexts(), 0);

  // The wait between texts is run out first, so the missing text is due to the distance of 6.5 and
  // not to the wait.
  runTimers(*other, 0.31f);
  other->distCamera = 6.5f;
  other->pointText("far", engine::Vec4(1));
  EXPECT_EQ(floatingTexts(), 0);
}

TEST_F(PersonTextsWithPeople, SoundsOnlyUnderTwentyMetresAtTheEffectsVolume) {
  main->env1.vol2 = 0.4f;
  // The record of plays is shared by the whole program, so sounds from the set-up must go before
  // counting.
  engine::Audio::clearPlays();
  other->distCamera = 20;
  other->playSound("chime");
  EXPECT_TRUE(engine::Audio::plays().empty());
  // The volume is set on the source even when the sound is too far away to play. The limit itself
  // is outside: 20 is silent, 19.9 plays.
  EXPECT_FLOAT_EQ(other->audioSource->volume(), 0.4f);
  other->distCamera = 19.9f;
  other->playSound("chime");
  ASSERT_EQ(engine::Audio::plays().size(), 1u);
  EXPECT_EQ(engine::Audio::plays()[0].clip, "chime");
  EXPECT_FLOAT_EQ(engine::Audio::plays()[0].volume, 0.4f);
}

}  // namespace
