// School uniforms: which costumes count as one (work clothes for staff and the crowd), and dressing a
// person in the uniform the settings choose for the whole school.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/uniform_by_number.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

namespace {

// Inclusive runs of costume numbers.
using Runs = std::initializer_list<std::pair<int, int>>;

bool inRuns(Runs runs, int cosNo) {
  return std::ranges::any_of(runs, [cosNo](const auto& r) { return cosNo >= r.first && cosNo <= r.second; });
}

constexpr Runs kGirlModel0Uniforms = {{0, 1}, {8, 10}, {13, 23}, {25, 25}, {30, 31}, {36, 48}};
constexpr Runs kGirlModel1Uniforms = {{0, 1}, {9, 11}, {13, 23}, {25, 25}, {30, 31}, {33, 41}, {46, 50}};
constexpr Runs kBoyUniforms = {{0, 0}, {6, 10}};

// Staff and the crowd wear one work costume each; -1 for kinds without one.
int workCostume(int type) {
  switch (type) {
    case kind::classTeacher:
    case kind::clerk:
    case kind::principal: return 2;
    case kind::nurse: return 12;
    case kind::lecturer: return 11;
    case kind::badGirl: return 41;
    case kind::crowd:
    case kind::crowd2: return 7;
    default: return -1;
  }
}

bool evenOdds() { return engine::Random::range(0, 10000) < 5000; }

// The mixed setting (4) gives a girl the winter uniform 0 on the upper half of the draw.
int girlOrWinter(int summer) { return engine::Random::range(0, 10000) > 4999 ? 0 : summer; }

// Costumes by girls' setting 1..10 (index 0 unused: setting 0 and 4 are drawn).
constexpr int kGirlModel0BySetting[] = {0, 0, 30, 31, 0, 36, 37, 38, 42, 43, 44};
constexpr int kGirlModel1BySetting[] = {0, 0, 30, 31, 0, 33, 34, 35, 39, 40, 41};
constexpr int kBoyBySetting[] = {6, 0, 7, 7, 0, 8, 9, 10};

bool isCouncilMember(int clubNo) {
  return clubNo >= activity::councilPresident && clubNo <= activity::safetyCommittee &&
         clubNo != activity::libraryCommittee;
}

int girlUniform(int setting, int model, int n, int clubNo) {
  if (model != 0 && model != 1) return 0;
  if (setting < 0 || setting > 10) return 0;
  int c = 0;
  if (setting == 0) c = model == 0 ? girlsSummerUniform(n) : 1;
  else if (setting == 4)
    c = girlOrWinter(model == 0 ? girlsSummerUniform(n) : 1);
  else
    c = (model == 0 ? kGirlModel0BySetting : kGirlModel1BySetting)[setting];
  if (setting >= 2 && setting <= 7 && isCouncilMember(clubNo)) c = model == 0 ? 45 : 46;
  return c;
}

int boyUniform(int setting) {
  if (setting < 0 || setting > 7) return 0;
  if (setting == 4) return evenOdds() ? 6 : 0;
  return kBoyBySetting[setting];
}

}  // namespace

bool Character::isUniform(int personNo) {
  const Character* person = Main::personAt(personNo);
  if (!person) {
    engine::log::warn("isUniform: no person " + std::to_string(personNo));
    return false;
  }
  const Character& c = *person;
  if (c.type != kind::student) {
    const int work = workCostume(c.type);
    return work < 0 || c.cosNo == work;
  }
  if (c.sex == 1) return inRuns(kBoyUniforms, c.cosNo);
  if (c.sex == 0 && c.model == 0) return inRuns(kGirlModel0Uniforms, c.cosNo);
  if (c.sex == 0 && c.model == 1) return inRuns(kGirlModel1Uniforms, c.cosNo);
  return false;
}

void Character::setSchoolUniform() {
  if (!main) return;
  int c = cosNo;
  switch (type) {
    case kind::student:
      if (sex == 0) c = girlUniform(main->env1.uniform, model, no, clubNo);
      else if (sex == 1)
        c = boyUniform(main->env1.uniform2);
      else
        c = 0;
      break;
    case kind::classTeacher:
    case kind::clerk:
    case kind::principal:
    case kind::nurse:
    case kind::lecturer: c = workCostume(type); break;
    case kind::crowd:
    case kind::crowd2:
    case kind::badGirl:
    case kind::badBoy: break;  // dressed again in their own clothes
    default: return;
  }
  cosNo = c;
  main->setupHair(no, hairNo, rev, hairColor, eyeColor, megane, c);
}
