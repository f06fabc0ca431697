// What people notice around them and how they react: the player's swings, murders and vehicle, a
// boy in the girls' toilet or dressing area, zombies, a blood-covered player and bodies.
// A reaction writes the state and switches to it; a true result ends the frame step.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kSwingSight = 12;
constexpr float kMurderSight = 15;
constexpr float kArmedNotice = 20;  // a gun holder notices a murder within this, seen or not
constexpr float kVehicleSpeed = 1.5f;
constexpr float kVehicleDistance = 1.3f;
constexpr float kIntruderSight = 5;
constexpr float kDelinquentSight = 5;
constexpr float kDangerSight = 15;
constexpr float kToiletCheckPeriod = 1;

using st = Character::st;

// Both tests are needed: a club number alone would let a person of another kind through.
bool isCommitteeStudent(const Character& c) {
  return c.type == kind::student && (c.clubNo == activity::councilPresident || c.clubNo == activity::safetyCommittee);
}
// Staff, the police and the two committee students step in instead of running away.
bool stepsIn(const Character& c) { return Character::isTeacher(c.type) || isCommitteeStudent(c); }
// This leans on the order in which the states are declared: whatever is numbered from escape to
// gotoCapture counts, so a new state placed between them also exempts its holder from the intruder
// scan.
bool fleeingOrHandling(int state) { return state >= st::escape && state <= st::gotoCapture; }

// The player's message line names the witness.
void sendWitnessMessage(Character& witness) {
  // People are shown counting from 1, so the witness with no 4 appears as "(#5)". Without a
  // player's person there is nobody to show the line to and nothing is sent.
  Character* player = Main::personAt(witness.playerNo);
  if (!player) return;
  const std::string tag = "(#" + std::to_string(witness.no + 1) + ")";
  const std::string name = witness.getName(witness.no);
  player->showMessage(Main::pickText("It was seen by " + name + tag, name + tag + " 被看见了"));
}

// Goes after the player; the caller has said its line.
void startCapture(Character& c, int reason) {
  // murderNo is more than the target here: while it is 0 or above, the swing rules start no second
  // capture and witnessDangers passes over bodies.
  c.murderNo = c.goalNo = c.playerNo;
  c.captureReason = reason;
  c.goal = Main::objectAt(c.playerNo);
  c.state = st::gotoCapture;
  c.newGoal();
}

// The target is overwritten on each call, so a caller that wants to keep the present one passes
// targetNo itself. The state is written before newGoal, the order every reaction here follows.
void react(Character& c, int state, int target, const std::string& line) {
  c.targetNo = target;
  c.showTalkText(line);
  c.state = state;
  c.newGoal();
}

}  // namespace

bool Character::witnessPlayer() {
  Character* player = Main::personAt(playerNo);
  if (!player) {
    engine::log::once("witness:noPlayer", "witnessPlayer: no player's person");
    murderSeenNoZombie = false;
    return false;
  }
  // Three distances apply: a swing must be in view within 12 and a murder in view within 15, while
  // a witness with an aimed weapon needs only to be within 20.
  bool swingSeen = player->nowSwing && lookable(playerNo, kSwingSight);
  const bool murderSeen =
      player->nowMurder && (isAimWeapon() ? getDistance(playerNo) <= kArmedNotice : lookable(playerNo, kMurderSight));
  // A murder outranks the swing that goes with it, so the milder swing rules stay out.
  if (murderSeen) swingSeen = false;
  const bool mz = murderSeen && !Main::isZombie;
  murderSeenNoZombie = mz;
  // The culprit counts as seen either through a fresh murder outside zombie mode or because
  // someone already remembered in murderNo comes into view. The second way works in zombie mode
  // too.
  const bool culpritSeen = mz || (murderNo >= 0 && lookable(murderNo, kMurderSight));

  // The escape2 test keeps one near miss from costing reputation again while the witness is still
  // fleeing. Both limits are strict: a speed of exactly 1.5 does not count.
  if (player->isMobile && player->speed > kVehicleSpeed && getDistance(playerNo) < kVehicleDistance &&
      state != st::escape2) {
    setReputation2(no, playerNo, -10);
    react(*this, st::escape2, playerNo, Main::pickText("Be careful!", "危险"));
    return true;
  }

  // Who already flees or goes after someone only takes the rules that still apply to it.
  bool studentRule = true;
  bool staffRule = true;
  if (state == st::escape) {
    studentRule = false;
  } else if (state == st::gotoCapture) {
    // A pursuer keeps the culprit in view for many frames; with either rule left on, the chase
    // would start over in each of them. In escape only the student rule goes, so staff can still
    // turn to capture.
    studentRule = staffRule = false;
  } else if (state != st::escape2 && (type == kind::naoko || type == kind::divaz) && culpritSeen) {
    Main::humanKillerCount = 0;
    react(*this, st::escape2, targetNo, Main::pickText("Oh god!", "啊"));
    return true;
  }

  if (studentRule && type == kind::student && !isCommitteeStudent(*this) && culpritSeen) {
    Main::humanKillerCount = 0;
    if (Main::English) {
      showTalkText("Oh god!\nI'm gonna go\ntell the teachers");
      sendWitnessMessage(*this);
      // The body is looked up only for a fresh murder. A student who merely recognises an earlier
      // culprit keeps the deadNo already held.
      if (mz) deadNo = GetNearest0(nearest::humanDead);
    } else {
      showTalkText(sex == 1 ? "哇！\n得告诉老师" : "啊！\n必须告诉老师");
      if (mz) {
        sendWitnessMessage(*this);
        deadNo = GetNearest0(nearest::humanDead);
      }
    }
    murderNo = playerNo;
    goal = Main::objectAt(playerNo);
    state = st::escape;
    newGoal();
    return true;
  }

  // Unlike the flights above, this does not return true, so the frame step goes on. The swing
  // rules below then stop by themselves, because startCapture has set murderNo.
  if (staffRule && stepsIn(*this) && culpritSeen) {
    Main::humanKillerCount = 0;
    say("What are you up to?", "你在干什么！？");
    if (Main::English || mz) sendWitnessMessage(*this);
    startCapture(*this, 0);
  }

  // The swing rules: only a swing with no murder behind it, and no zombie to worry about.
  if (!swingSeen || Main::isZombie || mz) return false;
  if (stepsIn(*this)) {
    if (state == st::gotoCapture || murderNo >= 0) return false;
    targetNo = playerNo;
    say("Watch out!", sex == 1 ? "危险吧" : "很危险吧");
    sendWitnessMessage(*this);
    setReputation(no, playerNo, -10);
    startCapture(*this, 3);
  } else if (type == kind::student || type == kind::naoko || type == kind::divaz) {
    if (state == st::escape2 || state == st::gotoCapture) return false;
    react(*this, st::escape2, playerNo, Main::pickText("Be careful!", "危险"));
    return true;
  } else if (kind::isDelinquent(type)) {
    // Delinquents must be closer than the general swing sight: a swing seen from 8 away passes the
    // first test of 12 but fails this one of 5.
    if (state == st::gotoCapture || murderNo >= 0 || !lookable(playerNo, kDelinquentSight)) return false;
    targetNo = playerNo;
    say("Watch out!", "你是什么人？");
    sendWitnessMessage(*this);
    startCapture(*this, 3);
  }
  return false;
}

namespace {

// A girl in a zone for girls reacts to the first boy she sees there.
void scanForIntruder(Character& her, bool Character::*zone, int reason) {
  // The same member pointer is tested on her and on the boy, so both must be in the same kind of
  // zone.
  if (her.sex != 0 || !(her.*zone) || fleeingOrHandling(her.state)) return;
  // The lowest number wins, not the nearest boy: with 3 and 9 both in view she reacts to 3, and
  // the scan ends there.
  for (int j = 0; j < static_cast<int>(Main::ch.size()); ++j) {
    Character* c = Main::personAt(j);
    if (j == her.no || !c || c->isDead || c->isExit || kind::isZombie(c->type) || c->sex != 1 || !(c->*zone) ||
        !her.lookable(j, kIntruderSight))
      continue;
    if (her.anim) her.anim->setTrigger("Surprised");
    her.LookAtNow(j);
    const Character* person2 = Main::personAt(people::player);
    // Her state has to be read here, before the branches below replace FollowMe.
    const bool ashamed = person2 && person2->sex == 1 && her.state == st::FollowMe;
    her.showTalkText(ashamed ? Main::pickText("I feel ashamed.", "不能进去")
                             : Main::pickText("Get out!", "啊\n有男生在"));
    // Capture is only for a teacher who finds the player. A teacher who finds another boy flees
    // like everyone else.
    if (j == people::player && Character::isTeacher(her.type)) {
      her.reportNo = people::player;
      her.deadNo = -1;
      her.murderNo = people::player;
      her.captureReason = reason;
      her.goal = {};
      her.goalNo = people::player;
      her.state = st::gotoCapture;
    } else {
      her.state = st::escape2;
    }
    her.newGoal();
    return;
  }
}

}  // namespace

void Character::toiletCheck() {
  if (timerFast2 > 0) return;
  // The timer is set again even when the scans find nobody, so the pass over all people does not
  // run every frame.
  timerFast2 = kToiletCheckPeriod;
  scanForIntruder(*this, &Character::inWomensToilet, 2);
  scanForIntruder(*this, &Character::inDressingArea, 5);
}

bool Character::witnessDangers() {
  // Only the nearest body is tested for sight. If the one at 4 is hidden and another at 9 is in
  // plain view, the result is still -1. Zombies below work the same way.
  const int nearestBody = GetNearestWithin(nearest::humanDead, kDangerSight);
  const int body = nearestBody >= 0 && lookable(nearestBody, kDangerSight) ? nearestBody : -1;
  const int nearestZombie = GetNearestWithin(nearest::zombie, kDangerSight);
  const int zombie = nearestZombie >= 0 && lookable(nearestZombie, kDangerSight) ? nearestZombie : -1;
  const Character* z = Main::personAt(zombie);
  const bool human = kind::isHuman(type);
  const std::string zombieLine = Main::pickText("zombie!", "僵尸！");

  bool fightOrFlee = true;  // false: on to the blood test
  if (z && type == kind::naoko && z->type > kind::zombieMan && state != st::attack) {
    react(*this, st::attack, zombie, zombieLine);
    return true;
  }
  if (z && human) {
    // Someone already attacking keeps at it: the flight rules are skipped, but blood and bodies
    // are still looked at.
    if (state == st::attack) {
      fightOrFlee = false;
    } else if (type == kind::vuruzu || (holdItem && isAimWeapon())) {
      react(*this, st::attack, zombie, zombieLine);
      return true;
    }
  }

  bool bloodTest = true;
  if (fightOrFlee) {
    if (state == st::escape2) {
      // The zombie test comes before the one for escape and capture, so a human running to report
      // or chasing the player drops that and flees from the zombie.
      bloodTest = false;
    } else if (z && human && state != st::attack) {
      react(*this, st::escape2, zombie, zombieLine);
      return true;
    } else if (state == st::escape || state == st::gotoAccident || state == st::gotoCapture) {
      bloodTest = false;
    }
  }

  const Character* player = Main::personAt(playerNo);
  // Being in view is not enough: the player must be this student's lookableNearestNo, so blood
  // goes unnoticed while that names someone else.
  if (bloodTest && type == kind::student && player && lookableNearestNo == playerNo && player->bloody >= 3) {
    react(*this, st::escape2, playerNo, Main::pickText("You have\nbloood!", "满身是血啊!"));
    return true;
  }

  const Character* dead = Main::personAt(body);
  // deadNo is what makes a body news only once; goToBody sets it. murderSeenNoZombie comes from
  // the last witnessPlayer call and leaves the matter to the murder rules.
  if (!dead || murderNo >= 0 || deadNo == body || murderSeenNoZombie) return false;
  auto goToBody = [&](int newState, const std::string& line) {
    showTalkText(line);
    deadNo = body;
    murderNo = -1;
    state = newState;
    newGoal();
  };
  if (type == kind::student || type == kind::naoko) {
    if (state == st::escape || state == st::escape2 || state == st::attack) return false;
    goToBody(st::escape, Main::pickText("Oh my gosh!\n What have you done!", "死了"));
    return true;
  }
  const std::string horrified = Main::pickText("Oh my!\nThat's horrible!\nWho could have done this!", "死了");
  if (type == kind::nurse) {
    if (state == st::gotoAccident || state == st::gotoCapture) return false;
    goToBody(st::gotoAccident, horrified);
    return true;
  }
  // The range takes in every kind numbered between classTeacher and principal. A vuruzu joins in
  // only for a dead vuruzu.
  const bool teacherLike =
      (type >= kind::classTeacher && type <= kind::principal) || (type == kind::vuruzu && dead->type == kind::vuruzu);
  if (!teacherLike || state == st::gotoAccident || state == st::gotoCapture || state == st::attack) return false;
  // Someone has this body already. deadNo is left as it was, so this person can still take the
  // body on if targetedTeacher returns to -1.
  if (dead->targetedTeacher != -1) {
    say("It’s up to you", "交给你了");
    return false;
  }
  goToBody(st::gotoAccident, horrified);
  return true;
}
