#pragma once
// A headless game world with people in it: made by the director's spawn, or by hand from the npc
// template and a body model, for bodies the spawn never picks (ragdolls, mismatched models).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/support/game_world.h"

namespace test {

class People {
 public:
  People() {
    resetShared();
    world.emplace();
    world->step();
    engine::SceneObject* director = world->find("/Main");
    main = director ? director->getComponent<Main>() : nullptr;
    if (!main) ADD_FAILURE() << "the scene has no director";
  }
  ~People() {
    world.reset();
    resetShared();
  }
  People(const People&) = delete;

  // Statics outlive a scene; every world starts from the program's first values.
  static void resetShared() {
    Main::ch.clear();
    Main::chcc.clear();
    Main::English = false;
    Main::Spanish = false;
    Main::vr = 0;
    Main::MultiLang.clear();
  }

  // The next person number by the director's spawn; it starts on the next frame.
  Character* spawn(int kind) {
    main->spawn(kind);
    Character* c = Main::chcc.empty() ? nullptr : Main::chcc.back().get();
    if (!c) ADD_FAILURE() << "spawn(" << kind << ") made no person";
    return c;
  }

  // Persons up to number 2 (students), started; the player is number 2.
  Character* player() {
    while (Main::ch.size() < 3)
      if (!spawn(0)) return nullptr;
    world->step();
    return Main::chcc[2].get();
  }

  // A new body for the player's slot 2 from one of the player's templates ("m01_h_satosi", ...), as
  // the top menu gives it; it starts on the next frame.
  Character* replacePlayer(const std::string& playerTemplate, int sex, int model, int kind = 0) {
    if (!player()) return nullptr;
    auto root = engine::Templates::create("Velmora/" + playerTemplate);
    Character* c = root ? root->getComponent<Character>() : nullptr;
    if (!c) {
      ADD_FAILURE() << "no player template " << playerTemplate;
      return nullptr;
    }
    engine::destroy(Main::ch[2].get());
    c->no = 2;
    c->sex = sex;
    c->model = model;
    c->type = kind;
    Main::ch[2] = root;
    Main::chcc[2] = c;
    return c;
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
    Character* c = root->getComponent<Character>();
    if (!c) c = root->addComponent<Character>();
    c->no = static_cast<int>(Main::ch.size());
    c->type = kind;
    c->sex = sex;
    c->model = bodyModel;
    Main::ch.push_back(root);
    Main::chcc.push_back(c);
    return c;
  }

  std::optional<GameWorld> world;
  Main* main = nullptr;
};

class PersonWorld : public ::testing::Test {
 protected:
  People people;
  std::optional<GameWorld>& world = people.world;
  Main*& main = people.main;
  Character* spawn(int kind) { return people.spawn(kind); }
  Character* player() { return people.player(); }
  Character* replacePlayer(const std::string& playerTemplate, int sex, int model, int kind = 0) {
    return people.replacePlayer(playerTemplate, sex, model, kind);
  }
  Character* makePerson(const std::string& model, int kind, int sex = 0, int bodyModel = 0) {
    return people.makePerson(model, kind, sex, bodyModel);
  }
};

inline std::string nameOf(const engine::Ref<engine::SceneObject>& o) { return o ? o->name() : ""; }

}  // namespace test
