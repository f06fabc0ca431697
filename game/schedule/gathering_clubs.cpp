// Club time (and the physical-education lesson of the same activity) at a gathering place: the
// members walk to their club's place and stay there until switched; soccer, cooking and gardening
// mill about it, karate practises its moves. The walks keep the dispatcher's spread, so members do
// not crowd one point.
#include "game/schedule/gathering_clubs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr int kDraws = 10000;  // every draw of these clubs is 0..9999
constexpr int kShortStrollUpTo = 5000;
constexpr float kShortStroll = 2, kLongStroll = 4;
constexpr float kKarateStroll = 2;
constexpr float kPauseMin = 6, kPauseMax = 10;
constexpr size_t kNamedPlace = static_cast<size_t>(-1);

struct GatheringClub {
  int state;
  float slowest, fastest;  // the entry speed is drawn between them
  size_t wayPoint;         // of the registry's way points, or kNamedPlace
  const char* place;       // the named place
  const char *lessonEnglish, *lessonChinese, *clubEnglish, *clubChinese;
};

constexpr GatheringClub kClubs[] = {
    {st::toSoccerClub, 2, 2.2f, 10, nullptr, "I'll go to\n the soccer class", "我要去上足球课",
     "I'll go to\n the soccer club", "我要去足球俱乐部"},
    {st::toCookingClub, 1.4f, 1.6f, 9, nullptr, "I'll go to\n the cooking class", "我要去上烹饪课",
     "I'll go to\n the cooking club", "我要去参加烹饪俱乐部"},
    {st::toGardeningClub, 2, 2.2f, 4, nullptr, "I'll go to\n the gardening class", "我要去上园艺课",
     "I'll go to\n the gardening club", "我要去园艺俱乐部"},
    {st::toKarateClub, 1.4f, 1.6f, kNamedPlace, "/WayPoint/karate", "I'll go to\n the karate class", "我要去上空手道课",
     "I'll go to\n the karate club", "我要去空手道俱乐部"},
    {st::toMusicClub, 1.4f, 1.6f, 11, nullptr, "I'll go to\n the music class", "我要去上音乐课",
     "I'll go to\n the music club", "我要去音乐俱乐部"},
};

struct KarateDraw {
  int upTo;  // the move of the first row whose bound the draw does not pass
  gathering_clubs::KarateMove move;
};
constexpr KarateDraw kKarateDraws[] = {
    {1000, {"Nage", true}}, {2500, {"Punch", false}}, {4000, {"Kick2", false}}, {5500, {"Kick", false}}};

const GatheringClub* clubOf(int state) {
  for (const GatheringClub& c : kClubs)
    if (c.state == state) return &c;
  return nullptr;
}

Character::ObjectRef placeOf(const Character& person, const GatheringClub& club) {
  Character::ObjectRef place =
      club.wayPoint == kNamedPlace ? engine::find(club.place) : wayPoint(person, club.wayPoint);
  if (!place) {
    const std::string name = club.wayPoint == kNamedPlace ? club.place : "way point " + std::to_string(club.wayPoint);
    engine::log::once("club place " + name, "the " + std::string(st::name(club.state)) + " members' place " + name +
                                                " is not in the scene: they stay where they are");
  }
  return place;
}

int draw() { return engine::Random::range(0, kDraws); }

void sitDownOff(Character& person) {
  if (person.anim) person.anim->setBool("SitDown", false);
}

// Soccer, cooking and gardening: a stroll about the gathering point, a step out of the others' way
// and a pause, over and over.
engine::Routine millAround(Character* person, int state) {
  if (!gathering_clubs::setOff(*person, state)) co_return;
  while (!person->isGoal) co_await engine::nextFrame();
  if (state == st::toCookingClub || state == st::toGardeningClub) person->dropBag();
  const engine::Vec3 pos0 = person->goalPos;
  const int state0 = person->state;
  while (person->state == state0) {
    person->goalPos = person->getEscapePos(pos0, gathering_clubs::millRadius(draw()));
    planWalk(*person);
    sitDownOff(*person);
    while (!person->isGoal && !person->isGoal2) co_await engine::nextFrame();
    person->personalSpace();
    co_await engine::waitSeconds(gathering_clubs::pause());
  }
}
}  // namespace

namespace gathering_clubs {

bool setOff(Character& person, int state) {
  const GatheringClub* club = clubOf(state);
  const Character::ObjectRef place = club ? placeOf(person, *club) : Character::ObjectRef();
  if (!place) return false;
  person.speed = engine::Random::range(club->slowest, club->fastest);
  person.stackPoint = 0;
  if (person.taikuNo != 0) person.say(club->lessonEnglish, club->lessonChinese);
  else
    person.say(club->clubEnglish, club->clubChinese);
  person.goal = {};
  person.state = state;
  person.goalPos = place->transform().position();
  person.goalNo = -1;
  standUpAnimator(person);
  planWalk(person);
  return true;
}

float pause() { return speedDivided(engine::Random::range(kPauseMin, kPauseMax)); }

float millRadius(int draw) { return draw <= kShortStrollUpTo ? kShortStroll : kLongStroll; }

std::optional<KarateMove> karateMove(int draw) {
  for (const KarateDraw& d : kKarateDraws)
    if (draw <= d.upTo) return d.move;
  return std::nullopt;
}

}  // namespace gathering_clubs

engine::Routine Character::stateSoccerClub() { return millAround(this, st::toSoccerClub); }

engine::Routine Character::stateCookingClub() { return millAround(this, st::toCookingClub); }

engine::Routine Character::stateGardeningClub() { return millAround(this, st::toGardeningClub); }

engine::Routine Character::statekarateClub() {
  if (!gathering_clubs::setOff(*this, st::toKarateClub)) co_return;
  while (!isGoal) co_await engine::nextFrame();
  showTalkText("");
  const engine::Vec3 pos0 = goalPos;
  const int state0 = state;
  while (true) {
    sitDownOff(*this);
    if (state != state0) co_return;
    if (const auto move = gathering_clubs::karateMove(draw())) {
      // Only the move's animation and its sound: the practice hurts nobody.
      if (anim) anim->setTrigger(move->trigger);
      if (main) playSound(main->se27);
      if (move->shout) say("Seiyah!", "星矢");
    } else {
      showTalkText("");
      goalPos = getEscapePos(pos0, kKarateStroll);
      planWalk(*this);
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      personalSpace();
    }
    co_await engine::waitSeconds(gathering_clubs::pause());
  }
}
