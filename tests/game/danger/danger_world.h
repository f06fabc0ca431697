#pragma once
// A headless world for deaths and ragdolls: people by the director's spawn, started, and the pools of
// blood a death leaves counted.
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "tests/game/person/person_world.h"

namespace test {

class DangerWorld : public PersonWorld {
 protected:
  // A started person of that kind by the director's spawn.
  Character& spawned(int kind) {
    Character* c = spawn(kind);
    world->step(2);
    return *c;
  }

  // A person on the npc root wearing that body model as its model child, as the spawn names it.
  Character* wearing(const std::string& model, int kind, int sex = 0, int bodyModel = 0) {
    Character* c = makePerson(model, kind, sex, bodyModel);
    if (!c) return nullptr;
    c->mecanim = engine::findDeepByName(&c->object(), model + "(Clone)");
    if (c->mecanim) c->mecanim->setName(model);
    return c;
  }

  // The pool template belongs to the world effects; a plain one stands in where it is not built.
  static void ensureBloodPool() {
    if (!engine::Templates::has("Blood"))
      engine::Templates::add("Blood", [](engine::Scene& scene) { return scene.create("Blood"); });
  }

  int poolCount() const {
    int n = 0;
    for (const auto& o : world->scene.objects())
      if (o && !o->transform().parent() && o->name().rfind("Blood", 0) == 0) ++n;
    return n;
  }

  static engine::RigidBody* bodyAt(engine::SceneObject* root, const std::string& bone) {
    engine::SceneObject* o = root ? engine::findDeepByName(root, bone) : nullptr;
    return o ? o->getComponent<engine::RigidBody>() : nullptr;
  }
};

}  // namespace test
