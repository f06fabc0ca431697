#pragma once
// A town house. The houses have no furnished inside of their own: while the player is in a house's
// trigger its interior stands in the house, made from a template ("room" for an even house number,
// "room2" for an odd one), and the first visit scatters loot: sometimes a coin, always two items.
// The player's body meets the trigger with several colliders, each reported on its own, so the house
// keeps the player's colliders inside: the interior comes with the first and goes with the last.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class house : public engine::Behaviour {
 public:
  engine::Ref<Main> main;
  bool first = true;  // no visit yet: the loot is still to come
  int no = 0;         // numbered by the director in the order the scene lists the houses

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void enterRoom();
  void scatterLoot(const engine::SceneObject& room);
  bool holds(const engine::Collider& c) const;
  void forgetGone();
  std::vector<engine::Ref<engine::Collider>> playerColliders_;  // the player's colliders now in the trigger
};
