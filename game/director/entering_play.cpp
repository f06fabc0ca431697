// Entering play from the top menu, the content gate, and the play set-up that the start-up routine
// runs first.
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/adverts.h"
#include "game/vocab/people.h"
#include "game/world/trump.h"

// Off iOS this is true at once. On iOS both conditions must hold: seven plays with an unLockCount
// of 1 is still false. The hourly wave also asks this before it may pick a zombie girl.
bool Main::caniOS() const { return !iOS || (env1.playCount >= 7 && unLockCount > 1); }

// Takes the game from the top menu into play: the player is placed, the menu is swapped for the
// game's panel, the pause ends, the settings are saved and the spawning routine starts.
void Main::afterLookingAd() {
  OpenAD::Instance().YSAD("OpenPlayScene", false);
  showFirstPlayHints();
  if (const auto body = objectAt(people::player)) {
    // A playCount of 0 or 1 starts at SpawnP, 2 or more at home. If the waypoint is missing the
    // player stays put but is still turned.
    auto place = engine::find(env1.playCount > 1 ? "WayPoint/home" : "WayPoint/SpawnP");
    if (place) body->transform().setPosition(place->transform().position());
    body->transform().setRotation(engine::euler(0, 100, 0));
    ++playerWarps;  // the view starts behind the player, not where the top menu's camera stood
  }
  if (auto* c = canvas ? canvas->getComponent<engine::ui::Canvas>() : nullptr)
    c->renderMode = engine::ui::RenderMode::Overlay;
  SetActive(canvas.get(), "TopMenu", false);
  SetActive(canvas.get(), "Game", true);
  pause = false;
  isTopMenu = false;
  setVRmode();
  envSave();
  // Started last, so pause and isTopMenu are already cleared when the routine begins.
  startRoutine(StartSpawns());
}

void Main::showFirstPlayHints() {
  Character* found = personAt(people::player);
  if (!found) return;
  Character& player = *found;
  const int play = env1.playCount;
  // This range also keeps the index play - 1 inside the three balloons further down.
  if (play < 1 || play > 3) return;
  player.showMessage("按帮助键会显示游戏提示");
  // With English set the balloons are skipped, and only the first play gets a talk text.
  if (English) {
    if (play == 1) player.showTalkText("你好");
    return;
  }
  const char* balloons[] = {"夸奖一下\n会变得更亲近哦", "送礼物\n好感度提升！", "我的教室在二楼\n座位在最前排的右边"};
  player.showTalkText(balloons[play - 1]);
}

void Main::gameInit() {
  trumpGame = object().getComponent<trump>();
  // Cleared before the lookups, so a frame missing from the scene ends up null instead of keeping
  // an earlier pointer.
  SmartPhoneFrame = nullptr;
  ScopeFrame = nullptr;
  if (auto o = engine::find("/Canvas/Game/SmartPhone")) SmartPhoneFrame = o->getComponent<engine::ui::Image>();
  if (auto o = engine::find("/Canvas/Game/Scope")) ScopeFrame = o->getComponent<engine::ui::Image>();
  if (SmartPhoneFrame) SmartPhoneFrame->setEnabled(false);
  if (ScopeFrame) ScopeFrame->setEnabled(false);

  // The loop runs to the size of FreeSeats but also writes sittingSeat and freeSeat, so those two
  // must be at least as long.
  for (size_t j = 0; j < FreeSeats.size(); ++j) {
    sittingSeat[j] = -1;
    FreeSeats[j] = -1;
    freeSeat[j] = engine::find("/School/FreeSeat/Chair (" + std::to_string(j) + ")");
  }
  Toilet01 = Toilet02 = -1;
  Toilet01Pos = engine::find("/School/Toilet/Toilet01");
  Toilet02Pos = engine::find("/School/Toilet/Toilet02");
  CafeChair = engine::findAllWithTag("CafeChair");
  CafeFood = engine::findAllWithTag("CafeFood");
  CafeFood2 = engine::findAllWithTag("CafeFood3");
  lights = engine::findAllWithTag("LIGHT");
  LightFlag = true;
  LightOff();
  bindSchoolClocks();
}

// Both hand lists hold six entries whatever the scene contains. Slots without a clock stay null,
// and hands beyond the sixth are ignored.
void Main::bindSchoolClocks() {
  ClockLong = engine::find("/School/Clock/long");
  ClockShort = engine::find("/School/Clock/short");
  ClockLong2.assign(6, {});
  ClockShort2.assign(6, {});
  auto classrooms = engine::find("/CLASSROOMS");
  if (!classrooms) return;
  // Long and short hands are counted separately, so equal indices mean the same clock only while
  // each clock has one of both.
  size_t longs = 0, shorts = 0;
  for (auto* room : classrooms->children()) {
    if (room->name() != "CLASSROOM2") continue;
    for (auto* clock : room->children()) {
      if (clock->name() != "clock01") continue;
      for (auto* hand : clock->children()) {
        if (hand->name() == "long" && longs < ClockLong2.size()) ClockLong2[longs++] = hand;
        if (hand->name() == "short" && shorts < ClockShort2.size()) ClockShort2[shorts++] = hand;
      }
    }
  }
}
