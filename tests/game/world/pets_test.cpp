// Pets: carried in the arms at their kind's pose, following their owner at a run, fetching what the
// owner throws and bringing it back, and eating food.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/vocab/people.h"
#include "game/world/animal.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

using engine::Vec3;

class Pets : public EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    pets.clear();
    for (const auto& o : world->scene.objects())
      if (o->name() == "animal" && !o->transform().parent())
        if (auto* a = o->getComponent<animal>()) pets.push_back(a);
    ASSERT_EQ(pets.size(), 3u);
    dog = petOfKind(animal::dogKind);
    ASSERT_TRUE(dog);
    playerObject = &object(people::player);
  }
  animal* petOfKind(int kind) const {
    for (animal* a : pets)
      if (a->type == kind) return a;
    return nullptr;
  }
  // The dog is told to follow with the player `away` metres east of it.
  void followWithPlayerAt(float away) {
    playerObject->transform().setPosition(dog->transform().position() + Vec3(away, 0, 0));
    dog->goalNo = people::player;
    dog->isGoal = true;
  }
  float toPlayer(const animal& a) const {
    return engine::distance(a.transform().position(), playerObject->transform().position());
  }
  // Steps until the condition holds, for at most `seconds`; false when it never did.
  template <class F>
  bool stepUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      world->step();
    }
    return done();
  }
  // A loose item of that template, lying on the ground east of the dog, as the player threw it.
  engine::Ref<engine::SceneObject> thrown(const std::string& path, const std::string& name, float away) {
    auto item = engine::Templates::create(path, dog->transform().position() + Vec3(away, 0.2f, 0));
    item->setName(name);
    p->throwedItem = item;
    return item;
  }

  std::vector<animal*> pets;
  animal* dog = nullptr;
  engine::SceneObject* playerObject = nullptr;
};

TEST_F(Pets, TheSceneHasACatAGoatAndADogWithTheirModels) {
  const std::pair<int, const char*> kinds[] = {
      {animal::catKind, "cat"}, {animal::goatKind, "goat"}, {animal::dogKind, "dog"}};
  for (const auto& [kind, model] : kinds) {
    SCOPED_TRACE(model);
    animal* a = petOfKind(kind);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->obj);
    EXPECT_EQ(a->obj->name(), model);
    EXPECT_EQ(a->obj->transform().parent(), &a->transform());
    EXPECT_EQ(a->obj->transform().localPosition(), Vec3(0));
    EXPECT_TRUE(kind == animal::goatKind ? a->anim2 : a->anim);
    EXPECT_TRUE(a->agent);
    EXPECT_TRUE(a->audioSource);
  }
}

TEST_F(Pets, CarryingHoldsThePetStillInTheArmsUntilItIsPutDown) {
  const std::pair<int, Vec3> poses[] = {{animal::catKind, {0.172f, 1.134f, 0.093f}},
                                        {animal::goatKind, {-0.273f, 0.62f, 0.106f}},
                                        {animal::dogKind, {0.014f, 0.82f, 0.068f}}};
  for (const auto& [kind, pose] : poses) {
    SCOPED_TRACE(kind);
    freshWorld();
    animal* a = petOfKind(kind);
    a->carry(people::player);
    EXPECT_EQ(p->dakkoAnimal.get(), a);
    EXPECT_EQ(p->isDakko, people::carriedPet);
    EXPECT_TRUE(a->wait);
    EXPECT_EQ(a->transform().parent(), &playerObject->transform());
    world->step(6 * 30);  // longer than any rest: the pet does nothing in the arms
    EXPECT_EQ(a->transform().parent(), &playerObject->transform());
    EXPECT_NEAR(engine::distance(a->transform().localPosition(), pose), 0, 1e-4f);

    playerObject->transform().setPosition(Vec3(-60, 0, -20));
    a->drop(people::player);
    EXPECT_FALSE(a->transform().parent());
    EXPECT_FALSE(a->wait);
    EXPECT_EQ(a->transform().position(), Vec3(-60, 0, -20));
    EXPECT_TRUE(stepUntil(12, [&] { return engine::distance(a->transform().position(), Vec3(-60, 0, -20)) > 1; }))
        << "it wanders off again";
  }
}

TEST_F(Pets, AFollowingPetRunsToItsOwner) {
  followWithPlayerAt(12);
  ASSERT_TRUE(stepUntil(4, [&] { return !dog->isGoal && !dog->isGoal2; })) << "it re-plans after its rest";
  world->step();
  EXPECT_GE(dog->speed, 2.5f) << "more than 10 m away";
  EXPECT_TRUE(dog->anim->getBool("IsRunning"));
  EXPECT_FALSE(dog->anim->getBool("IsWalking"));
  ASSERT_TRUE(stepUntil(10, [&] { return dog->isGoal; }));
  EXPECT_LE(toPlayer(*dog), 1.5f + 0.5f);
  EXPECT_FALSE(dog->anim->getBool("IsRunning"));

  // The owner walks off: after its rest the pet comes after it again.
  playerObject->transform().translate(Vec3(0, 0, 6));
  ASSERT_TRUE(stepUntil(10, [&] { return dog->isGoal && toPlayer(*dog) <= 2; }));
}

TEST_F(Pets, AThrownThingIsFetchedAndDroppedAtTheOwnersFeet) {
  followWithPlayerAt(3);
  auto bat = thrown("Bat", "Bat", 6);
  ASSERT_TRUE(stepUntil(12, [&] { return dog->holdItem == bat; }));
  EXPECT_EQ(bat->transform().parent(), &dog->transform());
  EXPECT_EQ(bat->transform().localPosition(), Vec3(0, 0.35f, 0));
  EXPECT_TRUE(bat->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_FALSE(p->throwedItem);

  ASSERT_TRUE(stepUntil(12, [&] { return !dog->holdItem; }));
  EXPECT_FALSE(bat->transform().parent());
  EXPECT_FALSE(bat->getComponent<engine::RigidBody>()->isKinematic()) << "it falls under physics";
  EXPECT_LE(toPlayer(*dog), 1.5f + 0.5f);
  world->step(8 * 30);
  EXPECT_FALSE(dog->holdItem) << "it is not fetched again";
}

TEST_F(Pets, ThrownFoodIsEatenTwoToFourSecondsAfterThePetReachesIt) {
  followWithPlayerAt(2);
  const std::string food = p->foods.at(0);
  auto item = thrown("foods/" + food, food, 5);
  ASSERT_TRUE(p->isFoods(item.get()));
  item->getComponent<engine::RigidBody>()->setKinematic(true);  // lying still where it landed
  engine::Audio::clearPlays();
  ASSERT_TRUE(stepUntil(12, [&] {
    return dog->isGoal && engine::distance(dog->transform().position(), item->transform().position()) < 0.3f;
  }));
  EXPECT_TRUE(dog->anim->getBool("Bite"));
  int eats = 0;
  for (const auto& play : engine::Audio::plays()) eats += play.clip == main->se24 ? 1 : 0;
  EXPECT_EQ(eats, 1);
  world->step(2 * 30 - 3);
  EXPECT_TRUE(item) << "not before 2 s";
  world->step(2 * 30 + 6);
  EXPECT_FALSE(item) << "by 4 s";
  EXPECT_FALSE(dog->holdItem);
}

TEST_F(Pets, AWanderingPetWalksAboutItsSpot) {
  const Vec3 spot = dog->transform().position();
  ASSERT_TRUE(stepUntil(8, [&] { return dog->anim->getBool("IsWalking"); }));
  EXPECT_GE(dog->speed, 0.7f);
  EXPECT_LE(dog->speed, 1.5f);
  EXPECT_FALSE(dog->anim->getBool("IsRunning"));
  EXPECT_LE(engine::distance(dog->goalPos, spot), 5 * 1.8f + 3) << "offsets of up to 5 m on each axis";
  ASSERT_TRUE(stepUntil(15, [&] { return dog->isGoal || dog->isGoal2; }));
  EXPECT_FALSE(dog->anim->getBool("IsWalking"));
}

// A wander point the mesh does not connect to the pet's ground (beyond the pasture fence) ends the
// walk where the mesh comes nearest; the pet stands there with the path it walked, and after its rest
// wanders on.
TEST_F(Pets, AWanderPointOutOfReachEndsTheWalkAtTheNearestReachablePoint) {
  const Vec3 start{-48.1f, 0.05f, -40.2f}, outOfReach{-43.4f, 0.05f, -42.4f};
  ASSERT_TRUE(stepUntil(8, [&] { return !dog->isGoal && !dog->isGoal2; })) << "it sets out on a wander";
  dog->transform().setPosition(start);
  dog->goalPos = outOfReach;
  dog->calcPath();
  ASSERT_GE(dog->path.size(), 2u);
  const Vec3 nearest = dog->path.back();
  ASSERT_GT(engine::distance(nearest, outOfReach), 1) << "the point lies out of reach";

  ASSERT_TRUE(stepUntil(15, [&] { return dog->isGoal2; })) << "the walk ends";
  EXPECT_LT(engine::distance(dog->transform().position(), nearest), 0.6f);
  const std::vector<Vec3> walked = dog->path;
  for (int i = 0; i < 20; ++i) {  // shorter than the shortest rest
    world->step();
    ASSERT_EQ(dog->path, walked) << "planned again from where the mesh ends, frame " << i;
    ASSERT_TRUE(dog->isGoal2);
  }
  EXPECT_TRUE(stepUntil(12, [&] { return engine::distance(dog->transform().position(), nearest) > 1; }))
      << "it wanders on";
}

TEST_F(Pets, NoWanderPointOffTheMeshLeavesThePetWhereItIs) {
  dog->transform().setPosition(Vec3(0, 200, 0));
  EXPECT_EQ(dog->getRandomPos(5), Vec3(0, 200, 0));
}

}  // namespace
}  // namespace test
