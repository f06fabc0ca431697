// Another player's ghost, "Velmora/netGhost": a pale see-through figure whose name tag, with its
// outline copy, hangs over its head like a person's.
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {

constexpr float kTagMinPixels = 23, kTagMaxPixels = 34, kTagReach = 25;  // glyphs 14 pixels high at the least
const Vec4 kGhostLook{0.75f, 0.85f, 1, 0.45f};
const Vec4 kTagColour{0.8f, 0.9f, 1, 1};
const Vec4 kTagOutline{0, 0, 0, 0.8f};

}  // namespace

void registerGhostTemplate() {
  engine::Templates::add("Velmora/netGhost", [](engine::Scene& scene) {
    auto root = scene.create("netGhost");
    Material* look = paint("netGhost", kGhostLook);
    look->setUnlit(true);
    shape(scene, "Body", root.get(), engine::render::Primitive::Capsule, Vec3(0, 0.7f, 0), Vec3(0.45f, 0.7f, 0.35f),
          look);
    shape(scene, "Head", root.get(), engine::render::Primitive::Sphere, Vec3(0, 1.55f, 0), Vec3(0.3f), look);
    auto* tag = marker(scene, "StatusText", root.get(), Vec3(0, 1.95f, 0))->addComponent<engine::render::WorldText>("");
    tag->setColour(kTagColour);
    tag->setPixelRange(kTagMinPixels, kTagMaxPixels);
    tag->setMaxDistance(kTagReach);
    tag->setOutline(kTagOutline, 1);
    // The tag draws its own outline; the outline copy keeps the same text and draws nothing.
    marker(scene, "StatusTextOutline", root.get(), Vec3(0, 1.95f, 0.01f))
        ->addComponent<engine::render::WorldText>("")
        ->setColour(Vec4(0));
    return root;
  });
}

}  // namespace scene
