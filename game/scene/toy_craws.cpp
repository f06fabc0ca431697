// The three claw machines on the main road west of the cafe, side by side with their fronts to the road.
// In a machine's own coordinates the player stands at +z; the claw head hangs over the chute in the
// front right corner at (0.4, 1.4, 0.4) and travels to z -0.3, x -0.4 and down to y 0.9 over the pile.
#include <iterator>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/vocab/tags.h"
#include "game/world/craw_trigger.h"

namespace scene {

namespace {

using engine::render::Primitive;

constexpr float kWidth = 1.3f, kDepth = 1.2f, kHeight = 1.9f;
constexpr float kPileTop = 0.5f;  // the floor the toys lie on
constexpr float kGlass = 0.04f;
constexpr float kGrabberBelowHead = 0.2f;
constexpr float kGrabberReach = 0.15f;  // the grabber trigger's radius
constexpr float kToyScale = 0.6f;       // of the stuffed toys' own size
// The chute's walled bin around the head's home corner, open at the top.
constexpr float kChuteX0 = 0.2f, kChuteX1 = 0.6f, kChuteZ0 = 0.2f, kChuteZ1 = 0.58f, kChuteTop = 0.85f;
const char* const kToys[] = {"Bear", "Cat", "Bunny"};
// Where the toys lie on the pile, clear of the chute.
const Vec3 kToyPlaces[] = {{-0.45f, 0, -0.35f}, {-0.15f, 0, -0.35f}, {0.15f, 0, -0.35f},
                           {0.45f, 0, -0.35f},  {-0.45f, 0, -0.05f}, {-0.15f, 0, -0.05f},
                           {0.15f, 0, -0.05f},  {-0.45f, 0, 0.25f},  {-0.15f, 0, 0.25f}};

void addBox(SceneObject& on, const Vec3& centre, const Vec3& size) {
  auto* c = on.addComponent<engine::BoxCollider>();
  c->setCentre(centre);
  c->setSize(size);
}

// The cabinet: the machine's own object holds the stand and the front glass, so that facing the
// machine meets an object of its name; the other walls, the roof and the chute are its parts.
void buildCabinet(engine::Scene& scene, SceneObject* machine) {
  Material* body = paint("ToyCrawBody", Vec4(0.95f, 0.45f, 0.6f, 1));
  Material* glass = paint("ToyCrawGlass", Vec4(0.8f, 0.9f, 1, 0.25f));
  const float glassHeight = kHeight - kPileTop;
  const float glassY = kPileTop + glassHeight / 2;
  addBox(*machine, Vec3(0, kPileTop / 2, 0), Vec3(kWidth, kPileTop, kDepth));
  addBox(*machine, Vec3(0, glassY, kDepth / 2), Vec3(kWidth, glassHeight, kGlass));
  shape(scene, "stand", machine, Primitive::Box, Vec3(0, kPileTop / 2, 0), Vec3(kWidth, kPileTop, kDepth), body);
  shape(scene, "front", machine, Primitive::Box, Vec3(0, glassY, kDepth / 2), Vec3(kWidth, glassHeight, kGlass), glass);
  box(scene, "glass", machine, Vec3(0, glassY, -kDepth / 2), Vec3(kWidth, glassHeight, kGlass), glass, Solid::Blocker);
  box(scene, "glass", machine, Vec3(-kWidth / 2, glassY, 0), Vec3(kGlass, glassHeight, kDepth), glass, Solid::Blocker);
  box(scene, "glass", machine, Vec3(kWidth / 2, glassY, 0), Vec3(kGlass, glassHeight, kDepth), glass, Solid::Blocker);
  box(scene, "roof", machine, Vec3(0, kHeight, 0), Vec3(kWidth, 0.1f, kDepth), body, Solid::Blocker);

  SceneObject* chute = marker(scene, "chute", machine, Vec3(0));
  const float wallHeight = kChuteTop - kPileTop, wallY = kPileTop + wallHeight / 2;
  const float midX = (kChuteX0 + kChuteX1) / 2, midZ = (kChuteZ0 + kChuteZ1) / 2;
  box(scene, "wall", chute, Vec3(kChuteX0, wallY, midZ), Vec3(kGlass, wallHeight, kChuteZ1 - kChuteZ0), glass,
      Solid::Blocker);
  box(scene, "wall", chute, Vec3(midX, wallY, kChuteZ0), Vec3(kChuteX1 - kChuteX0, wallHeight, kGlass), glass,
      Solid::Blocker);
}

// The claw head with its two arms and the grabber under it.
void buildClaw(engine::Scene& scene, SceneObject* machine) {
  Material* steel = paint("ToyCrawClaw", Vec4(0.8f, 0.8f, 0.85f, 1));
  SceneObject* head = marker(scene, "craw", machine, Vec3(0));
  shape(scene, "body", head, Primitive::Box, Vec3(0, 0.05f, 0), Vec3(0.12f, 0.1f, 0.12f), steel);
  SceneObject* right = marker(scene, "RightCraw", head, Vec3(0.05f, 0, 0));
  shape(scene, "arm", right, Primitive::Box, Vec3(0.02f, -0.1f, 0), Vec3(0.02f, 0.2f, 0.04f), steel);
  SceneObject* left = marker(scene, "LeftCraw", head, Vec3(-0.05f, 0, 0));
  shape(scene, "arm", left, Primitive::Box, Vec3(-0.02f, -0.1f, 0), Vec3(0.02f, 0.2f, 0.04f), steel);

  SceneObject* grabber = marker(scene, "grabber", head, Vec3(0, -kGrabberBelowHead, 0));
  auto* reach = grabber->addComponent<engine::SphereCollider>();
  reach->setRadius(kGrabberReach);
  reach->setTrigger(true);
  grabber->addComponent<engine::RigidBody>()->setKinematic(true);
  grabber->addComponent<engine::HingeJoint>();
  auto* trigger = grabber->addComponent<CrawTrigger>();
  trigger->craw = head;
  trigger->RightCraw = right;
  trigger->LeftCraw = left;
  trigger->resetCraw();
}

void buildToys(engine::Scene& scene, SceneObject* machine, int machineNo) {
  SceneObject* pile = marker(scene, "toys", machine, Vec3(0));
  int i = 0;
  for (const Vec3& at : kToyPlaces) {
    const char* name = kToys[(i++ + machineNo) % std::size(kToys)];
    auto toy = engine::Templates::create(name);
    if (!toy) continue;
    toy->setName(name);
    toy->setTag(tags::toy);
    toy->transform().setParent(&pile->transform(), false);
    toy->transform().setLocalScale(Vec3(kToyScale));
    toy->transform().setLocalPosition(at + Vec3(0, kPileTop + 0.12f, 0));
  }
}

}  // namespace

void buildToyCraws(engine::Scene& scene) {
  SceneObject* hall = scene.create("ToyCraws").get();
  for (int i = 0; i < static_cast<int>(CrawTrigger::kMachines.size()); ++i) {
    SceneObject* machine = marker(scene, CrawTrigger::kMachines[i], hall, kToyCrawsAt + Vec3(i * 1.8f, 0, 0));
    buildCabinet(scene, machine);
    buildClaw(scene, machine);
    buildToys(scene, machine, i);
  }
}

}  // namespace scene
