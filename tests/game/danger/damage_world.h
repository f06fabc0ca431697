#pragma once
// People on open ground for hurting: persons 0 to 5 are students with opinions of everyone, money and
// full health, in free time; the player is person 2. Blood is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/point.h"
#include "tests/game/person/stage_world.h"

namespace test {

class DamageWorld : public StageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    Main::BloodOk = true;  // as the settings menu turns it on
    for (int n = 0; n < 6; ++n) {
      Character& c = person(n);
      c.reputation.assign(70, 0);
      c.hp = c.hpMax = 100;
      c.money = 1000;
      c.timer3 = 0;
      c.murderNo = -1;
    }
  }
  // The floating texts shown so far, oldest first.
  std::vector<std::string> floatingTexts() const {
    std::vector<std::string> texts;
    for (const auto& o : world->scene.objects())
      if (auto* p = o->getComponent<point>()) texts.push_back(p->text);
    return texts;
  }
  // Objects of that name in the scene now.
  int countNamed(const std::string& name) const {
    int n = 0;
    for (const auto& o : world->scene.objects())
      if (o->name() == name) ++n;
    return n;
  }
  // Lets the victim's next hit land and show its text at once.
  void ready(Character& c) { c.timer3 = c.pointTimer = 0; }
  Character& player() { return person(people::player); }
  bool achieved(int mission) const { return main->mis1.locked[mission] != 0; }
};

}  // namespace test
