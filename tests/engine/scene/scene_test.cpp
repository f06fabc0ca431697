/*
 * Exercises scene objects in a small engine world: their lifetime, lookup by path and tag,
 * templates, parenting and the order of behaviour hooks. Calls such as destroy and requestReload
 * leave a request that world.step() carries out, so the tests look once before the step and again
 * after it. The behaviours here write each hook call into the fixture's log, and the tests compare
 * that list with the expected one. Objects are held through Ref, which reads empty once its object
 * is gone.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/engine_world.h"

namespace {
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

struct SceneTest : ::testing::Test {
  std::vector<std::string> log;  // outlives the world, whose teardown still calls onDestroy
  test::EngineWorld world;
  // Bound to a member of world, so it has to be declared after it: members are initialised in the
  // order of declaration.
  engine::Scene& scene = world.scene;
  Ref<SceneObject> make(const std::string& name, SceneObject* parent = nullptr) { return scene.create(name, parent); }
};

TEST_F(SceneTest, RefReadsEmptyFromTheFrameAfterDestroy) {
  auto a = make("A");
  scene.destroy(a.get());
  EXPECT_TRUE(a);  // still there for the rest of this frame
  world.step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(engine::find("A"));
}

TEST_F(SceneTest, DestroyWithDelayAndChildrenGoWithTheirParent) {
  auto a = make("A");
  auto b = make("B", a.get());
  scene.destroy(a.get(), 0.1f);
  // At thirty frames a second two steps are about 0.067 s, short of the 0.1 s delay, and four are
  // about 0.133 s, past it.
  world.step(2);
  EXPECT_TRUE(b);
  world.step(2);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(SceneTest, FindByPathSeesActiveObjectsOnly) {
  auto a = make("A");
  auto b = make("B", a.get());
  auto c = make("C", b.get());
  // Without a C of its own, this B makes the search for "B/C" go on past the first B it may meet,
  // and makes "/B/C" fail although a root named B exists.
  make("B");  // a second B at the root
  EXPECT_EQ(engine::find("/A/B"), b);
  EXPECT_EQ(engine::find("A/B/C"), c);
  EXPECT_EQ(engine::find("B/C"), c);  // unrooted: at any depth
  EXPECT_EQ(engine::find("C"), c);
  EXPECT_FALSE(engine::find("/B/C"));
  EXPECT_FALSE(engine::find("/C"));
  b->setActive(false);
  EXPECT_FALSE(engine::find("/A/B"));
  EXPECT_FALSE(engine::find("C"));  // inactive parent hides it
  // Walking children still sees hidden ones.
  EXPECT_EQ(a->child("B/C"), c.get());
  EXPECT_EQ(a->transform().find("B"), &b->transform());
  // The search starts at an active object but still skips C, because b above it is inactive.
  EXPECT_FALSE(engine::findDeepByName(a.get(), "C"));
  b->setActive(true);
  EXPECT_EQ(engine::findDeepByNamePart(a.get(), "C"), c.get());
}

TEST_F(SceneTest, TagsFindActiveObjects) {
  auto h1 = make("h1");
  auto h2 = make("h2");
  h1->setTag("House");
  h2->setTag("House");
  EXPECT_EQ(engine::findAllWithTag("House").size(), 2u);
  h1->setActive(false);
  // h1 was made and tagged first, so the search for one object has to pass over it and not just
  // take the first with the tag.
  EXPECT_EQ(engine::findWithTag("House"), h2);
  EXPECT_EQ(engine::findAllWithTag("House").size(), 1u);
}

TEST_F(SceneTest, TemplatesMakeNamedClonesAndMissingOnesLog) {
  engine::Templates::add("Test/box", [](engine::Scene& s) { return s.create("box"); });
  auto c = engine::Templates::create("Test/box", Vec3(1, 2, 3), engine::euler(0, 90, 0));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name(), "box(Clone)");
  EXPECT_NEAR(c->transform().position().y, 2, 1e-5f);
  EXPECT_FALSE(engine::Templates::create("Test/none"));
  EXPECT_TRUE(engine::log::contains("template not found: Test/none"));
  // Templates are registered through static calls and not in the fixture's world, so they are
  // cleared here to keep them out of other tests.
  engine::Templates::clear();
}

TEST_F(SceneTest, ParentingKeepsTheWorldPoseOrTheLocalOne) {
  auto p = make("P");
  p->transform().setPosition({10, 0, 0});
  p->transform().setRotation(engine::euler(0, 90, 0));
  auto c = make("C");
  c->transform().setPosition({10, 0, 5});
  c->transform().setParent(&p->transform(), true);
  EXPECT_NEAR(c->transform().position().z, 5, 1e-4f);
  EXPECT_NEAR(c->transform().localPosition().x, -5, 1e-4f);  // +z of the world is -x under the turned parent
  auto d = make("D");
  d->transform().setLocalPosition({0, 0, 1});
  d->transform().setParent(&p->transform(), false);
  // The quarter turn takes the parent's +z to the world's +x, so the kept local place (0, 0, 1)
  // lands at 10 + 1 = 11.
  EXPECT_NEAR(d->transform().position().x, 11, 1e-4f);
  EXPECT_NEAR(p->transform().forward().x, 1, 1e-4f);
  // d is already a child of p, so accepting this would make a walk up the parents go round for
  // ever.
  p->transform().setParent(&d->transform());  // a cycle is refused
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(SceneTest, AChildMovedUnderANewParentIsWhereItWasPut) {
  // Parents changed a different number of times: the child's pose must not be read from what it
  // worked out under the old one.
  for (int changes = 0; changes < 6; ++changes) {
    auto a = make("A"), b = make("B");
    // b is moved once and a from zero to five times, so over the rounds a's number of changes is
    // below, equal to and above b's. A cache that compared such counts alone would take the equal
    // case for up to date.
    for (int i = 0; i < changes; ++i) a->transform().setPosition({1.f + i, 0, 0});
    b->transform().setPosition({0, 0, 3});
    auto c = make("C");
    c->transform().setParent(&a->transform(), false);
    c->transform().setLocalPosition({0, 1, 0});
    // Reading the position here also makes c work out its pose under a, so that there is an old
    // result to go wrong after the move to b.
    EXPECT_NEAR(c->transform().position().y, 1, 1e-4f);
    c->transform().setParent(&b->transform(), true);
    c->transform().setPosition({5, 5, 5});
    EXPECT_NEAR(engine::distance(c->transform().position(), Vec3(5, 5, 5)), 0, 1e-4f) << changes;
  }
}

// Writes its object's name and the hook into a log it does not own; the log has to outlive the
// object, since onDestroy writes too.
struct Hooks : engine::Behaviour {
  std::vector<std::string>* log;
  explicit Hooks(std::vector<std::string>* l) : log(l) {}
  void onCreate() override { log->push_back(name() + ".create"); }
  void onStart() override { log->push_back(name() + ".start"); }
  void onPhysicsStep() override { log->push_back(name() + ".physics"); }
  void onFrame() override { log->push_back(name() + ".frame"); }
  void onAfterAnimation() override { log->push_back(name() + ".after"); }
  void onDestroy() override { log->push_back(name() + ".destroy"); }
};

TEST_F(SceneTest, FrameCallsHooksInOrderAndStartsBeforeThePhysicsStep) {
  make("a")->addComponent<Hooks>(&log);
  world.step();
  // Create is written by addComponent, before the step; the other four come from the one step.
  const std::vector<std::string> want = {"a.create", "a.start", "a.physics", "a.frame", "a.after"};
  EXPECT_EQ(log, want);
}

TEST_F(SceneTest, InactiveObjectsGetNoFrameAndDestroyedOnesAreTold) {
  auto a = make("a");
  a->addComponent<Hooks>(&log);
  a->setActive(false);
  world.step();
  // Being inactive holds back start as well as the per-frame hooks, but not create, which had run
  // before the object was switched off.
  EXPECT_EQ(log, std::vector<std::string>{"a.create"});
  a->setActive(true);
  scene.destroy(a.get());
  world.step();
  EXPECT_EQ(log.back(), "a.destroy");
}

TEST_F(SceneTest, AnObjectDestroyedTwiceInAFrameGoesOnce) {
  auto a = make("a");
  a->addComponent<Hooks>(&log);
  world.step();
  scene.destroy(a.get());
  EXPECT_TRUE(engine::find("a"));  // still there until the frame ends
  scene.destroy(engine::find("a").get());
  world.step();
  EXPECT_FALSE(a);
  // The count matters more than the empty Ref above: a second teardown would show up as a second
  // line in the log.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.destroy"), 1);
}

TEST_F(SceneTest, ReloadMakesEveryObjectAfresh) {
  int builds = 0;
  scene.setBuilder([&](engine::Scene& s) {
    ++builds;
    s.create("Main");
  });
  scene.load();
  auto first = engine::find("Main");
  scene.requestReload();
  world.step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(engine::find("Main"));
  // One build comes from load and one from the step that carries out the reload.
  EXPECT_EQ(builds, 2);
}

struct Toggles : engine::Behaviour {
  std::vector<std::string>* log = nullptr;
  void onCreate() override {
    // Create comes before enable, so the log is in place when onEnable first needs it. With seen
    // null the behaviour stays silent.
    log = seen;
    if (log) log->push_back("create");
  }
  void onEnable() override {
    if (log) log->push_back("enable");
  }
  void onDisable() override {
    if (log) log->push_back("disable");
  }
  static inline std::vector<std::string>* seen = nullptr;
};

TEST_F(SceneTest, EnableFollowsTheObjectsActivityAndTheBehavioursOwnSwitch) {
  Toggles::seen = &log;
  auto parent = make("Parent");
  auto child = make("Child", parent.get());
  auto* t = child->addComponent<Toggles>();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
  parent->setActive(false);
  child->setActive(false);  // already out of the hierarchy: nothing more
  // The parent is on again but the child's own switch is still off, so no enable comes until the
  // child is switched on.
  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "disable"}));
  child->setActive(true);
  t->setEnabled(false);
  // With the behaviour's own switch off, the parent going off and on changes nothing for it; the
  // last enable comes from setEnabled(true).
  parent->setActive(false);
  parent->setActive(true);
  t->setEnabled(true);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "disable", "enable", "disable", "enable"}));

  log.clear();
  auto hidden = make("Hidden");
  hidden->setActive(false);
  hidden->addComponent<Toggles>();
  hidden->setActive(true);
  // Nothing checks whether create came before the object was switched on, just that enable follows
  // it and comes once.
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
  // The static pointer outlives the fixture, whose log it points to. Behaviours already made keep
  // their own copy for the teardown.
  Toggles::seen = nullptr;
}

}  // namespace
