/*
 * Maps a person's state number to the Character routine that plays it out. One function tells
 * whether a state has such a routine and the other creates it, each with its own switch, so the
 * two lists have to agree: the states refused by name in the first are exactly the named ones left
 * out of the second. Nothing is kept between calls.
 */
#include "game/schedule/state_routines.h"

#include "game/person/character.h"

// Lists the exceptions, so a newly named state counts as having a routine from the start. Without
// a matching case in createStateRoutine this would say true while that function returns nothing.
bool stateHasOwnRoutine(int state) {
  using st = Character::st;
  switch (state) {
    case st::finStudy:
    case st::finStudyAll:
    case st::waitShop:
    case st::talking:
    case st::waitShop2:
    case st::vuruzu:
    case st::idle: return false;
    // A number passes when it has a name: 60 gives "ski" and true, 61 and -1 give an empty name
    // and false. idle has a name too, so it needs its own case above.
    default: return !st::name(state).empty();
  }
}

// A coroutine member such as stateGotoToilet works through its this pointer and holds no copy of
// the person, so the person has to outlive the returned routine.
std::optional<engine::Routine> createStateRoutine(Character& person, int state) {
  using st = Character::st;
  // Every state not listed has no routine of its own.
  switch (state) {
    case st::freetime: return person.stateFreeTime();
    case st::escape: return person.stateEscape();
    case st::escape2: return person.stateEscape2();
    case st::gotoAccident: return person.stateGotoAccident();
    case st::gotoCapture: return person.stateGotoCapture();
    case st::gotoLocker: return person.stateLocker();
    case st::gotoLocker2: return person.stateLocker2();
    case st::gotoGate: return person.stateGotoGate();
    case st::gotoGate2: return person.stateGotoGate2();
    case st::toTennisClub: return person.stateTennisClub();
    case st::toSwimmingClub: return person.stateSwimmingClub();
    case st::gotoClassRoom: return person.stateGotoClassRoom();
    case st::gotoSchool: return person.stateGotoSchool();
    case st::afterSchool: return person.stateAfterSchool();
    case st::home: return person.stateHome();
    case st::home2: return person.stateHome2();
    case st::inBox: return person.stateInBox();
    case st::FollowMe: return person.stateFollowMe();
    case st::Call: return person.stateCall();
    case st::zombie: return person.stateZombie();
    case st::zombie2: return person.stateZombie2();
    case st::attack: return person.stateAttack();
    case st::toBaskeClub: return person.stateBaskeClub();
    case st::basement: return person.stateBasement();
    case st::catchball: return person.stateCatchBall();
    case st::toGameClub: return person.stateGameClub();
    case st::toKarateClub: return person.statekarateClub();
    case st::library: return person.stateLibrary();
    case st::council: return person.stateCouncil();
    case st::toMusicClub: return person.stateMusicClub();
    case st::toSoccerClub: return person.stateSoccerClub();
    case st::toCookingClub: return person.stateCookingClub();
    case st::toGardeningClub: return person.stateGardeningClub();
    case st::sadouClub: return person.stateSadouClub();
    case st::cleanSchool: return person.stateCleanSchool();
    case st::allSchoolMeetings: return person.stateAllSchoolMeetings();
    case st::physicalMeasure: return person.statePhysicalMeasure();
    case st::cafe: return person.stateCafe();
    case st::cafeMaid: return person.stateCafeMaid();
    case st::toBaseBallClub: return person.stateBaseBallClub();
    // While waiting for a stall this routine ends as soon as state is no longer actToilet, so it
    // cannot serve under a second number.
    case st::actToilet: return person.stateGotoToilet();
    case st::mensToilet: return person.stateMensToilet();
    case st::barber: return person.stateBarber();
    case st::clothes: return person.stateClothes();
    case st::gotoShop: return person.stateGotoShop();
    case st::gotoShop2: return person.stateGotoShop2();
    case st::sea: return person.stateSea();
    case st::liftStop1: return person.stateLiftStop1();
    case st::ski: return person.stateSki();
    case st::busStop1: return person.stateBusstop1();
    case st::busStop2: return person.stateBusstop2();
    case st::mobile: return person.stateMobile();
    case st::shrine: return person.stateShrine();
    case st::divaz: return person.stateDivaz();
    case st::bad: return person.stateBad();
    // Waiting states and numbers that are no state both end here, so an empty result does not tell
    // them apart.
    default: return std::nullopt;
  }
}
