#pragma once
// People on open ground beside rockets, time bombs and mines, and the blasts and sounds they make.
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "tests/game/danger/damage_world.h"

namespace test {

class ExplosiveWorld : public DamageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(DamageWorld::makeWorld());
    for (int n = 0; n < 6; ++n) person(n).hp = person(n).hpMax = 100000;  // no hit kills here
    engine::Audio::clearPlays();
  }
  // A new object from the template, named without "(Clone)" as its maker names it, started.
  engine::SceneObject* made(const std::string& path, const engine::Vec3& at) {
    auto o = engine::Templates::create(path, at);
    if (!o) {
      ADD_FAILURE() << "no template " << path;
      return nullptr;
    }
    removeCloneSuffix(o.get());
    world->step();
    return o.get();
  }
  engine::Vec3 at(int n) const { return Main::ch[n]->transform().position(); }
  int blasts() const {
    int count = 0;
    for (const auto& play : engine::Audio::plays()) count += play.clip == main->se34 ? 1 : 0;
    return count;
  }
  static engine::Collider& colliderOf(engine::SceneObject& o) { return *o.getComponent<engine::Collider>(); }
  // A collider of person n's body, whose root is the person.
  engine::Collider& bodyCollider(int n) { return *person(n).playerHipmaster->getComponent<engine::Collider>(); }
};

}  // namespace test
