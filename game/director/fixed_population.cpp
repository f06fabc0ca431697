// The fixed population's own looks, names and clubs, their desks, the lecturer and the club leaders.
// The per-person rows are Main's population tables; the short lists here complete them.
#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

// The student council (president, secretary, treasurer) and the safety committee wear armbands.
constexpr int kArmBandClubs[] = {activity::councilPresident, activity::councilSecretary, activity::councilTreasurer,
                                 activity::safetyCommittee};
// Leader's person number by club 1 (tennis) to 9 (soccer); entry 0, no club, has none.
constexpr int kClubLeaders[] = {-1, 18, 7, 22, 21, 46, 12, 35, 16, 40};

template <class Range>
bool contains(const Range& r, int v) {
  return std::ranges::find(r, v) != std::end(r);
}

struct Looks {
  int sex, hairNo, hairColor, eyeColor, cosNo, megane, fname, lname;
};
constexpr Looks kLecturerLooks{1, 1, 2, 1, 11, 2, 201, 1};

}  // namespace

void Main::dressLecturer() {
  Character* c = personAt(people::lecturer);
  if (!c) {
    engine::log::warn("StartSpawns: no lecturer in slot 64");
    return;
  }
  c->sex = kLecturerLooks.sex;
  c->hairNo = kLecturerLooks.hairNo;
  c->hairColor = kLecturerLooks.hairColor;
  c->eyeColor = kLecturerLooks.eyeColor;
  c->cosNo = kLecturerLooks.cosNo;
  c->megane = kLecturerLooks.megane;
  c->isArmBand = false;
  c->armBand = nullptr;
  c->clubNo = 0;
  c->fname = kLecturerLooks.fname;
  c->lname = kLecturerLooks.lname;
  c->UpdateStatusName();
}

void Main::applyFixedPopulation(int n) {
  Character* found = personAt(n);
  if (!found) return;
  Character& c = *found;
  if (director_tables::isBoyNumber(n)) c.sex = 1;
  if (director_tables::isSecondBodyGirl(n)) c.model = 1;
  if (n == playerNo) {
    // The player's fixed name; its looks are the settings menu's.
    c.fname = director_tables::playerFname;
    c.lname = director_tables::playerLname;
  } else {
    c.hairNo = hairNo[n];
    c.hairColor = hairEyeColor[2 * n];
    c.eyeColor = hairEyeColor[2 * n + 1];
    c.fname = nameNo[2 * n];
    c.lname = nameNo[2 * n + 1];
    c.megane = revMeganeClubNo[3 * n + 1];
    c.rev = revMeganeClubNo[3 * n] == 1;
    c.clubNo = revMeganeClubNo[3 * n + 2];
    c.isArmBand = false;
  }
  c.armBand = nullptr;
  if (contains(kArmBandClubs, c.clubNo)) c.isArmBand = true;
  c.UpdateStatusName();
  seatAtDesk(n);
  if (c.type == kind::student && n != playerNo && !c.isDead && !c.isExit) giveSchoolBag(n);
}

void Main::seatAtDesk(int n) {
  const Character* c = personAt(n);
  if (!c || c->type == kind::zombieMan || c->type == kind::vuruzu) return;
  auto seat = getMyDesk(n);
  if (!seat) return;
  if (c->type == kind::classTeacher || c->type == kind::lecturer) SetTeacherDesk(seat.get());
  else if (c->type == kind::student)
    SetDeskChair(seat.get(), n);
}

void Main::nameClubLeaders() {
  leaders.assign(std::size(kClubLeaders), -1);
  for (int club = 1; club < static_cast<int>(std::size(kClubLeaders)); ++club) {
    const int n = kClubLeaders[club];
    leaders[club] = n;
    if (Character* c = personAt(n)) c->isArmBand = true;
    else
      engine::log::warn("StartSpawns: club leader " + std::to_string(n) + " is missing");
  }
}
