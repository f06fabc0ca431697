// Blows of the player and of computer-driven strikers on people, goats, cars, windows and loose
// things, the rotor and thrown rocks, and the striking collider's growth while an attack is under way.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "game/danger/computer_blow.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/vocab/activities.h"
#include "game/vocab/vehicles.h"
#include "game/world/car.h"
#include "game/world/goat.h"
#include "tests/game/danger/melee_world.h"

namespace test {
namespace {

using MeleeHits = MeleeWorld;
using st = Character::st;

TEST_F(MeleeHits, ThePlayersKicksFollowTheTable) {
  // The damage is the figure before the victim's factors, which are applied where the expected
  // loss is worked out.
  struct Case {
    const char* state;
    bool iOS;
    int playCount;  // 7 or more opens the content gate on iOS (with enough unlocks)
    int victimKind;
    bool karate;
    float damage;
  };
  const Case cases[] = {
      {"Kick", false, 0, kind::student, false, 3},    {"Kick", false, 0, kind::student, true, 6},
      {"Kick", true, 0, kind::student, false, 0},     {"Kick", true, 0, kind::student, true, 0},
      {"Kick", true, 0, kind::zombified, false, 3},   {"Kick2", false, 0, kind::student, false, 100},
      {"Kick2", false, 0, kind::student, true, 150},  {"Kick2", true, 9, kind::student, false, 0},
      {"Kick2", true, 9, kind::zombified, true, 150},
  };
  Character& v = person(3);
  Character& p = player();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + (c.iOS ? " on iOS" : "") + (c.karate ? " karate" : "") + " on kind " +
                 std::to_string(c.victimKind));
    Main::iOS = c.iOS;
    main->env1.playCount = c.playCount;
    // The unlock count is the same for each row, so playCount alone decides whether the gate is
    // open.
    main->unLockCount = 2;
    p.clubNo = c.karate ? activity::karate : activity::none;
    v.type = c.victimKind;
    v.hp = 1000;
    ready(v);
    // The platform flag is off while the expected loss is worked out, then takes the row's value
    // again for the blow itself.
    Main::iOS = false;
    // A student's loss comes from lossFor, while a zombified victim simply takes 1.3 times the
    // damage: 3 becomes 3.9 and 150 becomes 195.
    const float expected = c.victimKind == kind::student ? lossFor(c.damage) : c.damage * 1.3f;
    Main::iOS = c.iOS;
    // A landed blow closes this window, so it must be opened again for each row.
    main->FirstAttack = true;
    plays(p, c.state);
    // The trigger is called directly, so the result does not depend on whether the foot physically
    // reaches the victim.
    footOf(p).onTriggerEnter(bodyOf(v));
    EXPECT_FALSE(main->FirstAttack);
    // Rows with no damage need this check: it tells a blow that landed for nothing from one that
    // was ignored.
    EXPECT_GT(v.timer3, 0) << "the blow was dealt";
    EXPECT_NEAR(1000 - v.hp, expected, 1e-3f);
  }
}

TEST_F(MeleeHits, ThePlayersSwingsFollowTheTable) {
  struct Case {
    const char* item;
    const char* state;
    float damage;
    // The kama sweep is the one row that leaves the attack window open after a hit.
    bool windowStaysOpen;
  };
  const Case cases[] = {
      {"Bat", "Swing", 80, false},  {"Bat", "Swing2", 80, false},      {"Bat", "HitterHitting", 80, false},
      {"Bat", "Swing3", 70, false}, {"TeddyBear", "Swing3", 3, false}, {"Bat", "kama", 80, true},
  };
  Character& v = person(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.state);
    engine::SceneObject& weapon = give(c.item);
    v.hp = 1000;
    ready(v);
    main->FirstAttack = true;
    plays(player(), c.state);
    weapon.getComponent<attack>()->onTriggerEnter(bodyOf(v));
    EXPECT_EQ(main->FirstAttack, c.windowStaysOpen);
    // The teddy bear's hurt takes no body-part factor.
    EXPECT_NEAR(1000 - v.hp, c.item == std::string("TeddyBear") ? 3 * 1.3f : c.damage * 1.3f, 1e-3f);
    // The hand is emptied so that the next row can be given its own weapon.
    player().ItemDrop();
  }
}

TEST_F(MeleeHits, AKamaSweepHitsEveryoneItMeets) {
  // The weapon is a bat although the variable says sickle: the sweep comes from the kama state
  // being played, not from the item.
  engine::SceneObject& sickle = give("Bat");
  main->FirstAttack = true;
  plays(player(), "kama");
  // The window is not opened again between the two victims, so the second is hurt only because the
  // first hit left it open.
  for (int n : {3, 4}) sickle.getComponent<attack>()->onTriggerEnter(bodyOf(person(n)));
  EXPECT_TRUE(main->FirstAttack);
  EXPECT_LT(person(3).hp, 1000);
  EXPECT_LT(person(4).hp, 1000);
}

TEST_F(MeleeHits, AKickOnAKarateClubMemberOrTheCarriedPersonHurtsNobody) {
  Character& v = person(3);
  // The club member's state alone protects him, yet the kick counts as used up and closes the
  // window.
  v.state = st::toKarateClub;
  main->FirstAttack = true;
  plays(player(), "Kick");
  footOf(player()).onTriggerEnter(bodyOf(v));
  EXPECT_FALSE(main->FirstAttack) << "the attack still ends";
  EXPECT_EQ(v.hp, 1000);

  Character& carried = person(4);
  // The carried person is matched by number and passed over entirely, so unlike the club member he
  // leaves the window open for another target.
  player().isDakko = carried.no;
  main->FirstAttack = true;
  footOf(player()).onTriggerEnter(bodyOf(carried));
  EXPECT_TRUE(main->FirstAttack);
  EXPECT_EQ(carried.hp, 1000);
}

TEST_F(MeleeHits, WithoutAnAttackPlayingATouchIsNoBlow) {
  // An open window is not enough: with no attack animation playing, the touch does no harm and
  // does not use the window up.
  main->FirstAttack = true;
  footOf(player()).onTriggerEnter(bodyOf(person(3)));
  EXPECT_TRUE(main->FirstAttack);
  EXPECT_EQ(person(3).hp, 1000);
  EXPECT_TRUE(main->inAttack);
}

TEST_F(MeleeHits, AComputerDrivenStrikerHurtsOnlyWhileItsWindowIsOpen) {
  Character& s = person(3);
  Character& v = person(4);
  const float expected = lossFor(10);
  plays(s, "Kick");
  footOf(s).onTriggerEnter(bodyOf(v));
  EXPECT_EQ(v.hp, 1000) << "window closed";
  // Each computer-driven person has its own firstAttack, separate from the FirstAttack in main
  // that governs the player. The kick was already playing above, so only this flag makes the
  // difference.
  s.firstAttack = true;
  // Touching its own body must not use up the window, or the striker would waste the blow before
  // reaching anyone.
  footOf(s).onTriggerEnter(bodyOf(s));
  EXPECT_TRUE(s.firstAttack) << "its own body";
  footOf(s).onTriggerEnter(bodyOf(v));
  EXPECT_NEAR(1000 - v.hp, expected, 1e-3f);
  EXPECT_FALSE(s.firstAttack);
}

TEST_F(MeleeHits, AComputerDrivenStrikerSwingsItsWeaponNotItsFoot) {
  Character& s = person(3);
  Character& v = person(4);
  auto bat = engine::Templates::create("Bat");
  bat->setName("Bat");
  s.itemEquipRightHand(bat.get());
  s.holdItem = bat;
  world->step();
  const float expected = lossFor(50);
  s.firstAttack = true;
  plays(s, "Swing3");
  // With a bat in hand the foot does nothing and leaves the window open, so the bat can still land
  // the one blow.
  footOf(s).onTriggerEnter(bodyOf(v));
  EXPECT_EQ(v.hp, 1000);
  bat->getComponent<attack>()->onTriggerEnter(bodyOf(v));
  EXPECT_NEAR(1000 - v.hp, expected, 1e-3f);
  EXPECT_FALSE(s.firstAttack);
}

TEST_F(MeleeHits, KicksHurtTheGoatAndTheCars) {
  auto goatObject = world->scene.create("goat");
  goatObject->addComponent<engine::BoxCollider>();
  Goat* goat = goatObject->addComponent<Goat>();
  auto carObject = world->scene.create("Car2", world->find("/CarAI"));  // where the traffic's cars hang
  carObject->addComponent<engine::BoxCollider>();
  Car* car = carObject->addComponent<Car>();
  attack& foot = footOf(player());

  main->FirstAttack = true;
  foot.onTriggerEnter(*goatObject->getComponent<engine::BoxCollider>());
  // An open window does not hurt the goat unless a kick is playing, and it stays open for a later
  // touch.
  EXPECT_EQ(goat->hp, 30) << "no kick playing";
  EXPECT_TRUE(main->FirstAttack);
  plays(player(), "Kick");
  foot.onTriggerEnter(*goatObject->getComponent<engine::BoxCollider>());
  EXPECT_EQ(goat->hp, 25);
  EXPECT_FALSE(main->FirstAttack);
  plays(player(), "Kick2");
  // The window was closed by the kick before and is not opened again, yet the goat loses 10 more.
  // For the goat it is the kick animation that counts.
  foot.onTriggerEnter(*goatObject->getComponent<engine::BoxCollider>());
  EXPECT_EQ(goat->hp, 15);

  main->FirstAttack = true;
  plays(player(), "Kick");
  foot.onTriggerEnter(*carObject->getComponent<engine::BoxCollider>());
  EXPECT_EQ(car->hp, 15);
  EXPECT_FALSE(main->FirstAttack);
  plays(player(), "Kick2");
  foot.onTriggerEnter(*carObject->getComponent<engine::BoxCollider>());
  // The heavy kick takes 20 from the remaining 15, so a car's hp may go below zero and is not held
  // at 0.
  EXPECT_EQ(car->hp, -5);
}

TEST_F(MeleeHits, AKickBreaksAWindow) {
  for (const auto& [name, shards] : {std::pair{"win3", 6}, std::pair{"bigWin", 20}}) {
    SCOPED_TRACE(name);
    auto pane = world->scene.create(name);
    pane->addComponent<engine::BoxCollider>();
    attack& foot = footOf(player());
    main->FirstAttack = true;
    // The previous pass left Kick2 playing, so the player is put back to idle before the touch
    // that must do nothing.
    plays(player(), "idle");
    foot.onTriggerEnter(*pane->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(pane->activeSelf()) << "no kick playing";
    plays(player(), "Kick2");
    // Shards from the pane before may still lie in the scene, so only the increase is counted.
    const int before = countNamed("GlassBreak");
    foot.onTriggerEnter(*pane->getComponent<engine::BoxCollider>());
    EXPECT_FALSE(pane->activeSelf());
    EXPECT_FALSE(main->FirstAttack);
    EXPECT_TRUE(player().nowSwing);
    // This allows one frame for each shard and one over: 7 frames for win3, 21 for bigWin.
    world->step(shards + 1);
    EXPECT_EQ(countNamed("GlassBreak") - before, shards);
  }
}

TEST_F(MeleeHits, KickingALooseBombArmsAndPushesIt) {
  for (const char* name : {"TimeBomb", "BigMine"}) {
    SCOPED_TRACE(name);
    auto bomb = engine::Templates::create(name, player().transform().position() + engine::Vec3(0, 0.2f, 1));
    bomb->setName(name);
    world->step();
    plays(player(), "Kick");
    footOf(player()).onTriggerEnter(*bomb->getComponent<engine::BoxCollider>());
    auto* tb = bomb->getComponent<TimeBomb>();
    auto* mine = bomb->getComponent<Mime>();
    // Unlike the goat, a loose bomb needs both the kick and an open window. Each object has just
    // one of the two components, so the other pointer is null and must not be read.
    EXPECT_FALSE(tb ? tb->trigger : mine->trigger) << "no attack under way: nothing";

    main->FirstAttack = true;
    footOf(player()).onTriggerEnter(*bomb->getComponent<engine::BoxCollider>());
    EXPECT_FALSE(main->FirstAttack);
    EXPECT_TRUE(tb ? tb->trigger : mine->trigger);
    // Read before another frame runs, so the upward speed is what the kick itself gave.
    EXPECT_GT(bomb->getComponent<engine::RigidBody>()->velocity().y, 0);
  }
}

TEST_F(MeleeHits, TheRotorCutsOnlyWhileThePlayerFlies) {
  attack* rotor = world->find("/Mobiles/Heli/rotor")->getComponent<attack>();
  ASSERT_NE(rotor, nullptr);
  Character& v = person(3);
  rotor->onTriggerEnter(bodyOf(v));
  EXPECT_EQ(v.hp, 1000);
  player().isMobile = true;
  // Being aboard and the kind of vehicle are both set before the rotor is expected to cut. No
  // attack window or animation is needed.
  player().mobileNo = vehicle::helicopter;
  const float expected = lossFor(50);
  rotor->onTriggerEnter(bodyOf(v));
  EXPECT_NEAR(1000 - v.hp, expected, 1e-3f);
}

TEST_F(MeleeHits, AFootStrikesOnlyInAKickOrWhileAnAttackWindowIsOpen) {
  auto reach = [](Character& c) {
    return engine::findDeepByName(&c.object(), "RightFoot")->getComponent<engine::CapsuleCollider>();
  };
  // The collider is switched during a frame, so a step has to follow each change before its state
  // is read.
  world->step();
  EXPECT_FALSE(reach(person(3))->enabled());
  EXPECT_FALSE(reach(player())->enabled());
  // The student gets only an open window and the player only a kick, so each condition is tried by
  // itself.
  person(3).firstAttack = true;
  plays(player(), "Kick2");
  world->step();
  EXPECT_TRUE(reach(person(3))->enabled());
  EXPECT_TRUE(reach(player())->enabled());
  person(3).firstAttack = false;
  plays(player(), "idle");
  // Now the player has the window without a kick, the other way for his foot to be live, while the
  // student has neither.
  main->FirstAttack = true;
  world->step();
  EXPECT_FALSE(reach(person(3))->enabled());
  EXPECT_TRUE(reach(player())->enabled());
}

TEST_F(MeleeHits, TheCollidersGrowWhileTheAttackIsUnderWayAndEndIt) {
  engine::CapsuleCollider* reach =
      engine::findDeepByName(&player().object(), "RightFoot")->getComponent<engine::CapsuleCollider>();
  const float rest = reach->radius();
  main->FirstAttack = true;
  // At 30 frames a second, the radius has doubled after 39 frames. It is still doubled at frame
  // 111, and by frame 114 the attack has ended by itself and the radius is back at rest.
  world->step(39);  // 1.3 s
  EXPECT_NEAR(reach->radius(), 2 * rest, 0.02f * rest);
  world->step(72);  // 3.7 s
  EXPECT_TRUE(main->FirstAttack);
  EXPECT_NEAR(reach->radius(), 2 * rest, 0.02f * rest);
  world->step(3);  // 3.8 s
  EXPECT_FALSE(main->FirstAttack);
  EXPECT_FLOAT_EQ(reach->radius(), rest);

  // A blow that lands brings them back at once.
  main->FirstAttack = true;
  // Twenty frames, about 0.7 s, fall within the growth, so the blow has to undo a collider that is
  // still getting larger.
  world->step(20);
  plays(player(), "Kick");
  footOf(player()).onTriggerEnter(bodyOf(person(3)));
  world->step();
  EXPECT_FLOAT_EQ(reach->radius(), rest);
}

TEST_F(MeleeHits, ARockHurtsOnlyWhenThrownFasterThan4MetresASecond) {
  // The rock starts 40 away and 2 up, clear of the people, so the calls below are what strike
  // them.
  auto rock = engine::Templates::create("Rock", ground + engine::Vec3(40, 2, 0));
  rock->setName("Rock");
  world->step();
  attack* strike = rock->getComponent<attack>();
  auto* body = rock->getComponent<engine::RigidBody>();
  Character& v = person(3);
  v.type = kind::zombified;
  // Exactly 4 is still harmless and 4.1 is not, so the limit itself does not count as fast enough.
  body->setVelocity(engine::Vec3(0, 0, 4));
  strike->onTriggerEnter(bodyOf(v));
  EXPECT_EQ(v.hp, 1000);
  body->setVelocity(engine::Vec3(0, 0, 4.1f));
  // The player is touched first at the harmful speed, and the same rock must still hurt the next
  // person it meets.
  strike->onTriggerEnter(bodyOf(player()));
  EXPECT_EQ(player().hp, 1000) << "never the player";
  strike->onTriggerEnter(bodyOf(v));
  EXPECT_LT(v.hp, 1000);
}

TEST_F(MeleeHits, AThrownRockStrikesThePersonItFliesInto) {
  Character& v = person(3);
  const engine::Vec3 at = v.transform().position();
  auto rock = engine::Templates::create("Rock", at + engine::Vec3(0, 1, -2));
  rock->setName("Rock");
  auto* body = rock->getComponent<engine::RigidBody>();
  body->setUseGravity(false);
  // Here physics makes the contact. The rock starts 2 behind the person and covers 3.2 in 12
  // frames (8 * 0.4 s), and with gravity off it keeps its height of 1 on the way.
  body->setVelocity(engine::Vec3(0, 0, 8));
  world->step(12);
  EXPECT_LT(v.hp, 1000);
}

}  // namespace
}  // namespace test
