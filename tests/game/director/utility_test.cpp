/*
 * Checks string splitting, the two kinds of shared instance and the event center. EventCenter and
 * Catalogue live as long as the process, so the event tests begin with Clear and the singleton
 * test compares uses with its earlier value. The scene singleton instead depends on an object in a
 * world, and Instance gives null once that object is destroyed.
 */
#include <gtest/gtest.h>

#include "game/director/event_center.h"
#include "game/director/singleton.h"
#include "game/director/string_extensions.h"
#include "tests/support/engine_world.h"

namespace {

using Parts = std::vector<std::string>;
using Options = StringExtensions::SplitOptions;

TEST(StringSplit, KeepsEmptyPartsUnlessAskedNotTo) {
  struct Case {
    std::string text, separator;
    Parts all, nonEmpty;
  };
  // The separator counts only as a whole, so a<b>c stays in one piece. Empty text still gives one
  // empty part unless empty parts are dropped, and an empty separator returns the text unsplit.
  const Case cases[] = {
      {"a<><>b", "<>", {"a", "", "b"}, {"a", "b"}},
      {"<>a<>", "<>", {"", "a", ""}, {"a"}},
      {"", "<>", {""}, {}},
      {"cmd<>give<>Cake", "<>", {"cmd", "give", "Cake"}, {"cmd", "give", "Cake"}},
      {"a<b>c", "<>", {"a<b>c"}, {"a<b>c"}},
      {"abc", "", {"abc"}, {"abc"}},
      {"学校<>放学", "<>", {"学校", "放学"}, {"学校", "放学"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExtensions::Split(c.text, c.separator), c.all) << c.text;
    EXPECT_EQ(StringExtensions::Split(c.text, c.separator, Options::RemoveEmptyEntries), c.nonEmpty) << c.text;
  }
}

TEST(StringSplit, SplitsAtAnyOfSeveralSeparatorsFirstListedWinning) {
  EXPECT_EQ(StringExtensions::Split("a,b;c,,d", Parts{",", ";"}), (Parts{"a", "b", "c", "", "d"}));
  // At the same position the order of the list decides, not the length. A separator that begins
  // with another one must be listed before it, or its remaining characters stay in the next part.
  EXPECT_EQ(StringExtensions::Split("a<>>b", Parts{"<>", "<>>"}), (Parts{"a", ">b"}));
  EXPECT_EQ(StringExtensions::Split("a<>>b", Parts{"<>>", "<>"}), (Parts{"a", "b"}));
}

class Catalogue : public Singleton<Catalogue> {
 public:
  inline static int made = 0;
  int uses = 0;

 private:
  // The constructor is private, so the base class needs this to make the instance.
  friend class Singleton<Catalogue>;
  Catalogue() { ++made; }
};

// The instance lives to the end of the program, so a repeated run of this test finds it made.
TEST(SharedInstances, ASingletonIsMadeOnceOnFirstUse) {
  Catalogue& a = Catalogue::Instance();
  EXPECT_EQ(Catalogue::made, 1);
  const int usesBefore = a.uses;
  a.uses++;
  EXPECT_EQ(&Catalogue::Instance(), &a);
  EXPECT_EQ(Catalogue::Instance().uses, usesBefore + 1);
  EXPECT_EQ(Catalogue::made, 1);
}

class Director : public SceneSingleton<Director> {};

TEST(SharedInstances, ASecondSceneSingletonRemovesItsOwnObject) {
  test::EngineWorld world;
  auto first = world.scene.create("first");
  Director* kept = first->addComponent<Director>();
  auto second = world.scene.create("second");
  second->addComponent<Director>();
  // Removal is checked after a step has run. The handle second does not keep its object alive and
  // then tests false.
  world.step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_EQ(Director::Instance(), kept);

  world.scene.destroy(first.get());
  world.step();
  EXPECT_EQ(Director::Instance(), nullptr);
}

TEST(Events, ListenersOfOneSignaturePerName) {
  EventCenter& events = EventCenter::Instance();
  events.Clear();
  int total = 0;
  auto id = events.AddEventListener<int>("kill", [&](int n) { total += n; });
  events.AddEventListener<int>("kill", [&](int n) { total += 10 * n; });
  events.EventTrigger("kill", 2);
  // Both listeners ran: 2 + 10 * 2 = 22. Once the first is removed by its id, a trigger with 1
  // adds only 10, which makes 32.
  EXPECT_EQ(total, 22);

  // The first listener fixed the signature for this name, so one with other arguments is refused
  // with -1 instead of an id.
  EXPECT_EQ(events.AddEventListener<>("kill", [] {}), -1);
  events.EventTrigger("kill");  // wrong arguments reach nobody
  events.EventTrigger("kill", std::string("x"));
  EXPECT_EQ(total, 22);

  events.RemoveEventListener("kill", id);
  events.EventTrigger("kill", 1);
  EXPECT_EQ(total, 32);

  int pairs = 0;
  events.AddEventListener<int, float>("hit", [&](int a, float b) { pairs += a * static_cast<int>(b); });
  events.EventTrigger("hit", 3, 2.0f);
  EXPECT_EQ(pairs, 6);
  events.Clear();
  EXPECT_FALSE(events.HasEvent("kill"));
}

TEST(Events, NamedArgumentsKeepTheirType) {
  EventCenter& events = EventCenter::Instance();
  events.Clear();
  events.SetArg("prize", 10000);
  EXPECT_EQ(events.GetArg<int>("prize"), 10000);
  // Asking for the wrong type gives the fallback, just as a missing name does, so the result does
  // not tell the two apart.
  EXPECT_EQ(events.GetArg<std::string>("prize", "none"), "none");
  EXPECT_EQ(events.GetArg<int>("missing", -1), -1);
}

}  // namespace
