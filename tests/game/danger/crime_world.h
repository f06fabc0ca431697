#pragma once
// People in play in the open south of the gate, living their full frames: witnesses, chasers, the
// culprits they go after and the player (person 2), whose screen lines can be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/scene/areas.h"
#include "tests/game/person/person_world.h"

namespace test {

class CrimeWorld : public PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    world->scriptInput();
    me = player();
    ASSERT_NE(me, nullptr);
    for (int n = 0; n < 3; ++n) {
      person(n).stopAllRoutines();
      person(n).state = Character::st::freetime;
      place(person(n), 40.f + 6 * n, 40);  // out of everybody's way
    }
    main->isTopMenu = false;
    main->loadComplete = main->loadComplete3 = true;  // in play: everybody's frame runs in full
    // The camera looks on, so that the bodies there are animated.
    if (me->cameraTransform) me->cameraTransform->transform().setPosition(scene::kGate + engine::Vec3(0, 3, -8));
    world->step();
  }

  // A started person of that kind standing at (x, z) from the gate's open ground, facing +z.
  Character& at(int kind, float x, float z, int sex = 0) {
    Character& c = *spawn(kind);
    world->step();
    c.sex = sex;
    c.stopAllRoutines();
    c.state = Character::st::freetime;
    c.murderNo = c.deadNo = -1;
    place(c, x, z);
    return c;
  }
  static void place(Character& c, float x, float z) {
    c.transform().setPosition(scene::kGate + engine::Vec3(x, 0, z));
    c.transform().setRotation(engine::kIdentity);
    c.isGoal = true;
  }
  // Steps until the test holds, at most `frames` frames; false when it never did.
  bool stepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world->step();
    }
    return done();
  }
  static std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : ""; }
  std::string message() const { return me->gameMessage ? me->gameMessage->text() : ""; }
  std::string screen() const { return me->ActionText1 ? me->ActionText1->text() : ""; }

  Character* me = nullptr;  // the player
};

}  // namespace test
