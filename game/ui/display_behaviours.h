#pragma once
// Small behaviours the scene puts on objects: turning to face the camera, the renderer kept for a
// shader level switch, a surface's material kind, a button that loads a scene (and quits on escape),
// and the hidden mouse pointer.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::render {
class Camera;
class MeshRenderer;
}  // namespace engine::render

class LODshader : public engine::Behaviour {
 public:
  engine::Ref<engine::render::MeshRenderer> rend;
  void onStart() override;
};

class LookAtCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::render::Camera> lookAtCamera;  // empty: the main camera
  bool lookOnlyOnAwake = false;
  void onStart() override;
  void onFrame() override;
  // Turns the object's forward axis to the camera's position.
  void LookCam();
};

class MaterialType : public engine::Behaviour {
 public:
  enum class MaterialTypeEnum { Plaster, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water };
  MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;
};

class MenuButton : public engine::Behaviour {
 public:
  std::string SceneName;
  // For a button's click.
  void ButtonClick();
  void onFrame() override;
};

class MouseLock : public engine::Behaviour {
 public:
  void onFrame() override;
};

class NewBehaviourScript : public engine::Behaviour {};
