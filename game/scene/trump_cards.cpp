// The card game's things: a card and a hand slot as templates, the 52 card faces, and the deck and pile
// spots "/Yama" and "/Suteba" that the game moves in front of the player when it deals.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {

using engine::render::Primitive;

const Vec3 kCardSize{0.06f, 0.09f, 0.003f};
const Vec3 kSlotSize{0.07f, 0.1f, 0.02f};  // a little larger than a card, for the pointer to find
constexpr int kFaceWidth = 8, kFaceHeight = 12;
constexpr int kCards = 52;

// A plain face: white, the suit's colour in the corner and one mark per rank down the middle.
engine::render::TexturePtr face(int c) {
  const int rank = c / 4 + 1, suit = c % 4;
  const bool red = suit == 1 || suit == 3;
  const std::array<uint8_t, 4> white{255, 255, 255, 255}, ink{static_cast<uint8_t>(red ? 200 : 20), 20, 20, 255};
  std::vector<uint8_t> rgba;
  rgba.reserve(kFaceWidth * kFaceHeight * 4);
  for (int y = 0; y < kFaceHeight; ++y)
    for (int x = 0; x < kFaceWidth; ++x) {
      const bool corner = x < 2 && y < 2;
      const bool bar = (x == 3 && y < std::min(rank, kFaceHeight)) || (x == 5 && y < rank - kFaceHeight);
      const auto& px = corner || bar ? ink : white;
      rgba.insert(rgba.end(), px.begin(), px.end());
    }
  return std::make_shared<engine::render::Texture>(kFaceWidth, kFaceHeight, std::move(rgba));
}

engine::Ref<SceneObject> cardTemplate(engine::Scene& scene) {
  auto root = scene.create("Card");
  root->transform().setLocalScale(kCardSize);
  root->addComponent<engine::render::MeshRenderer>(engine::render::primitive(Primitive::Box),
                                                   paint("CardBack", Vec4(0.2f, 0.3f, 0.7f, 1)));
  return root;
}

engine::Ref<SceneObject> slotTemplate(engine::Scene& scene) {
  auto root = scene.create("CardPos");
  auto* c = root->addComponent<engine::BoxCollider>();
  c->setSize(kSlotSize);
  c->setTrigger(true);
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  return root;
}

}  // namespace

void registerCardTemplates() {
  engine::Templates::add("trump2/Card", cardTemplate);
  engine::Templates::add("trump2/CardPos", slotTemplate);
  for (int c = 0; c < kCards; ++c) {
    Material* m = paint("trump2/trumpCards2_" + std::to_string(c + 1), Vec4(1));
    if (!m->texture()) m->setTexture(face(c));
  }
}

void buildCardTable(engine::Scene& scene) {
  marker(scene, "Yama", nullptr, Vec3(0));
  marker(scene, "Suteba", nullptr, Vec3(0));
}

}  // namespace scene
