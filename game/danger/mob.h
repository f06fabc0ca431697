#pragma once
// Mob: the hostile gunman placed in the scene by hand. It is no person (no number, no health, no
// schedule): it walks at the player, and whenever it sees the player near enough it stops and shoots
// one police bullet, then stands a while. It cannot be hurt, only made to bleed.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
class SceneObject;
}  // namespace engine

class Main;

class Mob : public engine::Behaviour {
 public:
  // Set in the scene.
  // The model holding the animator: the gunman's own object, whose IK pass turns the head.
  engine::Ref<engine::SceneObject> ob;
  engine::Ref<engine::SceneObject> gunfire;  // the muzzle point

  engine::Ref<engine::SceneObject> goal;
  engine::Vec3 goalPos{0};
  engine::Vec3 NextPos{0};  // the second corner of the path, zero when it has fewer
  int goalNo = -1;
  int index = 0;
  bool isGoal = false;
  bool isGoal2 = false;  // at the last corner without having arrived
  int length = 0;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavAgent> agent;
  std::vector<engine::Vec3> path;
  bool isCrouch = false;
  float speed = 0;
  Main* main = nullptr;
  int lookTarget = 2;
  int lookCount = 0;
  float lookWeight = 0;
  float timer = 0;                 // the sight period
  float timer2 = 0;                // the stand after a shot
  float timer3 = 0;                // the re-planning period
  std::string ps3 = "GunFire";     // muzzle flash template
  std::string ps = "Eff_Blood_1";  // blood template
  std::string _stateInfo;

  void onStart() override;
  void onFrame() override;
  void onIK(int layer) override;

  engine::Routine stateVuruzu();
  void MoveUpdate();
  void calcPath();
  bool lookable(int no2, float maxDis);
  void LookAtNow(int no2);
  // Called by name half a second after the firing animation starts.
  void NPCfire();
  void NPCfire(int no2);
  // The gunman's damage entry, with the damage call's arguments: it bleeds and flinches, nothing more.
  void getDamage2(int no2, std::string parts, engine::Vec3 pos, engine::Vec3 forward, int attackpower, float damage);
  void playSound(const std::string& au);
  bool isAnime(const std::string& name);
  float getDistance(int no2);
  float getDot(int no2);

 private:
  void setAgent(bool on);
  void turnTo(const engine::Vec3& point);  // about the vertical axis only
};
