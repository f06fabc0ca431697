/*
 * Feeds command replies to the director and checks which of them put food in the player's hand. A
 * reply line reads sender<>target<>text, and the target has to equal one of the two name fields
 * joined by a colon to env1.uniqueStr. The first group passes replies in as strings and reads the
 * result from the held item, isItemHave and the message line. The second group runs a real service
 * on the loopback address, so that the acknowledgement sent after a gift can be seen in what the
 * service still lists.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/net/http_get.h"
#include "engine/ui/input_field.h"
#include "service/server.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

class Commands : public test::PlayScreenTest {
 protected:
  // Sets the unique string to abc, so a line has to be addressed to chat:abc or ghost:abc to
  // count.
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
  // Matching is by exact spelling: a lower-case cola, a space after the comma and a second item
  // are each refused.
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
  // isItemHave is the food's index: Cola gives 0, Cake 2 and Pumpkin 12, the last of the thirteen.
  EXPECT_EQ(player()->isItemHave, 12);
}

TEST_F(Commands, ACommandForSomebodyElseOrAMalformedLineIsSkipped) {
  names("amy", "");
  // In order: a wrong unique string, none at all, a line of two pieces, an empty target, and
  // another name with the right unique string.
  main->readCommandReply(
      "bob<>amy:abd<>give,Cola\nbob<>amy<>give,Cola\nbob<>amy:abc\n<><>give,Cola\nbob<>zed:abc<>give,Cake");
  EXPECT_EQ(held(), "<nothing>");
}

TEST_F(Commands, AFullHandTakesNothingAndTheFirstGiftFillsIt) {
  names("amy", "");
  // Both lines are addressed correctly, so the Cola is refused because the Cake already fills the
  // hand. The \r before each \n must not end up in the item's name.
  main->readCommandReply("bob<>amy:abc<>give,Cake\r\nbob<>amy:abc<>give,Cola\r\n");
  EXPECT_EQ(held(), "Cake");
  EXPECT_EQ(player()->isItemHave, 2);
}

TEST_F(Commands, EitherNameFieldCountsAndEveryLineIsRead) {
  names("amy", "ghostamy");
  main->env1.ghostMax = 3;
  std::string reply;
  // The 400 lines for somebody else put the matching one at place 401, so a reader that stopped
  // early would miss it.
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

namespace {

// Against the service program: a taken gift is acknowledged under the identity it came to, so the
// service drops it and it does not come again.
class CommandsAtTheService : public Commands {
 protected:
  std::string commands() {
    httplib::Client client("127.0.0.1", port);
    const auto res = client.Get("/share.cgi?act=cmd");
    return res ? res->body : "<no answer>";
  }
  // ASSERT_TRUE needs a void function and leaves just this helper, so the calling test runs on
  // after a failed post.
  void post(const std::string& query) {
    httplib::Client client("127.0.0.1", port);
    ASSERT_TRUE(client.Get(query));
  }
  // Must stay above port, whose initializer starts this server: members are initialized in the
  // order they are declared.
  service::Server service{3};
  int port = service.start("127.0.0.1", 0);
};

TEST_F(CommandsAtTheService, ATakenGiftIsAcknowledgedUnderTheIdentityItCameTo) {
  main->env1.serviceUrl = "http://127.0.0.1:" + std::to_string(port);
  names("amy", "ghostamy");
  post("/share.cgi?act=set&val=bob%3Axyz<>ghostamy%3Aabc<>give%2CCola");
  post("/share.cgi?act=set&val=bob%3Axyz<>carl%3Aqqq<>give%2CCake");
  main->readCommandReply(commands());
  EXPECT_EQ(held(), "Cola");
  // The acknowledgement is a web request, so steps of the world alternate with waiting for
  // requests to finish before the list is read again.
  for (int i = 0; i < 4; ++i) {
    world->step();
    ASSERT_TRUE(engine::HttpGet::waitAll(5000));
  }
  EXPECT_EQ(commands(), "bob:xyz<>carl:qqq<>give,Cake");
}

}  // namespace
