// The everyday exits: off the bus, the tram and the Ferris wheel, letting go of a hand, the player's
// own panel on L, the two door points between the home and the school, and the zombie spawn point.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main2.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/joypad.h"
#include "game/schedule/states.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// Sets the player on a ride, at a door point or hand in hand with someone, runs a single action
// line and checks where the player ends up and which prompt was written. exits and pressL call
// rideExitLine, goesHome calls goHomeLine, and both go through me() so that no frame runs between
// the set-up and the call. The returned bool tells whether the line ended the frame; false means
// that later lines may still act. Prompts need no click, while actions need A or L.
class RideExits : public PlayerWorld {
 protected:
  // The player's person without a frame stepped: a frame would see the ride under the player.
  // The camera follows the player: its sounds are heard.
  Character& me() {
    Character& p = *Main::personAt(people::player);
    p.distCamera = 0;
    return p;
  }
  // Each call gets a fresh ActionFrame, so a prompt call and the A call after it share nothing but
  // the state of the player and the world.
  bool exits(bool a = false) {
    ActionFrame f;
    if (!a) return me().rideExitLine(f);
    return withClicks(*main, {&Main::_joypadA}, [&] { return me().rideExitLine(f); });
  }
  // The way home is a line of its own; the way to school belongs to rideExitLine and is tested
  // through exits.
  bool goesHome(bool a = false) {
    ActionFrame f;
    if (!a) return me().goHomeLine(f);
    return withClicks(*main, {&Main::_joypadA}, [&] { return me().goHomeLine(f); });
  }
  bool pressL() {
    ActionFrame f;
    return withClicks(*main, {&Main::_joypadL}, [&] { return me().rideExitLine(f); });
  }
  static Vec3 at(const engine::Ref<engine::SceneObject>& o) { return o->transform().position(); }
  // On the ride of that name, as a child of `deck`.
  void ride(Character& p, const std::string& name, engine::SceneObject& deck) {
    // The parent comes first, so that the local position below is measured from the deck.
    p.transform().setParent(&deck.transform(), false);
    p.transform().setLocalPosition(Vec3(0.3f, 0.2f, 0));
    // isBus is set for every kind of ride, the wheel and the dolphin too; busName tells them
    // apart.
    p.isBus = true;
    p.busName = name;
  }
};

TEST_F(RideExits, GettingOffTheBusOrTheTramSetsThePlayerDownBesideIt) {
  Character& p = playerInTheOpen();
  for (const char* name : {"bus", "Tram"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* vehicle = std::string(name) == "bus" ? main->bus.get() : main->tram.get();
    ASSERT_TRUE(vehicle);
    ride(p, name, *vehicle);
    EXPECT_TRUE(exits());
    EXPECT_EQ(p.preAction2, std::string("(A)下车 ") + name);
    EXPECT_TRUE(p.isBus) << "the prompt alone gets nobody off";
    // Emptied just before the click, so the sound found below belongs to this exit and not to an
    // earlier pass.
    engine::Audio::clearPlays();
    EXPECT_TRUE(exits(true));
    EXPECT_FALSE(p.isBus);
    EXPECT_EQ(p.transform().parent(), nullptr);
    // Two units along the vehicle's right from its origin, whatever place the player had on the
    // deck.
    EXPECT_NEAR(engine::distance(p.transform().position(), at(vehicle) + vehicle->transform().right() * 2.f), 0, 1e-3f);
    EXPECT_TRUE(played(main->se22));
  }
}

TEST_F(RideExits, TheBussFollowersGetOffWithThePlayerButNotTheTrams) {
  Character& p = playerInTheOpen();
  Character* friend_ = spawn(kind::student);
  step();
  // The tram comes first because it leaves the friend aboard; the bus pass then shows that the
  // same friend does get off.
  for (const char* name : {"Tram", "bus"}) {
    SCOPED_TRACE(name);
    ride(*friend_, "bus", *main->bus);
    // A follower is someone in the FollowMe state whose goalNo is the player's number; both are
    // set again on each pass.
    friend_->state = Character::st::FollowMe;
    friend_->goalNo = p.no;
    ride(p, name, std::string(name) == "bus" ? *main->bus : *main->tram);
    exits(true);
    EXPECT_EQ(friend_->isBus, std::string(name) == "Tram");
  }
}

TEST_F(RideExits, TheFerrisWheelAlwaysLetsOffAtItsExitWhereverTheWheelStands) {
  Character& p = playerInTheOpen();
  if (main->kanranGondra.empty()) main->buildFerrisWheel();
  ASSERT_GE(main->kanranGondra.size(), 12u);
  const Vec3 exit = at(main->main2->wayPoints.at(32));
  for (const float angle : {0.f, 95.f, 200.f}) {
    SCOPED_TRACE(angle);
    main->kanranAxisAngle = angle;
    // The wheel turns to its new angle before the player boards, since a frame stepped afterwards
    // would see the ride under the player.
    step(3);
    // The angles also choose different gondolas: 0 gives 0, 95 gives 11 and 200 gives 8.
    ride(p, "FerrisWheel", *main->kanranGondra[static_cast<size_t>(angle) % 12]);
    EXPECT_TRUE(exits(true));
    EXPECT_FALSE(p.isBus);
    EXPECT_EQ(p.transform().parent(), nullptr);
    EXPECT_NEAR(engine::distance(p.transform().position(), exit), 0, 1e-3f);
  }
}

TEST_F(RideExits, AnyOtherRideShowsTheLineButADoesNothing) {
  Character& p = playerInTheOpen();
  auto deck = world->scene.create("dolphin", Vec3(-92, 0, -45));
  ride(p, "dolphin", *deck);
  // Taken after boarding, so it is the world position on the deck that A must leave unchanged.
  const Vec3 before = p.transform().position();
  EXPECT_TRUE(exits(true));
  EXPECT_EQ(p.preAction2, "(A)下车 dolphin");
  EXPECT_TRUE(p.isBus);
  EXPECT_EQ(p.transform().parent(), &deck->transform());
  EXPECT_NEAR(engine::distance(p.transform().position(), before), 0, 1e-4f);
  p.transform().setParent(nullptr, true);
}

TEST_F(RideExits, LettingGoOfAHandFreesBothWithoutASound) {
  Main::English = true;
  Character& p = playerInTheOpen();
  Character* partner = spawn(kind::student);
  step();
  // Placed along +x while the player faces +z, so the turn checked at the end cannot already be
  // there at the start.
  partner->transform().setPosition(p.transform().position() + Vec3(0.5f, 0, 0));
  p.HandShakeNo = partner->no;
  partner->HandShakeNo = p.no;
  // Without A the line only writes its prompt, and the hands stay joined.
  EXPECT_TRUE(exits());
  EXPECT_EQ(p.preAction2, "(A)Release my hands");
  EXPECT_EQ(p.HandShakeNo, partner->no);
  engine::Audio::clearPlays();
  EXPECT_TRUE(exits(true));
  EXPECT_EQ(p.HandShakeNo, -1);
  EXPECT_EQ(partner->HandShakeNo, -1);
  EXPECT_FALSE(played(main->se22));
  EXPECT_GT(glm::dot(p.transform().forward(), Vec3(1, 0, 0)), 0.9f) << "the player turns to the partner";
}

TEST_F(RideExits, AHandHeldBySomeoneGoneIsLetGoAndLogged) {
  Character& p = playerInTheOpen();
  // The number leads to no person, so there is no partner to free or turn to; the player's own
  // side must still be reset.
  p.HandShakeNo = 60;  // nobody
  EXPECT_TRUE(exits(true));
  EXPECT_EQ(p.HandShakeNo, -1);
  bool logged = false;
  for (const auto& e : engine::log::entries()) logged |= e.text.find("hand") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(RideExits, LShowsClosesOrTakesOverThePanelForThePlayer) {
  Character& p = playerInTheOpen();
  // In order: a hidden panel opens for the player, the player's own panel closes and its number
  // goes back to -1, and a panel showing person 5 stays open but changes to the player.
  const struct {
    bool shown;
    int forWhom;  // 2 is the player
    bool shownAfter;
    int forWhomAfter;
  } cases[] = {{false, -1, true, 2}, {true, 2, false, -1}, {true, 5, true, 2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.forWhom);
    p.informationWindow = k.shown;
    p.informationNo = k.forWhom;
    // Filled beforehand so that the emptying on close can be seen.
    if (p.Text) p.Text->setText("panel");
    engine::Audio::clearPlays();
    EXPECT_TRUE(pressL());
    EXPECT_EQ(p.informationWindow, k.shownAfter);
    EXPECT_EQ(p.informationNo, k.forWhomAfter);
    EXPECT_TRUE(played(main->se22));
    if (!k.shownAfter && p.Text) {
      EXPECT_EQ(p.Text->text(), "");
    }
  }
  EXPECT_FALSE(exits()) << "without L, away from the doors, nothing here";
}

TEST_F(RideExits, TheHomeDoorLeadsToSchoolAndTheArrivalPointHome) {
  Character& p = playerInTheOpen();
  ASSERT_TRUE(p.home);
  ASSERT_TRUE(p.spawnp);
  EXPECT_EQ(nameOf(p.home), "home");
  EXPECT_EQ(nameOf(p.spawnp), "SpawnP");

  p.transform().setPosition(at(p.home) + Vec3(0.6f, 0, 0));
  // Set before the trip so that its clearing on the way to school can be seen.
  animBool(p.anim, "SitDown", true);
  EXPECT_TRUE(exits());
  EXPECT_EQ(p.preAction1, "(A)去学校");
  EXPECT_TRUE(exits(true));
  // Half a unit of slack for a player whose agent is enabled; the exact landing is checked in the
  // next test with the agent off.
  EXPECT_LT(engine::distance(p.transform().position(), at(p.spawnp)), 0.5f);
  if (p.anim) {
    EXPECT_FALSE(p.anim->getBool("SitDown"));
  }

  // The trip has left the player at the arrival point, where rideExitLine must return false or
  // goHomeLine would never get its turn.
  EXPECT_FALSE(exits()) << "at the arrival point the door line lets the step go on";
  EXPECT_TRUE(goesHome());
  EXPECT_EQ(p.preAction1, "(A)回家");
  EXPECT_TRUE(goesHome(true));
  EXPECT_LT(engine::distance(p.transform().position(), at(p.home)), 0.5f);
  EXPECT_FALSE(goesHome()) << "at the home door the way home is not offered";
}

TEST_F(RideExits, WithoutAnEnabledAgentThePlayerIsSetDownExactlyAtThePoint) {
  Character& p = playerInTheOpen();
  ASSERT_TRUE(p.home && p.spawnp);
  if (p.agent) p.agent->setEnabled(false);
  p.transform().setPosition(at(p.home));
  EXPECT_TRUE(exits(true));
  EXPECT_NEAR(engine::distance(p.transform().position(), at(p.spawnp)), 0, 1e-4f);
}

TEST_F(RideExits, WithinReachOfBothDoorPointsOnlyTheWayToSchoolShows) {
  Character& p = playerInTheOpen();
  ASSERT_TRUE(p.home);
  // Replaces the real arrival point with one 0.8 from the home door; the player then stands
  // midway, 0.4 from each.
  p.spawnp = world->scene.create("SpawnP", at(p.home) + Vec3(0.8f, 0, 0));
  p.transform().setPosition(at(p.home) + Vec3(0.4f, 0, 0));
  EXPECT_TRUE(exits());
  EXPECT_EQ(p.preAction1, "(A)去学校");
  // Cleared so that a prompt written by goHomeLine would show; otherwise the school prompt would
  // still be standing there.
  p.preAction1.clear();
  EXPECT_FALSE(goesHome());
  EXPECT_EQ(p.preAction1, "");
}

TEST_F(RideExits, TheSpawnPointStartsItsWaveOfTenOncePerLoad) {
  Character& p = playerInTheOpen();
  ASSERT_TRUE(main->SpawnZ3);
  Main::noZombie = true;
  p.transform().setPosition(at(main->SpawnZ3) + Vec3(0.5f, 0, 0));
  size_t people = Main::ch.size();
  EXPECT_FALSE(exits()) << "the spawn point lets the step go on";
  // The flag must stay unset while zombies are off, or the wave would be used up without anybody
  // appearing.
  EXPECT_FALSE(main->spawnZ3flag) << "no wave while zombies are off";
  EXPECT_EQ(Main::ch.size(), people);

  Main::noZombie = false;
  EXPECT_FALSE(exits());
  EXPECT_TRUE(main->spawnZ3flag);
  EXPECT_EQ(Main::ch.size(), people + 10);
  people = Main::ch.size();
  // One call out of reach and one back at the point make a real second visit; the flag, still set,
  // keeps the count where it was.
  p.transform().setPosition(at(main->SpawnZ3) + Vec3(5, 0, 0));
  exits();
  p.transform().setPosition(at(main->SpawnZ3));
  exits();
  EXPECT_EQ(Main::ch.size(), people) << "passing it again starts nothing";
}

}  // namespace
}  // namespace test
