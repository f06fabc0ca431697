#pragma once
// Person bodies made of low-poly parts on a humanoid skeleton, in the three rigs the game binds:
//   standard  bones named as the humanoid ("Hips", "Spine", "Head", ...), "LeftArm" for the armband
//   "_M"      the humanoid bones under "Root_M", with "Spine1_M", "Neck_M", "Head_M", "Wrist_L/R"
//   joint     the humanoid bones under "joint_HipMaster", with "joint_Torso", "joint_Neck", "joint_Head"
// An animated body carries the person animator; a ragdoll carries a rigid body on each main bone,
// joined to its parent's.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace scene {

enum class Rig { Standard, M, Joint };

struct BodyLook {
  engine::Vec4 skin{0.96f, 0.82f, 0.7f, 1};
  engine::Vec4 hair{0.2f, 0.12f, 0.08f, 1};
  engine::Vec4 top{0.15f, 0.2f, 0.4f, 1};      // jacket, blouse, coat
  engine::Vec4 bottom{0.15f, 0.15f, 0.2f, 1};  // skirt or trousers
  float height = 1.6f;
  bool skirt = false;
  bool longHair = false;
  bool bald = false;
  bool cap = false;    // a police cap
  bool apron = false;  // the maid's apron
  bool robe = false;   // a long coat down to the knees
};

struct BodySpec {
  std::string name;  // the model's object name ("f02_h_noRag")
  Rig rig = Rig::Standard;
  BodyLook look;
  std::string skinName;  // the body renderer's object ("f02_h_Merged", "U_Char"); the "_M" rig: "Body"
  bool girl = false;     // girls' hair objects ("Hair00" + style) and the level-of-detail meshes
  bool ragdoll = false;
  bool headless = false;
  bool props = false;  // the pen and the chalk in the right hand
  bool gun = false;    // the police officer's muzzle point "gunFire"
};

// Builds the body as `root`'s content: skeleton, parts, renderers, and its animator or ragdoll.
void buildBody(engine::Scene& scene, engine::SceneObject& root, const BodySpec& spec);

// The model families the game creates by resource path, keyed by the model's name.
const BodySpec* findBodySpec(std::string_view modelName);
void registerBodyTemplates();

}  // namespace scene
