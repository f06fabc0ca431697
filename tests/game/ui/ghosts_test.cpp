/*
 * Checks the figures that stand for other players online. createGhosts makes one for each slot
 * below ghostMax, readGhostReply moves and names them from a text reply, and chatOff takes them
 * away again. A reply has one line per ghost, a name, ">" and comma-separated fields, and a line
 * belongs to a slot by its position. playerPositionRecord writes the player's own fields in the
 * same order.
 */
#include <gtest/gtest.h>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

class Ghosts : public test::PlayScreenTest {
 protected:
  std::string tag(int i, bool outline = false) const {
    // Each ghost has two tags, the text and its outline. A missing one reads as "<no tag>", so it
    // cannot be mistaken for a tag that is there but empty.
    const auto& o = outline ? main->netGhostName2[i] : main->netGhostName[i];
    auto* t = o ? o->getComponent<engine::render::WorldText>() : nullptr;
    return t ? t->text() : "<no tag>";
  }
  // The slot must hold a ghost; unlike tag, this does not check.
  engine::Vec3 at(int i) const { return main->netGhost[i]->transform().position(); }
  float heading(int i) const { return engine::eulerAngles(main->netGhost[i]->transform().rotation()).y; }
};

TEST_F(Ghosts, TheTemplateIsAFigureWithItsTwoNameTags) {
  auto ghost = engine::Templates::create("Velmora/netGhost");
  ASSERT_TRUE(ghost);
  for (const char* child : {"StatusText", "StatusTextOutline"}) {
    auto* tagObject = Main::FindDeep2(ghost.get(), child);
    ASSERT_TRUE(tagObject) << child;
    EXPECT_TRUE(tagObject->getComponent<engine::render::WorldText>()) << child;
  }
}

TEST_F(Ghosts, TheGhostWindowHasWhatItsActionsUse) {
  Main::SetActive(main->canvas.get(), "Ghost", true);
  for (const char* path :
       {"/Canvas/Ghost/NameField", "/Canvas/Ghost/Button", "/Canvas/Ghost/Button (1)", "/Canvas/Ghost/Button (2)"})
    EXPECT_TRUE(world->find(path)) << path;
  EXPECT_TRUE(main->GhostNameField);
}

TEST_F(Ghosts, OneGhostPerSlotWaitsAtTheOriginWithAnEmptyTag) {
  main->env1.ghostMax = 4;
  main->createGhosts();
  // Goes on past the fourth slot to show that those above ghostMax stay empty.
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(static_cast<bool>(main->netGhost[i]), i < 4);
    if (i >= 4) continue;
    EXPECT_EQ(main->netGhost[i]->name(), "netGhost");
    EXPECT_EQ(at(i), engine::Vec3(0));
    EXPECT_EQ(tag(i), "");
    EXPECT_EQ(main->netGhostIsItemHave[i], 0);
  }
  auto first = main->netGhost[0];
  // A second call fills empty slots and leaves the others alone, so the same object must still be
  // in slot 0.
  main->createGhosts();
  EXPECT_EQ(main->netGhost[0].get(), first.get()) << "a ghost that is there stays";
}

TEST_F(Ghosts, AReplyLinePlacesTurnsAndNamesItsGhost) {
  main->createGhosts();
  // The short form, with position and heading alone. The item field is missing, and the item held
  // stays 0.
  main->readGhostReply("bob>1.0,2.0,3.0,90.0");
  EXPECT_NEAR(engine::distance(at(0), engine::Vec3(1, 2, 3)), 0, 1e-5f);
  EXPECT_NEAR(heading(0), 90, 1e-3f);
  EXPECT_EQ(tag(0), "bob");
  EXPECT_EQ(tag(0, true), "bob");
  EXPECT_EQ(main->netGhostIsItemHave[0], 0);

  // The full form has ten fields, the ninth being the item held, here -1 and 5. Slot 0 was bob and
  // is now amy:xyz, because lines go to slots by their order and not by name.
  main->readGhostReply("amy:xyz>4.0,0.0,6.0,0.0,0,1,1,0,-1,2.0\r\nbob:abc>-7.0,0.0,8.0,180.0,1,2,3,0,5,0.0\r\n");
  EXPECT_EQ(tag(0), "amy:xyz");
  EXPECT_EQ(main->netGhostIsItemHave[0], -1);
  EXPECT_EQ(tag(1), "bob:abc");
  EXPECT_EQ(main->netGhostIsItemHave[1], 5);
}

TEST_F(Ghosts, OnlyGhostMaxLinesAreShown) {
  main->env1.ghostMax = 3;
  main->createGhosts();
  // Five lines for three slots: "d" and "e" are dropped, and no ghost is made for them.
  main->readGhostReply("a>1.0,0.0,0.0,0.0\nb>2.0,0.0,0.0,0.0\nc>3.0,0.0,0.0,0.0\nd>4.0,0.0,0.0,0.0\ne>5.0,0.0,0.0,0.0");
  EXPECT_EQ(tag(2), "c");
  EXPECT_FALSE(main->netGhost[3]);
  EXPECT_EQ(main->ghostSlots(), 3);
}

TEST_F(Ghosts, LinesThatDoNotReadLeaveTheirGhostAndTheOthersMove) {
  main->createGhosts();
  main->readGhostReply("a>1.0,0.0,1.0,0.0\nb>2.0,0.0,2.0,0.0\nc>3.0,0.0,3.0,0.0");
  // The first line has no ">" and the second has a coordinate that is not a number, so slots 0 and
  // 1 keep what they had. Both still use up their place, which is why "c" reaches slot 2.
  main->readGhostReply("no separator here\nb>9.0,0.0,nan,0.0\nc>3.5,0.0,3.0,45.0");
  EXPECT_EQ(tag(0), "a");
  EXPECT_EQ(at(0), engine::Vec3(1, 0, 1));
  EXPECT_EQ(at(1), engine::Vec3(2, 0, 2));
  EXPECT_EQ(at(2), engine::Vec3(3.5f, 0, 3));
  // A later, shorter reply leaves the ghosts it does not mention where they are.
  main->readGhostReply("z>0.5,0.0,0.5,0.0");
  EXPECT_EQ(tag(0), "z");
  EXPECT_EQ(tag(2), "c");
  main->readGhostReply("");
  EXPECT_EQ(tag(0), "z");
}

TEST_F(Ghosts, ANameIsShownAsTextCappedAtThirtyTwoCharacters) {
  main->createGhosts();
  // 42 characters, of which "<i" and thirty x are shown. The "<i" must appear as it is and not be
  // taken for markup.
  const std::string name = "<i" + std::string(40, 'x');  // a ">" would end the name
  main->readGhostReply(name + ">1.0,0.0,1.0,0.0");
  EXPECT_EQ(tag(0), name.substr(0, 32));
}

TEST_F(Ghosts, TheOnlineModesStopRemovesThemAndTheNextOpeningMakesThemAfresh) {
  main->createGhosts();
  main->chatOff();
  world->step();
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(main->netGhost[i]);
    EXPECT_FALSE(main->netGhostName[i]);
    EXPECT_FALSE(main->netGhostName2[i]);
  }
  EXPECT_FALSE(world->find("netGhost"));
  main->createGhosts();
  EXPECT_TRUE(main->netGhost[0]) << "made afresh at the next opening";
}

TEST_F(Ghosts, ThePlayersRecordHasTheTenFields) {
  // x shows the rounding to one decimal: -92.25 is written as -92.3, away from zero, where
  // rounding to even would give -92.2. The heading of 90 follows the position, then come the six
  // fields in the order they are set below.
  object(people::player).transform().setPositionAndRotation(engine::Vec3(-92.25f, 0, -28.5f), engine::euler(0, 90, 0));
  Character& p = *player();
  p.sex = 1;
  p.hairNo = 3;
  p.cosNo = 2;
  p.megane = 1;
  p.isItemHave = -1;
  p.speed = 1.5f;
  EXPECT_EQ(main->playerPositionRecord(), "-92.3,0.0,-28.5,90.0,1,3,2,1,-1,1.5");
}

}  // namespace
