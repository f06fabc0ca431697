#pragma once
// What the player's action step finds out once and keeps for the rest of one frame; nothing of it
// lives on to the next frame.

struct ActionFrame {
  int nearestNo = -1;  // the nearest person in sight, -1 none
  bool noNearest = true;
  float nearestDistance = 0;  // from the player; 0 when there is none
  // Some other person holds the object in reach (hand or torso); found out just before the cart.
  bool pickupHeldByOther = false;

  static constexpr float kReach = 1;  // a person is in reach under this distance
  bool nearestInReach() const { return !noNearest && nearestDistance < kReach; }
};
