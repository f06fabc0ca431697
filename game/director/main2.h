#pragma once
// Main2: the registry of shared spots on "/Main2": library chairs, men's toilets, council-room chairs
// and sea-side chairs. Each spot has one holder entry (a person number, -1 free) at the same index.
// A taker writes its own number into a free entry; once a second the sweep frees every spot whose
// holder has walked away from it.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Main;

class Main2 : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // Release distances in metres: a holder this far from its spot or farther lets it go.
  static constexpr float kLibChairRelease = 1.0f;
  static constexpr float kMensToiletRelease = 2.0f;
  static constexpr float kCouncilChairRelease = 1.0f;
  static constexpr float kSeaChairRelease = 1.5f;
  static constexpr float kSweepPeriod = 1.0f;

  engine::Ref<Main> main;
  std::vector<ObjectRef> wayPoints;
  std::vector<ObjectRef> libChairs;
  std::vector<int> libChairsOwn;
  std::vector<ObjectRef> mensToilets;
  std::vector<int> mensToiletsOwn;
  std::vector<ObjectRef> CouncilChairs;
  std::vector<int> CouncilChairsOwn;
  std::vector<ObjectRef> SeaChairs;
  std::vector<int> SeaChairsOwn;
  float timer = kSweepPeriod;

  void onStart() override;
  void onFrame() override;

 private:
  void sweep();
};
