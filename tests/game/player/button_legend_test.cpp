// The button legend: its three parts by language, posture, held item, content gate and flight setting,
// and no legend at all in the split-screen viewer or a reduced layout.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

enum class Lang { Spanish, English, Chinese };

// Sets every input of the legend and calls buttonLegend directly, so a row depends on no frame
// having run.
class ButtonLegend : public PlayerWorld {
 protected:
  // The legend for the player holding `item` ("" nothing).
  std::string legend(Lang lang, const char* item, bool crouching, bool gated, int flyMode) {
    Character& p = *player();
    // Chinese has no flag of its own: it is what remains when both Spanish and English are false.
    Main::Spanish = lang == Lang::Spanish;
    Main::English = lang == Lang::English;
    Main::iOS = gated;
    main->env1.flyMode = flyMode;
    p.isCrouch = crouching;
    // An empty name means an empty hand; otherwise a bare object with that name is enough to
    // choose the (X) line.
    p.holdItem = *item ? world->scene.create(item) : nullptr;
    p.buttonLegend();
    return p.preActionStatic;
  }
};

// In English and Chinese the gate removes the (X) line only when the hand is empty; a bat or
// pistol keeps it. Flight mode 0 gives Fly and 1 gives Jump. Spanish ignores both the gate and the
// flight mode, as its third row shows.
TEST_F(ButtonLegend, ItsLinesFollowLanguagePostureItemGateAndFlight) {
  const struct {
    Lang lang;
    const char* item;
    bool crouching, gated;
    int flyMode;
    const char* text;
  } cases[] = {
      {Lang::Spanish, "", false, false, 0, "(B)Agacharse\n(X)Patada\n(Y)Mensaje\n(R)Vuelo\n(L)Info"},
      {Lang::Spanish, "Bat", true, true, 1, "(B)Levántate\n(X)Oscilación\n(Y)Mensaje\n(R)Vuelo\n(L)Info"},
      {Lang::Spanish, "", false, true, 1, "(B)Agacharse\n(X)Patada\n(Y)Mensaje\n(R)Vuelo\n(L)Info"},
      {Lang::Spanish, "Pistol", false, false, 0, "(B)Agacharse\n(X)Disparar\n(Y)Mensaje\n(R)Vuelo\n(L)Info"},
      {Lang::English, "", false, false, 0, "(B)Crouch\n(X)Kick\n(Y)Message\n(R)Fly\n(L)Info"},
      {Lang::English, "", true, true, 1, "(B)StandUp\n(Y)Message\n(R)Jump\n(L)Info"},
      {Lang::English, "Bat", false, false, 1, "(B)Crouch\n(X)Swing\n(Y)Message\n(R)Jump\n(L)Info"},
      {Lang::English, "Pistol", false, true, 0, "(B)Crouch\n(X)Shoot\n(Y)Message\n(R)Fly\n(L)Info"},
      {Lang::Chinese, "", false, false, 0, "(B)蹲下\n(X)踢击\n(Y)呼喊\n(R)飞行\n(L)信息"},
      {Lang::Chinese, "", true, true, 1, "(B)起立\n(Y)呼喊\n(R)跳跃\n(L)信息"},
      {Lang::Chinese, "Bat", false, false, 0, "(B)蹲下\n(X)斩击\n(Y)呼喊\n(R)飞行\n(L)信息"},
      {Lang::Chinese, "Pistol", true, false, 1, "(B)起立\n(X)射击\n(Y)呼喊\n(R)跳跃\n(L)信息"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    freshWorld();
    EXPECT_EQ(legend(c.lang, c.item, c.crouching, c.gated, c.flyMode), c.text);
  }
}

// Each pass switches on just one of the two conditions: vr is 1 in the first and UImode is 1 in
// the second, so either alone must empty the legend.
TEST_F(ButtonLegend, TheSplitScreenAndTheReducedLayoutsShowNone) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode == 0 ? "split screen" : "reduced layout");
    freshWorld();
    Main::vr = mode == 0 ? 1 : 0;
    main->UImode = mode;
    EXPECT_EQ(legend(Lang::English, "", false, false, 0), "");
  }
}

TEST_F(ButtonLegend, ThePlayScreenShowsItEveryFrameOnFoot) {
  Character& p = playerInTheOpen();
  Main::English = true;
  main->env1.flyMode = 0;
  // Goes through the frame instead of calling buttonLegend, which shows that the play screen fills
  // the text by itself.
  step();
  EXPECT_EQ(p.preActionStatic, "(B)Crouch\n(X)Kick\n(Y)Message\n(R)Fly\n(L)Info");
}

}  // namespace
}  // namespace test
