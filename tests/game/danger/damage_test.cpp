/*
 * Hurts and kills people through the four damage operations and checks what follows from a hit. A
 * hit is first tested against the victim's cool-down, then scaled by body part, and then sets off
 * the reaction: text, cry, opinion, flight or chase, and on death money, kill counts and missions.
 * Most tests strike person 3 through one helper and read the result without stepping, since these
 * effects are immediate; the delayed ones are given frames to run. The alarm, blood and language
 * switches are shared statics, so tests set them after a fresh world has been made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "game/director/save_data.h"
#include "game/vocab/activities.h"
#include "tests/game/danger/damage_world.h"
#include "tests/support/shared_state.h"

namespace test {
namespace {

using st = Character::st;
using Texts = std::vector<std::string>;

const engine::Vec3 kPush(0, 0, 1);

class Damage : public DamageWorld {
 protected:
  // Looked up on each call, so that after freshWorld it gives the person of the new world; a
  // reference taken earlier must be fetched again.
  Character& victim() { return person(3); }
  void hit(int attacker, const std::string& part, float damage) {
    victim().getDamage2(attacker, part, object(3).transform().position(), kPush, 10, damage);
  }
  std::string message() { return player().gameMessage ? player().gameMessage->text() : "<no message line>"; }
};

TEST_F(Damage, AHeadHitOnAStudentHurtsOnceAndStartsItsFlight) {
  Character& v = victim();
  hit(people::player, "Head", 6.5f);
  EXPECT_FLOAT_EQ(v.hp, 100 - 16.9f);  // 6.5 × 1.3 × 2
  EXPECT_EQ(floatingTexts(), Texts{"-16.9hp"});
  EXPECT_EQ(balloon(3), "痛");
  EXPECT_FLOAT_EQ(v.emotion, -30);
  // A quarter of the health lost is taken off the opinion of the attacker: 16.9 × 0.25 = 4.225.
  EXPECT_FLOAT_EQ(v.reputation[people::player], -16.9f * 0.25f);
  EXPECT_TRUE(player().nowMurder);
  EXPECT_EQ(v.state, st::escape);
  EXPECT_EQ(v.murderNo, people::player);

  // Within the cool-down nothing at all happens, not even blood.
  const int sprays = countNamed("Eff_Blood_1(Clone)");
  // Only the text timer is cleared. timer3 still runs, so it is the hit's own cool-down that
  // refuses the second blow.
  v.pointTimer = 0;
  hit(people::player, "Head", 10);
  EXPECT_FLOAT_EQ(v.hp, 100 - 16.9f);
  EXPECT_EQ(floatingTexts().size(), 1u);
  EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), sprays);

  // Both timers are cleared, so the next hit lands and shows its text: 10 × 1.3 × 2 = 26, written
  // without decimals.
  ready(v);
  hit(people::player, "Neck", 10);
  EXPECT_EQ(floatingTexts().back(), "-26hp");
}

// A blow is multiplied by 1.3, then by 2 for head and neck, by 1.5 for the trunk and by 1
// elsewhere: 10 becomes 26, 19.5 or 13.
TEST_F(Damage, TheBodyPartDecidesTheDamage) {
  struct Case {
    const char* part;
    float taken;
  } cases[] = {{"Head", 26}, {"Neck", 26}, {"Spine1", 19.5f}, {"HipMaster", 19.5f}, {"LeftHand", 13}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.part);
    Character& v = victim();
    // The same victim serves for every row, so health and cool-down are put back before each hit.
    v.hp = 100;
    ready(v);
    hit(people::player, k.part, 10);
    EXPECT_FLOAT_EQ(v.hp, 100 - k.taken);
  }
}

// The reaction depends on who is hit and by whom. An attacker number that belongs to nobody (-1 or
// 90) leaves only stepping aside, with no culprit kept. The council president's club outweighs her
// sex: as a plain girl she would report instead of chase.
TEST_F(Damage, AWoundedHumanChasesFleesOrStepsAside) {
  struct Case {
    const char* what;
    int kind, sex, clubNo, attacker;
    int state, murderNo;
  } cases[] = {
      {"boy chases the player", kind::student, 1, activity::none, people::player, st::gotoCapture, people::player},
      {"girl reports the player", kind::student, 0, activity::none, people::player, st::escape, people::player},
      {"girl hit by a car", kind::student, 0, activity::none, -1, st::escape2, -1},
      {"council president chases", kind::student, 0, activity::councilPresident, people::player, st::gotoCapture,
       people::player},
      {"teacher chases", kind::classTeacher, 0, activity::none, people::player, st::gotoCapture, people::player},
      {"delinquent chases", kind::badGirl, 0, activity::none, people::player, st::gotoCapture, people::player},
      {"crowd steps aside", kind::crowd, 0, activity::none, people::player, st::escape2, -1},
      {"shop assistant steps aside", kind::naoko, 0, activity::none, people::player, st::escape2, -1},
      {"Divaz reports", kind::divaz, 1, activity::none, people::player, st::escape, people::player},
      {"a number of nobody is no attacker", kind::student, 0, activity::none, 90, st::escape2, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    Character& v = victim();
    v.type = k.kind, v.sex = k.sex, v.clubNo = k.clubNo;
    // A hand hit of 1 costs 1.3 health, so the victim lives to react.
    hit(k.attacker, "LeftHand", 1);
    EXPECT_EQ(v.state, k.state);
    EXPECT_EQ(v.murderNo, k.murderNo);
  }
}

TEST_F(Damage, AWoundedOfficerCallsTheOtherPolice) {
  freshWorld();
  Main::English = true;
  Character& officer = victim();
  Character& other = person(4);
  officer.type = other.type = kind::vuruzu;
  // A reason other than 0 is set beforehand, so that the check below proves the call for help
  // resets it.
  other.captureReason = 3;
  hit(people::player, "LeftHand", 1);
  EXPECT_EQ(officer.state, st::gotoCapture);
  EXPECT_EQ(officer.murderNo, people::player);
  EXPECT_EQ(balloon(3), "Send reinforcements");
  EXPECT_EQ(message(), "Vuruzu(#3):Send reinforcements");
  EXPECT_EQ(other.state, st::gotoCapture);
  EXPECT_EQ(other.murderNo, people::player);
  EXPECT_EQ(other.goalNo, people::player);
  EXPECT_EQ(other.reportNo, 3);
  EXPECT_EQ(other.captureReason, 0);
  EXPECT_EQ(balloon(4), "roger");

  // Hit by a car, an officer calls nobody.
  freshWorld();
  victim().type = person(4).type = kind::vuruzu;
  hit(-1, "LeftHand", 1);
  // Without a culprit there is nobody to send the others after, so the second officer stays in
  // free time and the message line stays empty.
  EXPECT_EQ(victim().murderNo, -1);
  EXPECT_EQ(person(4).state, st::freetime);
  EXPECT_EQ(message(), "");
}

TEST_F(Damage, AFallIsNobodysDeed) {
  // A boy who falls chases nobody and nobody is reported; the fall still hurts.
  Character& v = victim();
  v.type = kind::student, v.sex = 1;
  // The victim's own number as attacker stands for a fall. A boy is used because he would chase
  // any other attacker; here he would end up chasing himself. The loss is 8 × 1.3 × 1.5 = 15.6.
  hit(3, "Spine", 8);
  EXPECT_FLOAT_EQ(v.hp, 100 - 8 * 1.3f * 1.5f);
  EXPECT_EQ(v.murderNo, -1);
  EXPECT_NE(v.state, st::gotoCapture);

  // A falling player marks no crime of his own.
  Character& p = player();
  p.getDamage2(people::player, "Spine", object(2).transform().position(), engine::vec3::up, 13, 8);
  EXPECT_LT(p.hp, 100);
  EXPECT_FALSE(p.nowMurder);
}

TEST_F(Damage, SchoolPeopleTakeNoDamageBehindTheContentGateButStillReact) {
  Main::iOS = true;  // and too few plays: the gate is shut
  ASSERT_FALSE(main->caniOS());
  Character& v = victim();
  // Without the gate this would be 50 × 1.3 × 2 = 130 and kill, so full health cannot be a matter
  // of a weak blow.
  hit(people::player, "Head", 50);
  EXPECT_FLOAT_EQ(v.hp, 100);
  EXPECT_TRUE(floatingTexts().empty());
  EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), 0);
  EXPECT_FLOAT_EQ(v.emotion, -30);
  EXPECT_EQ(balloon(3), "痛");
  EXPECT_EQ(v.state, st::escape);
  // The cool-down starts even though no health was lost, so reactions are held back like those of
  // a real hit.
  EXPECT_FLOAT_EQ(v.timer3, 0.4f);
}

TEST_F(Damage, BloodShowsOnlyWhenSwitchedOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    freshWorld();
    // Set after freshWorld, because making the world turns blood on.
    Main::BloodOk = on;
    hit(people::player, "Head", 1);
    EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), on ? 1 : 0);
  }
}

TEST_F(Damage, AKillPaysTheKillerAndCountsTheKill) {
  struct Case {
    const char* what;
    int kind, attacker;
    bool zombieAlarm;
    int humanKills, teacherKills;
  } cases[] = {
      {"the player kills a student", kind::student, people::player, false, 1, 0},
      {"during the zombie alarm", kind::student, people::player, true, 0, 0},
      {"the player kills a teacher", kind::classTeacher, people::player, false, 1, 1},
      {"a classmate kills a student", kind::student, 4, false, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    Main::isZombie = k.zombieAlarm;
    Character& v = victim();
    v.type = k.kind;
    Character& killer = person(k.attacker);
    // 200 × 1.3 = 260 exceeds the 100 health, yet health stops at 0. The kill text replaces the
    // loss, so no "-260hp" appears.
    hit(k.attacker, "LeftHand", 200);
    EXPECT_EQ(v.hp, 0);
    EXPECT_TRUE(v.isDead);
    EXPECT_EQ(floatingTexts(), Texts{"击杀"});
    EXPECT_GE(v.money, 900);
    EXPECT_LE(v.money, 950);
    // The victim loses 50 to 100 of its 1000. One left with 930 has lost 70, so the killer must
    // have gained 69 or 70.
    EXPECT_GE(killer.money - 1000, 1000 - v.money - 1);  // the victim's loss, cut to whole money
    EXPECT_LE(killer.money - 1000, 1000 - v.money);
    EXPECT_FLOAT_EQ(killer.emotion, 10);
    // The count takes in the player's kills outside the alarm; a teacher adds to both counts.
    EXPECT_EQ(Main::humanKillerCount, k.humanKills);
    EXPECT_EQ(main->teacherKillCount, k.teacherKills);
    EXPECT_FALSE(Main::isGameOver);
  }
}

TEST_F(Damage, AKilledPlayerEndsTheGame) {
  Character& p = player();
  p.getDamage2(4, "LeftHand", object(2).transform().position(), kPush, 10, 200);
  EXPECT_TRUE(p.isDead);
  EXPECT_TRUE(Main::isGameOver);
}

// The total including this kill decides: 1, 10, 100 and 200 complete missions 6, 7, 8 and 9, and
// reaching a higher mark completes the lower ones too. Mission 10 stays open, as it is for a
// classmate's kill.
TEST_F(Damage, ThePlayersZombieKillsCompleteTheirMissions) {
  struct Case {
    int killedBefore;
    std::vector<int> achieved;
  } cases[] = {
      {0, {6}},
      {9, {6, 7}},
      {99, {6, 7, 8}},
      {199, {6, 7, 8, 9}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.killedBefore);
    freshWorld();
    main->env1.zombieKillerCount = k.killedBefore;
    Character& z = victim();
    z.type = kind::zombified;
    hit(people::player, "Head", 200);
    EXPECT_TRUE(z.isDead);
    EXPECT_EQ(main->env1.zombieKillerCount, k.killedBefore + 1);
    // Reopens the stores, so that the count below comes from what was saved and not from memory.
    restartStores();
    EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).zombieKillerCount, k.killedBefore + 1);
    EXPECT_EQ(player().zombieKillCount, 1);
    for (int m = 6; m <= 10; ++m) {
      const bool expected = std::find(k.achieved.begin(), k.achieved.end(), m) != k.achieved.end();
      EXPECT_EQ(achieved(m), expected) << "mission " << m;
    }
    // The zombie keeps its money; the player gets 30 % of a fifth to two fifths of it.
    EXPECT_EQ(z.money, 1000);
    EXPECT_GE(player().money, 1000 + 60);
    EXPECT_LE(player().money, 1000 + 120);
  }
}

// The mirror of the player's missions: mission 10 needs a killer other than the player, and both
// the blow and the shot must credit it.
TEST_F(Damage, AClassmatesZombieKillCompletesItsMission) {
  struct Case {
    const char* what;
    int attacker;
    bool shot;
    bool achieved;
  } cases[] = {
      {"a classmate's blow", 4, false, true},
      {"a classmate's shot", 4, true, true},
      {"the player's blow", people::player, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    Character& z = victim();
    z.type = kind::zombified;
    const engine::Vec3 at = object(3).transform().position();
    if (k.shot) z.getDamage3(k.attacker, "Spine", at, kPush, 30, 200);
    else
      z.getDamage2(k.attacker, "Spine", at, kPush, 10, 200);
    EXPECT_TRUE(z.isDead);
    EXPECT_EQ(achieved(10), k.achieved);
  }
}

// The head doubles nothing on a zombie: 10 × 1.3 = 13. The praise comes before the loss in the
// list because the texts are read in the order they were made. The opinion rises from 0 by 13 /
// 60, about 0.22.
TEST_F(Damage, AZombieTakesTheBodyFactorAnywhereAndCrawls) {
  Character& z = victim();
  z.type = kind::zombified;
  hit(people::player, "Head", 10);
  EXPECT_FLOAT_EQ(z.hp, 100 - 13);
  EXPECT_TRUE(z.isCrouch);
  // Everyone thinks better of the player, who fights zombies.
  EXPECT_EQ(floatingTexts(), (Texts{"+1评价", "-13hp"}));
  EXPECT_FLOAT_EQ(person(0).reputation[people::player], 13.0f / 60);
  EXPECT_TRUE(Main::isZombie);  // fighting zombies raises the alarm
  EXPECT_FALSE(player().nowMurder);
}

TEST_F(Damage, TheOldMansHeadComesOff) {
  freshWorld();
  // Alive: he dies at once, whatever his health, and his head falls from 2 m above him.
  Character& z = victim();
  z.type = kind::zombieMan;
  // The blow takes 1 × 1.3 × 2 = 2.6 at most, so with this much health his death can only come
  // from losing the head.
  z.hp = 10000;
  const float standing = object(3).transform().position().y;  // the falling body moves once it is a ragdoll
  hit(people::player, "Head", 1);
  EXPECT_FALSE(z.existHead);
  EXPECT_TRUE(z.isDead);
  auto head = world->find("ZomOyaji_head");
  ASSERT_TRUE(head);
  EXPECT_NEAR(head->transform().position().y, standing + 2, 1e-3f);

  // Dead: the body takes the headless model.
  freshWorld();
  Character& body = victim();
  body.type = kind::zombieMan;
  body.isDead = true;
  hit(people::player, "Neck", 1);
  EXPECT_FALSE(body.existHead);
  // The headless model is checked half a second later, to give the exchange time to run.
  world->step(15);
  ASSERT_TRUE(body.mecanim);
  EXPECT_EQ(body.mecanim->name(), "ZomOyaji_nohead");
  EXPECT_TRUE(world->find("ZomOyaji_head"));
}

TEST_F(Damage, AKilledZombieWithAGoalPersonGetsThatPersonsThanks) {
  Character& z = victim();
  z.type = kind::zombified;
  z.goalNo = 4;
  hit(people::player, "Spine", 200);
  // The thanks come about a second after the kill: nothing yet at 20 frames (0.67 s), there at 35
  // (1.17 s).
  world->step(20);
  EXPECT_EQ(balloon(4), "");
  world->step(15);
  EXPECT_EQ(balloon(4), "谢谢");
  EXPECT_TRUE(person(4).wait);
  engine::Vec3 toPlayer = object(people::player).transform().position() - object(4).transform().position();
  // The height is dropped, so that only the turn about the upright axis is compared; the angle may
  // be off by 3 degrees.
  toPlayer.y = 0;
  EXPECT_LT(engine::angle(toPlayer, object(4).transform().forward()), 3) << "it turns to the player";
}

// Each operation starts timer3 with its own length, and a second hit while it runs costs no
// health. The attacker is -1, so no culprit or opinion plays a part.
TEST_F(Damage, EachOperationHasItsCoolDown) {
  struct Case {
    const char* what;
    void (*hurt)(Character&, engine::Vec3);
    float coolDown;
  } cases[] = {
      {"blow", [](Character& c, engine::Vec3 at) { c.getDamage2(-1, "LeftHand", at, kPush, 1, 1); }, 0.4f},
      {"far shot", [](Character& c, engine::Vec3 at) { c.getDamage2b(-1, "LeftHand", at, kPush, 1, 1); }, 0.4f},
      {"shot", [](Character& c, engine::Vec3 at) { c.getDamage3(-1, "LeftHand", at, kPush, 1, 1); }, 0.5f},
      {"blast", [](Character& c, engine::Vec3 at) { c.getDamage(-1, "LeftHand", at, kPush, 1, 1); }, 0.2f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character& v = victim();
    v.hp = 100;
    v.timer3 = 0;
    k.hurt(v, object(3).transform().position());
    EXPECT_FLOAT_EQ(v.timer3, k.coolDown);
    const float hp = v.hp;
    k.hurt(v, object(3).transform().position());
    EXPECT_FLOAT_EQ(v.hp, hp);
    v.isExit = true;  // one who has left is never hurt
    // The cool-down is cleared again, so that isExit alone can refuse this hit. It is reset below
    // because the next row uses the same victim.
    v.timer3 = 0;
    k.hurt(v, object(3).transform().position());
    EXPECT_FLOAT_EQ(v.hp, hp);
    v.isExit = false;
  }
}

// The far shot scales by body part like a blow, 10 × 1.3 × 2 = 26, but leaves out blame: no crime
// flag, no worse opinion and no chase, which a boy would start after a blow.
TEST_F(Damage, AFarShotOfThePlayerMarksNoCrime) {
  Character& v = victim();
  v.type = kind::student, v.sex = 1;
  v.getDamage2b(people::player, "Head", object(3).transform().position(), kPush, 10, 10);
  EXPECT_FLOAT_EQ(v.hp, 100 - 26);
  EXPECT_FALSE(player().nowMurder);
  EXPECT_EQ(v.state, st::escape2);  // even a boy only gets out of the way
  EXPECT_FLOAT_EQ(v.reputation[people::player], 0);
}

TEST_F(Damage, AShotOfAComputerDrivenShooter) {
  freshWorld();
  // A girl reports the shooter and thinks worse of it.
  Character& v = victim();
  const engine::Vec3 at = object(3).transform().position();
  v.getDamage3(4, "Spine", at, kPush, 30, 20);
  EXPECT_FLOAT_EQ(v.hp, 100 - 20 * 1.3f * 1.5f);
  EXPECT_EQ(v.state, st::escape);
  EXPECT_EQ(v.murderNo, 4);
  // 20 × 1.3 × 1.5 = 39 health lost, a quarter of which is 9.75.
  EXPECT_FLOAT_EQ(v.reputation[4], -39 * 0.25f);

  // Killed, she leaves a tenth of her money to the shooter.
  ready(v);
  v.getDamage3(4, "Spine", at, kPush, 30, 200);
  EXPECT_TRUE(v.isDead);
  // A fatal shot moves a fixed tenth, 100 of 1000, and the shooter gets it in full; a fatal blow
  // draws its share at random.
  EXPECT_EQ(v.money, 900);
  EXPECT_EQ(person(4).money, 1100);

  // An officer shot by the scene gunman, who is nobody, calls the others all the same but keeps their
  // capture reasons.
  freshWorld();
  victim().type = person(4).type = kind::vuruzu;
  person(4).captureReason = 3;
  // The opinion lists hold 70 entries, so 90 must not be used as an index into them or taken for a
  // person. The call for help still goes out, but unlike after the player's blow the reason 3
  // survives.
  victim().getDamage3(90, "LeftHand", object(3).transform().position(), kPush, 30, 20);
  EXPECT_EQ(victim().murderNo, -1);
  EXPECT_EQ(person(4).reportNo, 3);
  EXPECT_EQ(person(4).captureReason, 3);
}

TEST_F(Damage, ABlastHurtsWithoutTextAndKillsTeachers) {
  Character& v = victim();
  v.type = kind::classTeacher;
  const engine::Vec3 at = object(3).transform().position();
  v.getDamage(people::player, "Spine", at, kPush, 30, 40);
  // A blast takes its damage as given, without the 1.3 or the body factor: 100 - 40 = 60. The
  // second one takes exactly the rest, so reaching 0 is enough to die.
  EXPECT_FLOAT_EQ(v.hp, 60);
  EXPECT_EQ(balloon(3), "痛");
  ready(v);
  v.getDamage(people::player, "Spine", at, kPush, 30, 60);
  EXPECT_TRUE(v.isDead);
  EXPECT_EQ(main->teacherKillCount, 1);
  EXPECT_TRUE(floatingTexts().empty());
  // Unlike a blow, a fatal blast counts the teacher but not the human kill.
  EXPECT_EQ(Main::humanKillerCount, 0);
  // A dead body is refused.
  ready(v);
  v.getDamage(people::player, "Spine", at, kPush, 30, 60);
  // ready set the timer to 0, and a hit that was let in would have started it again.
  EXPECT_FLOAT_EQ(v.timer3, 0);
}

// Each death cry plays exactly one clip. The log of plays is cleared first, so that the single
// entry is this cry; a woman's may be either of two.
TEST_F(Damage, TheCryFitsThePerson) {
  struct Case {
    const char* what;
    int kind, sex;
    std::vector<std::string> cries;
  } cases[] = {
      {"zombie", kind::zombieGirl, 0, {"growl"}},
      {"man", kind::student, 1, {"yell"}},
      {"woman", kind::student, 0, {"scream", "shriek"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character& v = victim();
    v.type = k.kind, v.sex = k.sex;
    engine::Audio::clearPlays();
    v.killedVoice(3);
    ASSERT_EQ(engine::Audio::plays().size(), 1u);
    const std::string& cry = engine::Audio::plays()[0].clip;
    EXPECT_NE(std::find(k.cries.begin(), k.cries.end(), cry), k.cries.end()) << cry;
  }
}

TEST_F(Damage, BloodAtABodyPartAndAPoolOnTheGround) {
  Character& v = victim();
  ASSERT_TRUE(v.playerHead);
  v.splash("Head");
  ASSERT_EQ(countNamed("Eff_Blood_1(Clone)"), 1);
  // Finds the one spray, to check that it sits within a millimetre of the bone named in the call.
  const engine::SceneObject* spray = nullptr;
  for (const auto& o : world->scene.objects())
    if (o->name() == "Eff_Blood_1(Clone)") spray = o.get();
  const engine::SceneObject* head = Character::FindDeep(&object(3), "Head");
  EXPECT_NEAR(glm::length(spray->transform().position() - head->transform().position()), 0, 1e-3f);
  v.SplashBlood(v.playerHipmaster.get());
  EXPECT_EQ(countNamed("Blood(Clone)"), 1);
  // 100 frames are about 3.3 s.
  world->step(100);  // the spray goes after 3 s; the pool stays
  EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), 0);
  EXPECT_EQ(countNamed("Blood(Clone)"), 1);

  Main::BloodOk = false;
  v.splash("Head");
  v.SplashBlood(v.playerHipmaster.get());
  EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), 0);
  // The one pool is the earlier one: with blood off, existing pools stay and no new one is added.
  EXPECT_EQ(countNamed("Blood(Clone)"), 1);
}

}  // namespace
}  // namespace test
