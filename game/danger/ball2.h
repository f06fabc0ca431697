#pragma once
// ball2: on everything thrown to fly straight for a while: the balls ("sball", "vball", "bball", ...),
// arrows ("arrow") and throwing knives ("ThrowingKnife"), and on the bow and knife bundles that count
// what is left. Only a flying object (one with an owner) acts: arrows and knives stick in what they
// hit and hurt people, balls drop off walls and are caught by people, which starts a game of catch.
// The thrower sets owner and timer as it lets go.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Character;
class Main;
namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

class ball2 : public engine::Behaviour {
 public:
  int owner = -1;   // the thrower; -1 while the object is free
  float timer = 0;  // seconds of straight flight left before it falls
  int zansu = 1;    // arrows or knives in a held bundle; a thrown one carries 1
  engine::Ref<Main> main;
  engine::Ref<engine::RigidBody> rb;

  void onStart() override;
  void onFrame() override;
  void onContactEnter(const engine::Collision& contact) override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool sticks() const;  // an arrow or a knife
  void stickIn(engine::SceneObject* into);
  void catchBy(Character& catcher);
};
