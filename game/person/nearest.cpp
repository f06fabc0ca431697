// The nearest person of a kind, and what a person does about whoever it finds nearest.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
#include "engine/render/world_text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/person/sight.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {
constexpr float kNoneYet = 999;
constexpr int kUnsettled = -2;
constexpr float kWalkerNearer = 0.95f;  // people on the move count 5 % nearer
constexpr float kCloseEnough = 1.5f;    // nearer than this no sight line is needed

constexpr float kMoodDrift = 0.01f;  // per second, alone or in company
constexpr float kCompanyDistance = 10;
constexpr float kGreetDistance = 8;
constexpr int kEyeCatchingCostume = 4;

bool qualifies(const Character& c, int wanted) {
  const bool human = kind::isHuman(c.type);
  switch (wanted) {
    case nearest::dead: return c.isDead;
    case nearest::teacher: return !c.isDead && Character::isTeacher(c.type);
    case nearest::human: return !c.isDead && human;
    case nearest::zombie: return !c.isDead && !human;
    case nearest::mobile: return !c.isDead && c.isMobile;
    case nearest::humanDead: return c.isDead && human;
    case nearest::anyone: return true;
    default: return !c.isDead;
  }
}

// The last one found still fits these kinds by type alone, so a search needs no scan.
bool lastFoundFits(int wanted, int type) {
  switch (wanted) {
    case nearest::zombie: return kind::isZombie(type);
    case nearest::human: return kind::isHuman(type);
    case nearest::teacher: return Character::isTeacher(type);
    default: return false;
  }
}
}  // namespace

int Character::GetNearest0(int kind) { return GetNearestWithin(kind, kNoneYet); }

int Character::GetNearestWithin(int kind, float within) {
  if (const Character* last = Main::personAt(lookableNearestNo);
      no != people::player && last && lastFoundFits(kind, last->type))
    return lookableNearestNo;
  const int near = nearestScan(kind, within);
  return near == kUnsettled ? nearestScan(kind, kNoneYet) : near;
}

// The scan in person-number order: each person seen is taken when nearer than the one taken last.
//
// Bounded by `within`, it leaves out everybody farther than within / 0.95, where none can be taken
// before a nearer one: a far person taken first counts at least `within`, so it never stops a person
// nearer than that from being taken, and once one is taken no far one can be. That holds while nobody
// in the band from `within` to within / 0.95 is seen; so the scan looks whether anybody there is, and
// gives kUnsettled when so, for a whole scan to decide.
int Character::nearestScan(int kind, float within) {
  const bool bounded = within < kNoneYet;
  const float reach = bounded ? within / kWalkerNearer : std::numeric_limits<float>::infinity();
  // Measured as getDistance and getDot measure, with this person's own place read once for the scan.
  const engine::SceneObject* self = Main::objectAt(no).get();
  const engine::Transform* own = self ? &self->transform() : nullptr;
  const engine::Vec3 here = own ? own->position() : engine::Vec3(0);
  const engine::Vec3 facing = own ? own->forward() : engine::Vec3(0);
  const auto seen = [&](const Character& c, float e, const engine::Vec3& there) {
    const float f = own ? glm::dot(facing, there - here) : 0;
    if (sight::behindShoulders(e, f)) return false;
    return e < kCloseEnough ||
           (playerHead && !engine::Physics::lineCast(playerHead->transform().position(),
                                                     c.playerHead->transform().position(), sight::kBlockers));
  };

  int best = -1;
  float bestDist = kNoneYet;
  std::vector<int> bandUnseen;  // in the band and not looked at
  const int scanned = static_cast<int>(std::min(Main::ch.size(), Main::chcc.size()));
  for (int j = 0; j < scanned; ++j) {
    if (j == no || !Main::ch[j] || !Main::chcc[j]) continue;
    const Character& c = *Main::chcc[j];
    if (c.isExit || !c.playerHead || (isDakko == j && !dakkoAnimal) || isDrag == j || isDrag2 == j ||
        !qualifies(c, kind))
      continue;
    const engine::Vec3 there = Main::ch[j]->transform().position();
    const float d = own ? engine::distance(here, there) : 0;
    if (!(d < reach)) continue;
    const bool inBand = bounded && d >= within;
    if (!(d < bestDist)) {
      if (inBand) bandUnseen.push_back(j);
      continue;
    }
    const float e = c.isGoal ? d : d * kWalkerNearer;
    if (!seen(c, e, there)) continue;
    if (inBand) return kUnsettled;
    best = j;
    bestDist = e;
  }
  for (const int j : bandUnseen) {
    const Character& c = *Main::chcc[j];
    const engine::Vec3 there = Main::ch[j]->transform().position();
    const float d = engine::distance(here, there);
    if (seen(c, c.isGoal ? d : d * kWalkerNearer, there)) return kUnsettled;
  }
  return best;
}

int Character::GetNearest() { return GetNearest0(nearest::living); }
int Character::GetNearestDead() { return GetNearest0(nearest::dead); }
int Character::GetNearestTeacher() { return GetNearest0(nearest::teacher); }
int Character::GetNearestHuman() { return GetNearest0(nearest::human); }
int Character::GetNearestZombie() { return GetNearest0(nearest::zombie); }
int Character::GetNearestMobile() { return GetNearest0(nearest::mobile); }
int Character::GetNearestHumanDead() { return GetNearest0(nearest::humanDead); }
int Character::GetNearestAll() { return GetNearest0(nearest::anyone); }

void Character::LookNearestCharacter() {
  if (main && main->inPrecra) {
    lookTarget = -1;
    return;
  }
  // Every caller has just searched for the nearest living person.
  const int a = lookableNearestNo;
  const float dt = engine::Time::frameTime();
  if (a == -1) {
    emotion -= kMoodDrift * dt;
    return;
  }
  const float d = getDistance(a);
  if (d < kCompanyDistance) emotion += kMoodDrift * dt;

  const bool idleMaleStudent = type == kind::student && sex == 1 && !isCommunicate && state != st::escape &&
                               state != st::escape2 && state != st::FollowMe;
  const Character* player = Main::personAt(people::player);
  const bool eyeCatching = player && player->sex == 0 && player->model <= 1 && player->cosNo == kEyeCatchingCostume;
  if (idleMaleStudent && a == people::player && d < kCompanyDistance && eyeCatching) {
    say("wow", "哦");
    startFollowing(people::player);
  }
  if (d < kGreetDistance && a != lookTarget) {
    if (fukidasi && fukidasi->text().empty() && state == st::gotoSchool) say("Good morning", "早上好");
    if (lookTargetFlag) lookTarget = a;
  }
}
