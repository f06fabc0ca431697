#pragma once
// A headless game world with people in it, past the director's start step: made by the director's
// spawn, or by hand from the npc template and a body model, for bodies the spawn never picks (ragdolls,
// mismatched models).
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/support/people.h"
#include "tests/support/world_test.h"

namespace test {

class PersonWorld : public GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }

  // The next person number by the director's spawn; it starts on the next frame.
  Character* spawn(int kind) { return &spawnAs(*main, static_cast<int>(Main::ch.size()), kind); }

  // Persons up to number 2 (students), started; the player is number 2.
  Character* player() {
    while (Main::ch.size() < 3) spawn(kind::student);
    world->step();
    return Main::personAt(people::player);
  }

  // A new body for the player's slot 2 from one of the player's templates ("m01_h_satosi", ...), as
  // the top menu gives it; it starts on the next frame.
  Character* replacePlayer(const std::string& playerTemplate, int sex, int model, int kind = 0) {
    if (!player()) return nullptr;
    auto root = engine::Templates::create("Velmora/" + playerTemplate);
    if (!root || !root->getComponent<Character>()) {
      ADD_FAILURE() << "no player template " << playerTemplate;
      return nullptr;
    }
    engine::destroy(Main::ch[people::player].get());
    Character& c = putAt(2, root);
    c.no = 2;
    c.sex = sex;
    c.model = model;
    c.type = kind;
    return &c;
  }

  // A person of that kind on the npc root with the body model `model` (a body template name).
  Character* makePerson(const std::string& model, int kind, int sex = 0, int bodyModel = 0) {
    auto root = engine::Templates::create("Velmora/npc");
    auto body = engine::Templates::create("Velmora/" + model);
    if (!root || !body) {
      ADD_FAILURE() << "no template for " << model;
      return nullptr;
    }
    body->transform().setParent(&root->transform(), false);
    const int n = static_cast<int>(Main::ch.size());
    Character& c = putAt(n, root);
    c.no = n;
    c.type = kind;
    c.sex = sex;
    c.model = bodyModel;
    return &c;
  }
};

inline std::string nameOf(const engine::Ref<engine::SceneObject>& o) { return o ? o->name() : ""; }

}  // namespace test
