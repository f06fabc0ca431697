// The features on a person's head: eyes, brows and a mouth, small parts set just proud of the face
// sphere so they read from the orbit camera's distance. The standard rig's brows carry the names the
// person binds ("eyebrow_b_Left", "eyebrow_b_Right"); the other rigs' brows are plain parts.
#include "game/scene/templates/faces.h"

#include "game/scene/authoring.h"

namespace scene {

namespace {
// Head-bone positions of the standard height, the person's left at -x; the face sphere's front lies
// near z 0.1 at eye height, where the hair's fringe ends above it.
constexpr float kEyeSpacing = 0.042f, kEyeHeight = 0.105f, kEyeDepth = 0.104f;
constexpr float kBrowSpacing = 0.046f, kBrowHeight = 0.138f, kBrowDepth = 0.106f;
constexpr float kMouthHeight = 0.048f, kMouthDepth = 0.104f;
}  // namespace

void addFace(const FacePart& part, const BodySpec& spec) {
  const engine::Vec4& hair = spec.look.hair;
  Material* eye = paint("Face/eye", Vec4(0.1f, 0.08f, 0.08f, 1));
  Material* brow = paint(spec.name + "/brow", Vec4(hair.r * 0.6f, hair.g * 0.6f, hair.b * 0.6f, 1));
  Material* lips = paint("Face/mouth", Vec4(0.62f, 0.3f, 0.3f, 1));
  const bool namedBrows = spec.rig == Rig::Standard;
  for (float side : {-1.f, 1.f}) {
    const bool left = side < 0;
    part(left ? "eye_Left" : "eye_Right", engine::render::Primitive::Sphere,
         Vec3(side * kEyeSpacing, kEyeHeight, kEyeDepth), Vec3(0.03f, 0.038f, 0.018f), eye);
    const char* browName =
        namedBrows ? (left ? "eyebrow_b_Left" : "eyebrow_b_Right") : (left ? "brow_Left" : "brow_Right");
    part(browName, engine::render::Primitive::Box, Vec3(side * kBrowSpacing, kBrowHeight, kBrowDepth),
         Vec3(0.045f, 0.01f, 0.01f), brow);
  }
  part("mouth", engine::render::Primitive::Box, Vec3(0, kMouthHeight, kMouthDepth), Vec3(0.04f, 0.009f, 0.01f), lips);
}

}  // namespace scene
