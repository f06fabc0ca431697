#pragma once
// What the cameras drew: IsRendered, on a person's body renderer, tells the person core each frame
// whether a camera drew that body (Character::isRendere), which the level of detail and the decision
// tick read in the next frame. LODcull marks a person's mesh with the camera and the distance a
// culling pass would use; nothing culls by it.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Character;
namespace engine::render {
class Camera;
class MeshRenderer;
}  // namespace engine::render

class IsRendered : public engine::Behaviour {
 public:
  engine::Ref<Character> root;
  engine::Ref<engine::render::Camera> current;  // the camera current when created

  void onCreate() override;
  // After everything has read this frame's flag and before anything is drawn.
  void onAfterAnimation() override;
  void onWillRender() override;
};

class LODcull : public engine::Behaviour {
 public:
  float cullDist = 40;
  engine::Ref<engine::SceneObject> camera;
  engine::Ref<engine::render::MeshRenderer> mesh;
  float timer = 0;
  engine::Ref<Character> cc;

  // Once the body hangs under its person.
  void onStart() override;
};
