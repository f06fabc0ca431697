#pragma once
// The school day's routines under test: people from ScheduleWorld, a seat and desk of their own
// where a test needs one, and arrivals made by hand (the walk itself is the path follower's).
#include <cmath>
#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/world/chair.h"
#include "tests/game/schedule/schedule_world.h"

namespace test {

class RoutineWorld : public ScheduleWorld {
 protected:
  using st = Character::st;

  void dropWorld() override {
    for (auto& o : made)
      if (o) engine::destroy(o.get());
    made.clear();
    ScheduleWorld::dropWorld();
  }

  // A person with a head, so that others can find it as the nearest person.
  Character* person(int no, int type = kind::student, engine::Vec3 at = scene::kGate) {
    Character* c = ScheduleWorld::person(no, type, at);
    if (!c) return nullptr;
    auto head = world->scene.create("Head");
    head->transform().setParent(&c->transform(), false);
    head->transform().setLocalPosition(engine::Vec3(0, 1.5f, 0));
    c->playerHead = head;
    return c;
  }

  static void seconds(float s) { world->step(static_cast<int>(std::ceil(s * 30)) + 1); }
  static std::string balloon(const Character* c) { return c->fukidasi ? c->fukidasi->text() : "(no balloon)"; }

  // Puts the person where its walk was going and reports the arrival, as the path follower would.
  static void arrive(Character* c) {
    const engine::Vec3 at = c->goal ? c->goal->transform().position() : c->goalPos;
    c->transform().setPosition(at);
    c->isGoal = true;
    c->isGoal2 = false;
  }

  // A classroom chair (with its seat anchor) and a desk of the person's own, `away` metres east.
  void giveSeat(Character* c, float away = 3) {
    const engine::Vec3 at = c->transform().position() + engine::Vec3(away, 0, 0);
    auto seatChair = engine::Templates::create("Chair", at, engine::Quat{1, 0, 0, 0});
    ASSERT_TRUE(seatChair);
    auto anchor = world->scene.create("Chair (" + std::to_string(c->no) + ")");
    anchor->transform().setParent(&seatChair->transform(), false);
    auto desk = engine::Templates::create("desk02", at + engine::Vec3(0, 0, 0.5f), engine::Quat{1, 0, 0, 0});
    if (static_cast<int>(Main::studentChair.size()) <= c->no) Main::studentChair.resize(c->no + 1);
    Main::studentChair[c->no] = anchor;
    c->myDesk = desk;
    made.push_back(seatChair);
    made.push_back(desk);
  }

  static ::chair* chairOf(Character* c) { return Main::studentChair[c->no]->root()->getComponent<::chair>(); }

  std::vector<engine::Ref<engine::SceneObject>> made;
};

}  // namespace test
