#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

class Commands : public test::PlayScreenTest {
 protected:
  void names(const std::string& chat, const std::string& ghost) {
    main->env1.uniqueStr = "abc";
    main->ChatNameField->setText(chat);
    main->GhostNameField->setText(ghost);
  }
  std::string held() const { return player()->holdItem ? player()->holdItem->name() : "<nothing>"; }
};

TEST_F(Commands, AGiftArrivesInAnEmptyHandWithWhoGaveIt) {
  names("amy", "");
  main->readCommandReply("bob:xyz<>amy:abc<>give,Cola");
  EXPECT_EQ(held(), "Cola");
  EXPECT_EQ(player()->isItemHave, 0);
  EXPECT_EQ(message(), "从bob:xyz那里收到了Cola");
}

TEST_F(Commands, TheMessageNamesTheSenderOrNobodyInEitherLanguage) {
  struct Case {
    bool english;
    const char* sender;
    const char* message;
  } cases[] = {{true, "", "noname gives Milk to you"},
               {true, "bob", "bob gives Milk to you"},
               {false, "", "从无名氏那里收到了Milk"},
               {false, "bob", "从bob那里收到了Milk"}};
  for (const Case& c : cases) {
    freshWorld();
    Main::English = c.english;
    names("amy", "");
    main->readCommandReply(std::string(c.sender) + "<>amy:abc<>give,Milk");
    EXPECT_EQ(message(), c.message);
  }
}

TEST_F(Commands, OnlyTheThirteenGivableFoodsInTheExactFormAreTaken) {
  for (const char* text : {"give,medicine", "give,bag", "give,Pistol", "give,cola", "give,Cola,Cake", "take,Cola",
                           "give, Cola", "give,../Cola", "give,"}) {
    SCOPED_TRACE(text);
    freshWorld();
    names("amy", "");
    main->readCommandReply(std::string("bob<>amy:abc<>") + text);
    EXPECT_EQ(held(), "<nothing>");
  }
  freshWorld();
  names("amy", "");
  main->readCommandReply("bob<>amy:abc<>give,Pumpkin");
  EXPECT_EQ(held(), "Pumpkin");
  EXPECT_EQ(player()->isItemHave, 12);
}

TEST_F(Commands, ACommandForSomebodyElseOrAMalformedLineIsSkipped) {
  names("amy", "");
  main->readCommandReply(
      "bob<>amy:abd<>give,Cola\nbob<>amy<>give,Cola\nbob<>amy:abc\n<><>give,Cola\nbob<>zed:abc<>give,Cake");
  EXPECT_EQ(held(), "<nothing>");
}

TEST_F(Commands, AFullHandTakesNothingAndTheFirstGiftFillsIt) {
  names("amy", "");
  main->readCommandReply("bob<>amy:abc<>give,Cake\r\nbob<>amy:abc<>give,Cola\r\n");
  EXPECT_EQ(held(), "Cake");
  EXPECT_EQ(player()->isItemHave, 2);
}

TEST_F(Commands, EitherNameFieldCountsAndEveryLineIsRead) {
  names("amy", "ghostamy");
  main->env1.ghostMax = 3;
  std::string reply;
  for (int i = 0; i < 400; ++i) reply += "bob<>other:abc<>give,Cola\n";
  reply += "bob<>ghostamy:abc<>give,Donuts";
  main->readCommandReply(reply);
  EXPECT_EQ(held(), "Donuts");
}

TEST_F(Commands, TheNameFieldsAreReadAsTheyStandNow) {
  names("amy", "");
  main->ChatNameField->setText("amelia");
  main->readCommandReply("bob<>amy:abc<>give,Cola");
  EXPECT_EQ(held(), "<nothing>");
  main->readCommandReply("bob<>amelia:abc<>give,Cola");
  EXPECT_EQ(held(), "Cola");
}

}  // namespace
