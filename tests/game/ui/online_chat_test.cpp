/*
 * Runs the chat and ghost windows against a local service that records the targets it is asked
 * for, and checks when the game reads, what it shows and what it keeps from sending. Opening a
 * window starts repeated reads that wait about 3 s between requests, and closing it stops them.
 * Time is counted in frames at 30 a second, so most tests step a fixed number of frames and then
 * look at the recorded targets. The gate holds a chat reply back to play a slow service.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/net/http_get.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/director/save_data.h"
#include "game/ui/online_service.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"
#include "tests/support/local_server.h"

namespace {

// In play with a local service answering the chat, ghost and command reads.
class OnlineChatTest : public test::PlayScreenTest {
 protected:
  test::LocalServer local;
  // Written by the test and read in the server's handler thread, hence atomic.
  std::atomic<bool> slowChat = false;

  // The address is set on the world just made, so a world that a test remakes points at the local
  // service too.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayScreenTest::makeWorld());
    local.server.Get("/share.cgi", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string act = req.get_param_value("act");
      // Chat replies alone can be held; ghost and command reads are answered at once with an empty
      // text.
      if (act == "chat" && slowChat) local.waitAtGate();
      res.set_content(act == "chat" ? "Ann: hi <b>all</b>\n" : "", "text/plain");
    });
    main->env1.serviceUrl = local.start();
  }

  // Frames as the loop runs them, each followed by the end of every request under way: a reply is
  // then seen the frame after its request started, whatever the machine's speed.
  void stepAnswered(int frames) {
    for (int i = 0; i < frames; ++i) {
      world->step();
      ASSERT_TRUE(engine::HttpGet::waitAll(10000));
    }
  }
  size_t reads(const std::string& act) {
    const auto all = local.targets();
    // Compares whole targets, so reads of rooms other than 0 are not counted. The command read
    // carries no room number.
    return std::count(all.begin(), all.end(), "/share.cgi?act=" + act + (act == "cmd" ? "" : "&no=0"));
  }
  std::string chatShown() const { return main->ChatText ? main->ChatText->text() : "<no chat text>"; }
  void openChat() { press(window::game, 8); }
};

TEST_F(OnlineChatTest, OpeningTheChatPollsChatGhostsAndCommandsEachPeriodAfterTheLastRead) {
  main->pause = true;
  openChat();
  EXPECT_FALSE(Main::pause);  // play goes on among the ghosts
  EXPECT_TRUE(windowShown("Chat"));
  // The first read falls on frame 1 + 3 * 30 = 91: none after 88 frames, one after 92. One more
  // frame lets the game take in the reply.
  stepAnswered(88);
  EXPECT_EQ(local.targets().size(), 0u);  // a frame and 3 s first
  stepAnswered(4);
  ASSERT_TRUE(local.waitForRequests(1));
  EXPECT_EQ(local.targets().front(), "/share.cgi?act=chat&no=0");
  stepAnswered(1);
  EXPECT_EQ(chatShown(), "Ann: hi <b>all</b>\n");
  EXPECT_FALSE(main->ChatText->richText);  // the service's text is shown as typed

  // 93 frames have run so far, so this brings the total to 215. By then the chat has been read
  // twice and the ghosts and commands once each, four requests in all.
  stepAnswered(215 - 93);  // 7 s after opening
  ASSERT_TRUE(local.waitForRequests(4));
  EXPECT_EQ(reads("chat"), 2u);
  EXPECT_EQ(reads("user"), 1u);
  EXPECT_EQ(reads("cmd"), 1u);
}

TEST_F(OnlineChatTest, TheGhostWindowPollsGhostsAndCommandsOnly) {
  press(window::game, 9);
  EXPECT_TRUE(windowShown("Ghost"));
  stepAnswered(215);
  ASSERT_TRUE(local.waitForRequests(2));
  EXPECT_EQ(reads("chat"), 0u);
  EXPECT_EQ(reads("user"), 1u);
  EXPECT_EQ(reads("cmd"), 1u);
}

TEST_F(OnlineChatTest, ClosingStopsThePollsAndReopeningDuringTheWaitReadsAtOnce) {
  openChat();
  main->ChatNameField->setText("Ann");
  // 30 frames end inside the first wait, so the window closes before anything has been asked.
  stepAnswered(30);
  press(window::chat, 2);  // close
  EXPECT_FALSE(windowShown("Chat"));
  EXPECT_EQ(main->env1.chatUserName, "Ann");
  // The name is looked up in the saved data as well, since closing must store it and not just keep
  // it in memory.
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).chatUserName, "Ann");
  // Ten seconds would have held several reads of each kind had the polls gone on.
  stepAnswered(300);
  EXPECT_EQ(local.targets().size(), 0u);

  openChat();
  EXPECT_EQ(main->ChatNameField->text(), "Ann");
  stepAnswered(2);  // all three were stopped during their wait
  ASSERT_TRUE(local.waitForRequests(3));
  EXPECT_EQ(reads("chat"), 1u);
  EXPECT_EQ(reads("user"), 1u);
  EXPECT_EQ(reads("cmd"), 1u);
}

TEST_F(OnlineChatTest, AReplyLaterThanTheWaitLimitIsIgnoredAndTheNextReadComesAPeriodLater) {
  slowChat = true;
  main->ChatText->setText("before");
  openChat();
  stepAnswered(90);
  // Plain steps are used here because stepAnswered() would wait for the held request to end, which
  // it cannot do while the gate is closed.
  world->step(1 + 5 * 30 + 2);  // the read starts, hangs, and is dropped after 5 s
  local.openGate();
  stepAnswered(3);
  EXPECT_EQ(chatShown(), "before");
  // The gate stays open from here on, so the chat handler no longer blocks although slowChat is
  // still set.
  stepAnswered(95);  // 3 s later the next read is answered at once
  EXPECT_EQ(chatShown(), "Ann: hi <b>all</b>\n");
}

TEST_F(OnlineChatTest, SendingBuildsAChangedLineOnlyAndTransmitsNothing) {
  openChat();
  struct Case {
    const char* line;
    const char* sent;  // the last line handed to sending
  } cases[] = {{"hello", "hello"}, {"hello", "hello"}, {"other", "other"}, {"hello", "hello"}};
  for (const auto& c : cases) {
    main->ChatTextField->setText(c.line);
    press(window::chat, 1);
    EXPECT_EQ(main->preChatText, c.sent);
  }
  stepAnswered(60);
  // Nothing with act=add may reach the service, whichever lines were typed.
  for (const auto& t : local.targets()) EXPECT_EQ(t.find("act=add"), std::string::npos) << t;
}

TEST_F(OnlineChatTest, WithoutAUsableAddressNothingIsSentAndTheLogSaysSoOnce) {
  struct Case {
    const char* address;
    const char* logged;
  } cases[] = {{"", "no service address is set"}, {"http://service.example", "is refused"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    main->env1.serviceUrl = c.address;
    engine::log::clear();
    openChat();
    // 400 frames are more than 13 s, enough for several polls, yet the message must appear once
    // and not with each of them.
    stepAnswered(400);
    const auto& lines = engine::log::entries();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const auto& e) { return e.text.find(c.logged) != std::string::npos; }),
              1);
    EXPECT_EQ(local.targets().size(), 0u);
    // Closing ends the polls of this round, so the next address starts with a newly opened window.
    press(window::chat, 2);
  }
}

TEST_F(OnlineChatTest, NextRoomSkipsRoomOneInEnglishAndWrapsAfterFour) {
  struct Case {
    bool english;
    int from, to;
  } cases[] = {{false, 0, 1}, {false, 1, 2}, {false, 4, 0}, {true, 0, 2}, {true, 4, 0}};
  for (const auto& c : cases) {
    Main::English = c.english;
    main->env1.chatRoomNo = c.from;
    main->nextChatRoom();
    EXPECT_EQ(main->env1.chatRoomNo, c.to) << c.english << " " << c.from;
  }
  // Back to Chinese, because in English the press below would go to room 2.
  Main::English = false;
  openChat();
  press(window::chat, 3);  // room 0 -> 1, read by the next poll
  stepAnswered(92);
  ASSERT_TRUE(local.waitForRequests(1));
  // The first read already asks for room 1, so the room is taken when a read starts and not when
  // the window opens.
  EXPECT_EQ(local.targets().front(), "/share.cgi?act=chat&no=1");
}

TEST_F(OnlineChatTest, TheLotteryWaitCancelsARequestOutOfTime) {
  slowChat = true;
  auto request = main->webGet(online::chatRead(0));
  main->startRoutine(main->CheckTimeOut(*request, 1));
  // The limit is 1 s, which is 30 frames; the two extra let the check start and the cancelling
  // take effect.
  world->step(32);
  EXPECT_TRUE(engine::log::contains("webApi error:TimeOut"));
  // A cancelled request counts as finished with an empty text, so code waiting for it goes on and
  // finds no answer.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->text(), "");
  // Lets the handler still waiting in the server return, so that the server can shut down.
  local.openGate();
}

TEST_F(OnlineChatTest, TheDevelopmentLogShowsBuiltRequestsWithTheIdentityMasked) {
  main->env1.uniqueStr = "Q1z";
  main->startRoutine(main->HttpGet(online::position(0, "Ann", "Q1z", "rec")));
  world->step(2);
  EXPECT_TRUE(engine::log::contains("HttpGet share.cgi?act=pos&no=0&val=Ann:***<>rec"));
  // The first check fixes the masked form, with the identity as "***"; this one makes sure the
  // bare value is nowhere else in the log.
  EXPECT_FALSE(engine::log::contains("Q1z"));
}

TEST_F(OnlineChatTest, TheOnlineWindowsHaveEveryField) {
  struct Case {
    int button;
    std::vector<const char*> fields, buttons;
  } cases[] = {{8,
                {"/Canvas/Chat/NameField", "/Canvas/Chat/TextField"},
                {"/Canvas/Chat/Button", "/Canvas/Chat/Button (1)", "/Canvas/Chat/Button (2)"}},
               {9,
                {"/Canvas/Ghost/NameField"},
                {"/Canvas/Ghost/Button", "/Canvas/Ghost/Button (1)", "/Canvas/Ghost/Button (2)"}}};
  for (const auto& c : cases) {
    press(window::game, c.button);
    for (const char* path : c.fields) {
      auto* o = world->find(path);
      ASSERT_TRUE(o) << path;
      ASSERT_TRUE(o->getComponent<engine::ui::InputField>()) << path;
      // The limit of 32 characters is checked on the name fields; the chat line's own field is
      // exempt.
      if (std::string_view(path).ends_with("NameField")) {
        EXPECT_EQ(o->getComponent<engine::ui::InputField>()->characterLimit, 32) << path;
      }
    }
    for (const char* path : c.buttons) EXPECT_TRUE(world->find(path)) << path;
  }
  press(window::game, 8);
  auto* text = world->find("/Canvas/Chat/Text");
  ASSERT_TRUE(text && text->getComponent<engine::ui::Text>());
  // Checked on the scene's own text object, so that the lines of other players are shown with
  // their tags as characters.
  EXPECT_FALSE(text->getComponent<engine::ui::Text>()->richText);
}

// The online windows' close, room and position buttons are silent; sending a chat line clicks.
TEST_F(OnlineChatTest, OnlySendingAChatLineClicks) {
  // Counts the plays of one clip, the click, so other sounds do not disturb the result.
  const auto clicks = [this] {
    int n = 0;
    for (const auto& p : engine::Audio::plays()) n += p.clip == main->se22;
    return n;
  };
  const struct {
    int window, button, opener;
    bool staysShown;
    int clicks;
  } cases[] = {
      {window::chat, 3, 8, true, 0},    // next room
      {window::chat, 2, 8, false, 0},   // close
      {window::ghost, 1, 9, true, 0},   // send the position
      {window::ghost, 2, 9, true, 0},   // next room
      {window::ghost, 3, 9, false, 0},  // close
      {window::chat, 1, 8, true, 1},    // send the line
  };
  for (const auto& c : cases) {
    press(window::game, c.opener);
    // The line differs from case to case, so the send button has a changed line to work on.
    main->ChatTextField->setText("hello " + std::to_string(c.button));
    // Cleared after the window has opened, so a sound from the opening button is not counted.
    engine::Audio::clearPlays();
    press(c.window, c.button);
    EXPECT_EQ(clicks(), c.clicks) << c.window << ", " << c.button;
    // Room and position buttons must leave the window open; the two close buttons must hide it.
    EXPECT_EQ(windowShown(c.window == window::chat ? "Chat" : "Ghost"), c.staysShown) << c.window << ", " << c.button;
  }
}

}  // namespace
