// The animation step of a school's worth of people: each on its own skeleton, walking, sitting down
// and standing up on a shared controller, with a look-at and a hand goal in every IK pass.
#include <benchmark/benchmark.h>

#include "engine/anim/animation_service.h"
#include "engine/anim/animator.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kPeople = 120;

// Idle is the hub: walking and sitting each lead only to and from it, so a walker told to sit
// passes through idle first.
std::shared_ptr<engine::AnimatorController> personController() {
  using namespace engine;
  auto c = std::make_shared<AnimatorController>("bench person");
  c->addParameter("speed", ParameterType::Float, 1);
  c->addParameter("SitDown", ParameterType::Bool);
  c->addState(0, "idle", {.length = 2, .pose = "stand"});
  c->addState(
      0, "Walk",
      {.length = 1, .speedParameter = "speed", .pose = "walk", .events = {{0.25f, "FootStep"}, {0.75f, "FootStep"}}});
  c->addState(0, "SitDown", {.length = 1, .pose = "sit"});
  // The benchmark sets speed to 1 or 0, clear of the threshold on both sides; at exactly 0.1
  // neither this transition nor the one back would fire.
  c->addTransition(0, "idle", "Walk", {{"speed", ConditionMode::Greater, 0.1f}});
  c->addTransition(0, "Walk", "idle", {{"speed", ConditionMode::Less, 0.1f}});
  c->addTransition(0, "idle", "SitDown", {{"SitDown", ConditionMode::If}});
  c->addTransition(0, "SitDown", "idle", {{"SitDown", ConditionMode::IfNot}});
  const int upper = c->addLayer("UpperBody", 1, true, upperBody());
  c->addState(upper, "none");
  return c;
}

// Goals are offsets from the person's own position, so the reach asked for is the same wherever in
// the grid they stand.
struct Looker : engine::Behaviour {
  void onIK(int layer) override {
    auto* a = object().getComponent<engine::Animator>();
    a->setLookAtPosition(transform().position() + engine::Vec3(1, 1.5f, 2));
    a->setLookAtWeight(1, 0.3f);
    a->setIKPosition(engine::IKGoal::RightHand, transform().position() + engine::Vec3(0.3f, 1.0f, 0.3f));
    a->setIKPositionWeight(engine::IKGoal::RightHand, 1);
  }
};

// The people are built once, before the timed loop; the timing covers the parameter writes as well
// as the frame itself.
void BM_AnimateSchool(benchmark::State& state) {
  engine::log::setQuiet(true);
  engine::Time::reset();
  engine::Scene scene;
  engine::App app(scene);
  auto controller = personController();
  std::vector<engine::Animator*> animators;
  int steps = 0;
  for (int i = 0; i < kPeople; ++i) {
    // Rows of twelve, 2 apart: person 13 stands at x 2, z 2.
    auto person =
        scene.create("person", engine::Vec3(static_cast<float>(i % 12) * 2, 0, static_cast<float>(i / 12) * 2));
    engine::Skeleton::build(*person);
    auto* a = person->addComponent<engine::Animator>();
    a->setController(controller);
    a->onEvent("FootStep", [&steps] { ++steps; });
    person->addComponent<Looker>();
    animators.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // Every person changes what they do now and then, so transitions run all the time.
    for (int i = 0; i < kPeople; ++i) {
      // A 200-frame cycle: 100 frames walking, 50 standing, 50 sitting. The shift of 7 per person
      // spreads them over it: at frame 0, person 10 is at 70 and walks, person 20 at 140 stands,
      // person 25 at 175 sits.
      const int phase = (frame + i * 7) % 200;
      animators[i]->setFloat("speed", phase < 100 ? 1.0f : 0.0f);
      animators[i]->setBool("SitDown", phase >= 150);
    }
    app.frame(engine::Time::kDefaultFrameMicros);
    ++frame;
  }
  benchmark::DoNotOptimize(steps);
  // Cleared while steps still exists: the event handlers hold it by reference, and scene, declared
  // earlier, is destroyed after it.
  scene.clear();
}
BENCHMARK(BM_AnimateSchool)->Unit(benchmark::kMillisecond);

}  // namespace
