#pragma once
// The orbit camera on the main camera: each frame after animation it puts the pivot "Target" on an
// orbit around the player's head, pulls it in front of walls and brings the camera to it. The same
// behaviour serves the first-person, aim, scope, phone-camera, photo-booth, batting, card-game and
// split-screen views.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;
namespace engine::render {
class Camera;
}

class TPSCamera : public engine::Behaviour {
 public:
  float cameraRotateSpeed = 80;
  engine::Ref<engine::SceneObject> LookAtTarget;
  float horizontalAngle = 0;
  float verticalAngle = 0;
  float distance = 5;
  float dist = 0;
  engine::Ref<Main> main;
  engine::Vec3 Offset{0, 0, 0};
  float ax2 = 0, ay2 = 0;
  engine::Vec3 pos{0, 0, 0};
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::render::Camera> cam;

  void onCreate() override;
  void onAfterAnimation() override;

 private:
  void chooseMode();
  void autoTurn();
  void turnByInput();
  float clearDistance(const engine::Vec3& aim, const engine::Vec3& to) const;
  void pullInFrontOfWalls(const engine::Vec3& aim);
  void placeCamera(const engine::Vec3& aim);
  // True after each warp of the player (into play, by the move menu): the view then starts afresh
  // behind the player.
  bool playerJumped();
  void keepUpright();

  int warpsSeen_ = 0;
};
