#pragma once
// trump: the card game on the director object. While it runs, its seated persons are kept out of the
// schedule.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class trump : public engine::Behaviour {
 public:
  int state = 0;                                         // phase: 0 off
  std::vector<int> member = std::vector<int>(4, -1);     // the seated persons, the player's person first
  std::vector<engine::Ref<engine::SceneObject>> card;    // the card objects by card number
  std::vector<engine::Ref<engine::SceneObject>> myCard;  // the hand slots, 13 per member
  // Quits at once: the others stand up, everyone says good-bye and the cards go.
  void endGame();
};
