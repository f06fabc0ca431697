// The talk window's club button: the clubs the partner leads and the council of its president.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/vocab/activities.h"
#include "game/vocab/missions.h"
#include "tests/game/ui/talk_world.h"

namespace test {
namespace {

// The partner kP stands for a club in one of two ways: through main->leaders for ordinary clubs,
// or through its own clubNo as president of the council. The tests set one of these, press the
// button, and press again to undo.
class TalkClubs : public TalkWorld {
 protected:
  // The list is indexed by club and holds the leader's number. Resizing fills only new places with
  // -1, so a second call keeps the club set by the first. A club outside 0 to 9 makes at() throw.
  void leads(int club) {
    main->leaders.resize(10, -1);
    main->leaders.at(club) = kP;
  }
  // Talks to the partner again and presses the club button.
  void clubButton() {
    // A press can end the conversation and clear this flag, so it is raised again before the next
    // one.
    if (!person(kA).isCommunicate) person(kA).isCommunicate = true;
    click(5);
  }
  // Counts over the whole scene, under the plain name and the cloned one, so a second band left
  // anywhere would be noticed. Bands already there are allowed for by comparing with a count taken
  // before.
  int armBands() {
    int n = 0;
    for (const auto& o : world->scene.objects())
      if (o->name() == "ArmBand" || o->name() == "ArmBand(Clone)") ++n;
    return n;
  }
};

TEST_F(TalkClubs, ThePlayerJoinsAndQuitsTheHighestClubThePartnerLeads) {
  struct Case {
    bool english;
    const char* joined;
    const char* quit;
  };
  for (const Case& k :
       {Case{false, "加入了音乐部", "退出了音乐部"}, Case{true, " joined music club", " quit music club"}}) {
    freshWorld();
    Main::English = k.english;
    Character& a = person(kA);
    // With two clubs led, the press has to choose between them; leading one alone would not show
    // which wins.
    leads(activity::game);
    leads(activity::music);
    const std::string name = main->getName(kA);
    clubButton();
    EXPECT_EQ(a.clubNo, activity::music);
    EXPECT_EQ(message(), name + k.joined);
    EXPECT_EQ(balloon(kP), k.english ? "Welcome!" : "欢迎加入");
    EXPECT_EQ(missionState(mission::joinClub), 1);
    EXPECT_EQ(main->env1.clubNo, activity::music) << "the club is stored";
    EXPECT_EQ(plays("click"), 1);

    // The same button now quits, because the player is already in the club. The character's clubNo
    // and the stored one have to go back to none together.
    clubButton();
    EXPECT_EQ(a.clubNo, activity::none);
    EXPECT_EQ(message(), name + k.quit);
    EXPECT_EQ(balloon(kP), k.english ? "Bye" : "再见");
    EXPECT_EQ(main->env1.clubNo, activity::none);
  }
}

TEST_F(TalkClubs, APartnerWhoLeadsNothingTakesNobodyIn) {
  Character& a = person(kA);
  // The player already has a club, so the test also shows that a useless press does not take it
  // away.
  a.clubNo = activity::tennis;
  // The balloon may hold words from before, so it is compared with itself and not with an empty
  // text.
  const std::string said = balloon(kP);
  clubButton();
  EXPECT_EQ(a.clubNo, activity::tennis);
  EXPECT_EQ(message(), "");
  EXPECT_EQ(balloon(kP), said);
  EXPECT_EQ(missionState(mission::joinClub), 0);
  EXPECT_FALSE(a.isCommunicate);
}

TEST_F(TalkClubs, TheCouncilPutsTheArmBandOnAndTakesItOff) {
  Character& a = person(kA);
  // The president's office is set on the partner itself, without an entry in main->leaders. The
  // player who joins becomes treasurer, not president.
  person(kP).clubNo = activity::councilPresident;
  const int before = armBands();
  const std::string name = main->getName(kA);
  clubButton();
  EXPECT_EQ(a.clubNo, activity::councilTreasurer);
  EXPECT_EQ(message(), name + "加入了学生会");
  EXPECT_EQ(missionState(mission::joinClub), 1);
  ASSERT_TRUE(a.isArmBand);
  ASSERT_TRUE(a.armBand);
  EXPECT_TRUE(a.armBand->enabled());
  EXPECT_EQ(a.armBand->material(), engine::render::Materials::find(main->armBands[3]));
  engine::SceneObject& band = a.armBand->object();
  EXPECT_EQ(band.name(), "ArmBand");
  ASSERT_TRUE(band.parent());
  EXPECT_NE(band.parent()->name().find("LeftArm"), std::string::npos);
  EXPECT_EQ(armBands(), before + 1);

  clubButton();
  EXPECT_EQ(a.clubNo, activity::none);
  EXPECT_EQ(message(), name + "退出了学生会");
  EXPECT_FALSE(a.isArmBand);
  // Quitting only disables the renderer. The object stays on the arm, which is why it can still be
  // asked here.
  EXPECT_FALSE(a.armBand->enabled());

  // Kept to compare after joining again: the same renderer must come back on, with the count still
  // one above the start.
  const engine::Ref<engine::render::MeshRenderer> first = a.armBand;
  clubButton();
  EXPECT_EQ(a.armBand, first) << "the band on the arm is worn again";
  EXPECT_TRUE(a.armBand->enabled());
  EXPECT_EQ(armBands(), before + 1);
}

}  // namespace
}  // namespace test
