// The music club: each member takes an instrument at the music corner, strolls about it and now
// and then sits at the piano when nobody is on the stool.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/schedule/gathering_clubs.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr size_t kPianoStool = 25;           // of the registry's library chairs
constexpr size_t kTrumpet = 6, kGuitar = 5;  // of the director's item templates
constexpr int kDraws = 10000;
constexpr int kTrumpetBelow = 5000;
constexpr int kStoolUpTo = 1000;
constexpr float kStroll = 2;

Character::ObjectRef pianoStool(const Character& person) {
  const Main2* spots = person.main2.get();
  if (spots && kPianoStool < spots->libChairs.size() && kPianoStool < spots->libChairsOwn.size())
    return spots->libChairs[kPianoStool];
  engine::log::once("music seat", "the music corner's piano stool (library chair 25) is not there: nobody sits at it");
  return {};
}

bool stoolFree(const Character& person) { return person.main2->libChairsOwn[kPianoStool] == -1; }

// A trumpet in the right hand or a guitar on the torso, as the person's prop: the dispatcher takes it
// away at the next switch.
void takeInstrument(Character& person) {
  if (person.tempItem) engine::destroy(person.tempItem.get());
  const bool trumpet = engine::Random::range(0, kDraws) < kTrumpetBelow;
  const size_t entry = trumpet ? kTrumpet : kGuitar;
  const Main* director = person.main.get();
  if (!director || entry >= director->gameItems.size() || director->gameItems[entry].empty()) {
    engine::log::once(
        "instrument " + std::to_string(entry),
        "item template " + std::to_string(entry) + " (an instrument) is missing: musicians play empty-handed");
    return;
  }
  auto instrument = engine::Templates::create(director->gameItems[entry]);
  if (!instrument) return;
  removeCloneSuffix(instrument.get());
  if (trumpet) person.itemEquipRightHand(instrument.get());
  else
    person.itemEquipTorso(instrument.get());
  person.tempItem = instrument;
}
}  // namespace

engine::Routine Character::stateMusicClub() {
  isCrouch = false;
  isSitdown = false;
  if (!gathering_clubs::setOff(*this, st::toMusicClub)) co_return;
  while (!isGoal) {
    if (isGoal2) planWalk(*this);  // the only club that tries again on the way
    co_await engine::nextFrame();
  }
  takeInstrument(*this);
  const engine::Vec3 pos0 = goalPos;
  const int state0 = state;
  const ObjectRef stool = pianoStool(*this);
  while (state == state0) {
    goal = {};
    goalNo = -1;
    if (engine::Random::range(0, kDraws) <= kStoolUpTo && stool && stoolFree(*this)) goal = stool;
    else
      goalPos = getEscapePos(pos0, kStroll);
    planWalk(*this);
    if (anim) anim->setBool("SitDown", false);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (goal && goal == stool) {
      main2->libChairsOwn[kPianoStool] = no;
      transform().setPositionAndRotation(stool->transform().position(), stool->transform().rotation());
      if (anim) anim->setBool("SitDown", true);
    } else {
      personalSpace();
    }
    co_await engine::waitSeconds(gathering_clubs::pause());
  }
}
