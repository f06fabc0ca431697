#pragma once
// lift: one car of the chair lift. It runs a closed loop of four way points (boarding station, top
// station, and back), seats up to six people waiting at the bottom and sets them down at the top,
// where they go skiing.
#include <array>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;
class Main2;

class lift : public engine::Behaviour {
 public:
  static constexpr int kSeats = 6;

  engine::Ref<Main> main;
  engine::Ref<Main2> main2;
  std::array<int, 4> cross{33, 34, 35, 36};  // way points of the loop: boarding, top, and the way back
  int next = 1;                              // into cross: the way point the car heads for
  float speed = 7;                           // metres per second before the game-speed factors
  float timer = 0;                           // to the next station check
  int no = 0;                                // the car's number, distinct per car; riders carry it

  void onStart() override;
  void onFrame() override;

 private:
  engine::SceneObject* wayPoint(int n) const;
  void checkStation();
  void board();
  void setDown();
};
