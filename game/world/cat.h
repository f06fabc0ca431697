#pragma once
// cat: the town cat "/cat", living around the player's home. It potters about near the home way point
// and, while the player passes within a band of distance, trots after the player and sits down close
// by, now and then mewing and turning to look at the player.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
namespace render {
class MeshRenderer;
}
}  // namespace engine

class Main;

class cat : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<Main> main;
  engine::Ref<engine::Animator> anim;     // booleans "Walk" and "Run", trigger "Cry"
  engine::Ref<engine::SceneObject> goal;  // the player's body it follows, or none
  engine::Vec3 goalPos{0};                // snapped to the nav mesh
  std::vector<engine::Vec3> path;         // the corners of the current path
  engine::Ref<engine::NavAgent> agent;    // enabled only while a point is sampled or a path computed
  int index = 0;                          // the corner walked to
  engine::Vec3 homePos{0};                // "/WayPoint/home" when the cat was made
  bool isGoal = true;
  engine::Vec3 goalBias{0};                        // where to sit relative to the followed object
  float distHome = 0, distOwn = 0;                 // from the cat to homePos and to the player
  engine::Ref<engine::render::MeshRenderer> mesh;  // "/cat/cu_cat_mesh"
  float timer2 = 3;                                // seconds to the next re-aim at a moving goal

  void onStart() override;
  void onFrame() override;

  void LookAtNow();  // faces the player; nothing while the player's slot is empty
  void playSound(const std::string& clip);

  void calcPath();
  // A point of the nav mesh near p, at least d/2 away; p itself when none is found.
  engine::Vec3 getEscapePos(const engine::Vec3& p, float d);

 private:
  engine::Routine life();
  // Waits until the cat arrives or the give-up timer runs out, which then starts again.
  engine::Routine walkUntilThere();
  float giveUp = 10;  // seconds; not reset on arrival, so it counts the walking of several plans
  void mew();
  void refreshDistances();
  // The distance to p, taken at p's height when the two differ by less than a storey.
  float distanceTo(const engine::Vec3& p) const;
};
