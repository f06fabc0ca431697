#pragma once
// A world with the player and a few people, for the director's world effects.
#include <string_view>

#include "engine/scene/scene.h"
#include "tests/game/person/person_world.h"

namespace test {

class EffectsWorld : public PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p);
  }

  // Active objects of the scene with exactly that name.
  int countNamed(std::string_view name) const {
    int n = 0;
    for (const auto& o : world->scene.objects()) n += o->activeInHierarchy() && o->name() == name ? 1 : 0;
    return n;
  }
  engine::SceneObject* lastNamed(std::string_view name) const {
    engine::SceneObject* found = nullptr;
    for (const auto& o : world->scene.objects())
      if (o->activeInHierarchy() && o->name() == name) found = o.get();
    return found;
  }

  Character* p = nullptr;
};

}  // namespace test
