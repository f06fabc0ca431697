#pragma once
// CrawTrigger: a claw machine's grabber, a trigger with a hinge joint under the machine's moving claw
// head. One paid play takes the head away from the player and then sideways (the player stops each leg
// with a button), lowers it, closes the arms on the toy it touched, lifts it and carries it back over
// the chute, where the arms open. A toy caught off centre may fall out on the way, after a hold time
// that grows the nearer to the centre it hangs; a well-centred one is never dropped early.
#include <array>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class HingeJoint;
}

class CrawTrigger : public engine::Behaviour {
 public:
  // The phases of a play, in the order they come.
  static constexpr float kIdle = 0, kAway = 1, kSideways = 2, kLowering = 3, kClosing = 4, kLifting = 5,
                         kBackSideways = 6, kBack = 7, kOpening = 8, kDone = 9;
  // The machines by their entry in the director's list.
  static constexpr std::array<const char*, 3> kMachines = {"toycraw", "toycraw2", "toycraw3"};
  static constexpr const char* kWonTag = "Untagged";

  float crawState = kIdle;                     // the phase, a whole number
  engine::Ref<engine::SceneObject> craw;       // the claw head; its limits are in its local coordinates
  engine::Ref<engine::SceneObject> RightCraw;  // the arms close and open about their local z
  engine::Ref<engine::SceneObject> LeftCraw;
  engine::Ref<engine::SceneObject> catchToy;  // what this play caught
  engine::Ref<engine::HingeJoint> joint;      // holds the caught toy's body
  float holdTimer = 0;                        // seconds the caught toy still hangs on; 0: to the chute

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  // One play, a step a frame until it is done.
  engine::Routine ToyCrawMoving();
  void resetCraw();
  // Lets the caught toy go: out of the grabber, off the joint, solid again, forgotten.
  void dropItem();
  // How long a toy caught d metres off centre hangs on, for the draw t in 0..9999; 0: it never falls.
  static float holdTime(float d, int t);

 private:
  bool hasParts() const;
  void stepPhases(float dt);
  void grab();
  void disconnect();
};
