// World poses are kept between queries; these check that a kept pose never outlives a change above it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene.h"
#include "tests/support/engine_world.h"

namespace {
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

struct TransformCacheTest : ::testing::Test {
  test::EngineWorld world;
  Ref<SceneObject> make(const std::string& name, SceneObject* parent = nullptr) {
    return world.scene.create(name, parent);
  }
};

// The world point of a local one, worked out from the local values alone, up the chain.
Vec3 byHand(const engine::Transform& t, Vec3 p = Vec3(0)) {
  // Starts at t itself, so p is a point in t's own space, and each turn scales, rotates and then
  // shifts it into the space one level up. With p at zero the result is t's world position. No
  // kept world pose is read, which makes this an independent check on the cache.
  for (const engine::Transform* u = &t; u; u = u->parent())
    p = u->localPosition() + u->localRotation() * (u->localScale() * p);
  return p;
}

void expectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(engine::distance(a, b), 0, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                               << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST_F(TransformCacheTest, AReparentedObjectsPoseFollowsItsNewParentAndNoLongerTheOld) {
  auto oldParent = make("Old");
  auto newParent = make("New");
  oldParent->transform().setPosition({1, 0, 0});
  // The quarter turn about y takes local +z to world +x, so C's local (0, 0, 2) becomes (2, 0, 10)
  // under this parent.
  newParent->transform().setPositionAndRotation({0, 0, 10}, engine::euler(0, 90, 0));
  auto c = make("C", oldParent.get());
  c->transform().setLocalPosition({0, 0, 2});
  // This query also leaves C with a pose worked out under the old parent, which the move below has
  // to drop.
  expectNear(c->transform().position(), {1, 0, 2}, "under the old parent");
  const uint64_t before = c->transform().version();

  c->transform().setParent(&newParent->transform(), false);
  EXPECT_NE(c->transform().version(), before);
  expectNear(c->transform().position(), {2, 0, 10}, "the local place kept under the turned new parent");
  expectNear(c->transform().transformPoint({0, 0, 1}), byHand(c->transform(), {0, 0, 1}), "a point of it");

  oldParent->transform().setPosition({50, 0, 0});
  expectNear(c->transform().position(), {2, 0, 10}, "the old parent moved");
  // The turn is untouched, so C is at (0, 3, 10) plus (2, 0, 0).
  newParent->transform().setPosition({0, 3, 10});
  expectNear(c->transform().position(), {2, 3, 10}, "the new parent moved");

  c->transform().setParent(nullptr, true);
  // C has no parent now, so a move of its former one must not reach it.
  newParent->transform().setPosition({-40, 0, 0});
  expectNear(c->transform().position(), {2, 3, 10}, "let go of, keeping its place");
}

TEST_F(TransformCacheTest, AChangeAnywhereUpAChainReachesEveryLevelBelow) {
  // Each level is queried before the change, so each has a kept pose that must be dropped.
  auto a = make("A");
  auto b = make("B", a.get());
  auto c = make("C", b.get());
  auto d = make("D", c.get());
  auto side = make("Side", b.get());
  for (auto* o : {b.get(), c.get(), d.get(), side.get()}) o->transform().setLocalPosition({0, 1, 0});
  // The scale on c also stretches the offset of d below it: the heights are 1 for b, 2 for c and 2
  // + 2 * 1 = 4 for d.
  c->transform().setLocalScale({2, 2, 2});
  // The cases run in order on the same objects and nothing is reset between them, so each starts
  // from the poses the earlier ones left.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the root moved", [&] { a->transform().setPosition({5, 0, 0}); }},
      {"the root turned", [&] { a->transform().setRotation(engine::euler(90, 0, 0)); }},
      {"a middle one moved", [&] { b->transform().setLocalPosition({0, 0, 4}); }},
      {"a middle one scaled", [&] { c->transform().setLocalScale({1, 3, 1}); }},
      {"the leaf itself", [&] { d->transform().setLocalRotation(engine::euler(0, 45, 0)); }},
      {"moved twice before a query", [&] {
         // Two levels change with no query between them, so the second change meets poses that
         // were already dropped.
         b->transform().setLocalPosition({1, 1, 1});
         a->transform().setLocalPosition({0, 7, 0});
       }},
  };
  for (const auto& k : cases) {
    std::vector<uint64_t> versions;
    for (auto* o : {a.get(), b.get(), c.get(), d.get(), side.get()}) {
      // The query comes before the change on purpose: without it there would be no kept pose to go
      // stale.
      expectNear(o->transform().position(), byHand(o->transform()), k.what);
      versions.push_back(o->transform().version());
    }
    k.change();
    for (auto* o : {a.get(), b.get(), c.get(), d.get(), side.get()}) {
      expectNear(o->transform().position(), byHand(o->transform()), k.what);
      // A position alone would miss some changes: turning the leaf leaves its own position as it
      // was, but moves the point (1, 0, 0) of it.
      expectNear(o->transform().transformPoint({1, 0, 0}), byHand(o->transform(), {1, 0, 0}), k.what);
    }
    // Index 3 is d, the fourth object in the list above.
    EXPECT_NE(d->transform().version(), versions[3]) << k.what << ": the leaf is below every change";
  }
  const uint64_t still = d->transform().version();
  // side and d share b as an ancestor but lie on different branches, so dropping everything under
  // b would be too much here.
  side->transform().setLocalPosition({0, 2, 0});
  EXPECT_EQ(d->transform().version(), still) << "a sibling's change is not the leaf's";
}

}  // namespace
