#pragma once
// bus: the driverless bus on "/bus". It drives a closed loop of way points and stands 5 s at its two
// stops (way points 1 and 3), where people waiting for it board and riders get off: the sea trip's
// riders at the sea, the others back in town.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;
class Main;

class bus : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> way;  // the loop, driven in order (the scene sets it)
  int index = 0;                                      // the way point driven to
  float speed = 0;                                    // 2 to 6 while driving, 0 standing
  bool stopFlag = false;                              // standing, at a stop or blocked
  float greenTimer = 0;                               // seconds it still stands
  engine::Ref<Main> main;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  // Boards the people waiting within reach and lets off the riders whose trip ends here.
  void rideNPC();
};

namespace bus_deck {
// Puts c on the deck of a moving vehicle at a random spot, and keeps it within the deck while it rides.
void standOn(Character& c, engine::SceneObject& deck);
}  // namespace bus_deck
