// The lottery's requests against the web service program, served in-process on a free port.
#include <gtest/gtest.h>

#include "engine/core/date.h"
#include "engine/core/log.h"
#include "engine/net/http_get.h"
#include "engine/ui/text.h"
#include "service/server.h"
#include "tests/game/ui/play_screen_fixture.h"
#include "tests/support/local_server.h"

namespace {

// Sends the game's own lottery requests to a service object running in the same process and checks
// what the answers do to the player, the seller and the log. A test calls openAtSeller() to put
// both in the held state and serve() to set the address, then starts a request and lets answered()
// carry it through. The winning number is asked from the service, never assumed.
class LotteryService : public test::PlayScreenTest {
 protected:
  // Adds the seller on the first call and returns the same person later, so tests can call it
  // freely inside checks.
  Character& seller() {
    if (!Main::personAt(people::divaz)) {
      add(people::divaz, kind::divaz);
      world->step();
    }
    main->divazNo = people::divaz;
    return person(people::divaz);
  }
  // Sets the flags and shows the window directly, without kujiWindow(), so no state is requested
  // and a ticket test begins with no challenge count read.
  void openAtSeller() {
    Character& s = seller();
    player()->wait = player()->isKuji = s.wait = s.isKuji = true;
    Main::SetActive(main->canvas.get(), "Kuji", true);
  }
  // The game's service address points at the service.
  void serve() {
    // Port 0 lets the system pick a free one. The negative start value makes repeated calls reuse
    // the running service.
    if (port < 0) port = service.start("127.0.0.1", 0);
    main->env1.serviceUrl = "http://127.0.0.1:" + std::to_string(port);
  }
  // Each frame moves the transfer on; the wait between frames lets the service answer.
  void answered(int frames = 4) {
    for (int i = 0; i < frames; ++i) {
      world->step();
      ASSERT_TRUE(engine::HttpGet::waitAll(5000));
    }
  }
  // Needs both flags, so a person counts as released once either is cleared.
  bool held(Character& c) const { return c.wait && c.isKuji; }

  service::Server service{21};
  int port = -1;
};

TEST_F(LotteryService, TheStateOfTheDrawFillsTheWindow) {
  openAtSeller();
  serve();
  main->kujiWindow(true);
  answered();
  // The reply "0/1" splits into the challenge count, 0, and the level, 1.
  EXPECT_EQ(main->kujiPrize, 0);
  EXPECT_EQ(main->kujiLevel, 1);
  EXPECT_EQ(world->find("/Canvas/Kuji/Text")->getComponent<engine::ui::Text>()->text(),
            "第11次彩票500元\n正确号码2000元\n挑战0回");
  EXPECT_TRUE(engine::log::contains("webApi success:0/1"));
}

TEST_F(LotteryService, ARightPickPaysAndReleasesThePlayerThenTheSeller) {
  openAtSeller();
  player()->money = 1000;
  main->kujiNumber = service.winningNumber();
  serve();
  main->webBuyKuji(main->kujiNumber);
  answered();
  // The prize is 2000 plus 100 for each challenge, here 2000 + 10000 * 100 = 1002000. A right pick
  // is not charged for the ticket.
  EXPECT_EQ(player()->money, 1000 + 1'002'000) << "no state was read: the prize of 10000 challenges";
  EXPECT_EQ(main->kujiRet, "正确！\n赏金1002000元\n恭喜");
  EXPECT_TRUE(held(*player()));
  // The frame counts follow from 30 frames a second: 90 for the player's hold, then 150 for the
  // seller's.
  world->step(90);  // 3 s
  EXPECT_FALSE(held(*player()));
  EXPECT_TRUE(held(seller()));
  world->step(150);  // 5 s more
  EXPECT_FALSE(held(seller()));
  EXPECT_TRUE(engine::log::contains("webApi success:good"));
}

TEST_F(LotteryService, AWrongPickCostsTheTicketAndTellsWhichWay) {
  openAtSeller();
  player()->money = 1000;
  const int winning = service.winningNumber();
  // The pick lies next to the winning number: one below it, so the answer is "higher", or 1 when
  // the winning number is 0 and nothing lies below.
  main->kujiNumber = winning == 0 ? 1 : winning - 1;
  serve();
  main->webBuyKuji(main->kujiNumber);
  answered();
  EXPECT_EQ(player()->money, 500);
  EXPECT_EQ(main->kujiRet,
            winning == 0 ? "正确答案是\n1比\n更低" : "正确答案是\n" + std::to_string(winning - 1) + "比\n更高");
}

TEST_F(LotteryService, AFailedTicketReleasesBothAtOnceWithoutChargeOrWait) {
  openAtSeller();
  player()->money = 1000;
  const int64_t timer = main->env1.kujiTimer2;
  serve();
  // Starting the service first gives a well-formed address, so the failure comes from the
  // connection and not from a missing address.
  service.stop();  // nothing listens there any more
  main->webBuyKuji(42);
  answered();
  EXPECT_FALSE(held(*player()));
  EXPECT_FALSE(held(seller()));
  EXPECT_EQ(player()->money, 1000);
  // A ticket that could not be delivered must not make the player wait for the next one.
  EXPECT_EQ(main->env1.kujiTimer2, timer);
  EXPECT_TRUE(engine::log::contains("webApi error:"));
}

TEST_F(LotteryService, ATicketUnansweredAfterFiveSecondsFailsWithNoCharge) {
  test::LocalServer slow;
  slow.server.Get("/kuji.cgi", [&slow](const httplib::Request&, httplib::Response& res) {
    slow.waitAtGate();
    // The held reply is a winning one, so reading it late would show up at once as a prize in the
    // player's money.
    res.set_content("good", "text/plain");
  });
  main->env1.serviceUrl = slow.start();
  openAtSeller();
  player()->money = 1000;
  const int64_t before = engine::secondsSince1970();
  main->webBuyKuji(42);
  // 160 frames at 30 a second are about 5.3 s.
  world->step(160);  // past the 5 s limit
  EXPECT_EQ(main->kujiRet, "失败");
  EXPECT_EQ(player()->money, 1000);
  // Unlike a refused connection, a timeout does start the hour's wait before the next ticket.
  EXPECT_GE(main->env1.kujiTimer2, before + 3600);
  slow.openGate();
  world->step(10);
  EXPECT_EQ(player()->money, 1000) << "the late answer is never read";
}

// Whatever the service sends back to a ticket, the log keeps its words and a short, printable excerpt.
TEST_F(LotteryService, ATicketsReplyIsLoggedShortAndPrintable) {
  const std::string page =
      "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body>" + std::string(4000, 'x') + "</body>";
  const struct {
    std::string reply, line;
  } cases[] = {
      {page, "webApi success:" + page.substr(0, 64) + "... (" + std::to_string(page.size()) + " bytes)"},
      {"nan/1", "webApi success:nan/1"},
      {"good\r\n\x1b[2J\xff\xfe\xc0\xaf\xc2\x85 \xe6\xad\xa3", R"(webApi success:good\x0D\x0A\x1B[2J\xFF\xFE\xC0\xAF\xC2\x85 正)"},
  };
  for (const auto& c : cases) {
    engine::log::clear();
    // Each round has its own server, which is gone before c, the reference its handler holds,
    // moves to the next case.
    test::LocalServer hostile;
    hostile.server.Get("/kuji.cgi", [&c](const httplib::Request&, httplib::Response& res) {
      res.set_content(c.reply, "text/plain");
    });
    main->env1.serviceUrl = hostile.start();
    openAtSeller();
    main->webBuyKuji(42);
    answered();
    // The holds take 90 + 150 = 240 frames, so 250 covers them.
    world->step(250);  // the player's and the seller's holds, after which the reply is logged
    std::vector<std::string> lines;
    for (const auto& e : engine::log::entries())
      if (e.text.starts_with("webApi success:")) lines.push_back(e.text);
    // Comparing the whole list also proves that the reply is logged exactly once.
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  }
}

}  // namespace
