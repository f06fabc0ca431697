// Whole-person templates: the common "Velmora/npc" root a body model is put under, and the
// player's five templates, which carry their own body. A person's root has the parts the game takes
// from it: a kinematic rigid body with a capsule, a fixed joint that holds the body's hips, a
// navigation agent that is only switched on to snap onto the mesh, and an audio source; the balloon
// and name tag hang above the head.
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/world_text.h"
#include "game/items/item_getter.h"
#include "game/person/character.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/bodies.h"
#include "game/scene/templates/templates.h"
#include "game/world/water.h"

namespace scene {

namespace {

using engine::render::Primitive;

void addRootParts(SceneObject& root) {
  auto* capsule = root.addComponent<engine::CapsuleCollider>();
  capsule->setRadius(0.25f);
  capsule->setHeight(1.6f);
  capsule->setCentre(Vec3(0, 0.8f, 0));
  auto* rb = root.addComponent<engine::RigidBody>();
  rb->setMass(60);
  rb->setKinematic(true);
  root.addComponent<engine::FixedJoint>();
  root.addComponent<engine::NavAgent>()->setEnabled(false);
  root.addComponent<engine::AudioSource>();
}

// The zone sensor covers the body, so it meets a mine the person steps on.
void addZoneSensor(engine::Scene& scene, SceneObject& root) {
  SceneObject* sensor = marker(scene, "zoneSensor", &root, Vec3(0));
  auto* volume = sensor->addComponent<engine::CapsuleCollider>();
  volume->setRadius(0.3f);
  volume->setHeight(1.7f);
  volume->setCentre(Vec3(0, 0.85f, 0));
  volume->setTrigger(true);
  sensor->addComponent<water>();
  sensor->setLayer(kZoneSensorLayer);
}

// Name tags keep a readable size on screen, stop beyond a street's width and carry a dark outline for
// walls, roads and the night; a balloon is dark text on a light box fitted to its lines.
// The font's pixel size spans its whole line: Chinese glyphs stand about 0.6 of it, so the smallest
// tag's glyphs are 14 pixels high.
constexpr float kTagMinPixels = 23, kTagMaxPixels = 34, kTagReach = 25;
constexpr float kBalloonMinPixels = 24, kBalloonMaxPixels = 38, kBalloonPadding = 6;
const Vec4 kTagOutline{0, 0, 0, 0.8f};
const Vec4 kBalloonText{0.08f, 0.08f, 0.1f, 1};
const Vec4 kBalloonBox{1, 1, 1, 0.9f};
constexpr float kMarkUnit = 0.05f;  // metres
constexpr float kMarkSize = 0.2f;   // metres, a square
const Vec3 kMarkRest{0, 0.12f, 0};  // over the balloon's root

void styleTag(engine::render::WorldText& tag) {
  tag.setPixelRange(kTagMinPixels, kTagMaxPixels);
  tag.setMaxDistance(kTagReach);
  tag.setOutline(kTagOutline, 1);
}

// The balloon: speech bubble and its text, the three emotion marks, the name tag and the hearts.
// All hidden but the tag until the game shows them.
void addBalloon(engine::Scene& scene, SceneObject& root, bool drawsTag) {
  SceneObject* ui = marker(scene, "characterUI", &root, Vec3(0, 1.85f, 0.25f));
  // The balloon's text hangs under its picture, so a balloon switched off takes its text with it. The
  // picture draws nothing: the text's own box is the bubble, fitted to what is said; the game still
  // switches the picture's renderer as the balloon's shown flag.
  SceneObject* bubble = shape(scene, "FukidasiImage", ui, Primitive::Quad, Vec3(0, 0.25f, 0), Vec3(0.3f),
                              paint("Balloon/FukidasiImage", kBalloonBox));
  bubble->getComponent<engine::render::MeshRenderer>()->setMesh(nullptr);
  bubble->getComponent<engine::render::MeshRenderer>()->setEnabled(false);
  // The emotion marks bob two of their holder's units up: at this scale a hand's breadth over the head.
  SceneObject* marks = marker(scene, "EmotionMarks", ui, Vec3(0));
  marks->transform().setLocalScale(Vec3(kMarkUnit));
  for (const auto& [name, colour] :
       {std::pair{"SmileImage", Vec4(1, 0.85f, 0.2f, 1)}, std::pair{"NamidaImage", Vec4(0.4f, 0.6f, 1, 1)},
        std::pair{"WarnImage", Vec4(1, 0.2f, 0.2f, 1)}}) {
    engine::render::Material* look = paint(std::string("Balloon/") + name, colour);
    look->setUnlit(true);  // a mark keeps its colour in any light
    shape(scene, name, marks, Primitive::Quad, kMarkRest / kMarkUnit, Vec3(kMarkSize / kMarkUnit), look)
        ->getComponent<engine::render::MeshRenderer>()
        ->setEnabled(false);
  }
  auto* said = marker(scene, "FukidasiText", bubble, Vec3(0))->addComponent<engine::render::WorldText>("");
  said->setColour(kBalloonText);
  said->setPixelRange(kBalloonMinPixels, kBalloonMaxPixels);
  said->setBacking(kBalloonBox, kBalloonPadding);
  auto* tag = marker(scene, "StatusText", ui, Vec3(0, 0, 0))->addComponent<engine::render::WorldText>("");
  // The player's own person stands in the middle of its view, under the captions: its tag is kept
  // for the game's rules but not drawn.
  if (drawsTag) {
    styleTag(*tag);
  } else {
    tag->setColour(Vec4(0));
  }
  // The tag draws its own outline; its outline copy keeps the same text and draws nothing.
  marker(scene, "StatusTextOutline", ui, Vec3(0, 0, 0.01f))
      ->addComponent<engine::render::WorldText>("")
      ->setColour(Vec4(0));
  marker(scene, "HeartParticle", ui, Vec3(0, 0.1f, 0))->addComponent<engine::render::ParticleEmitter>()->setRate(0);
}

// The player's extra parts: the controller it walks with, the path line, the hand IK targets and
// the point its gun aims at.
void addPlayerParts(engine::Scene& scene, SceneObject& root) {
  auto* cc = root.addComponent<engine::CharacterController>();
  cc->setHeight(1.6f);
  cc->setRadius(0.25f);
  cc->setCentre(Vec3(0, 0.8f, 0));
  root.addComponent<engine::render::LineRenderer>()->setEnabled(false);
  marker(scene, "RIK", &root, Vec3(0.3f, 1.0f, 0.3f));
  marker(scene, "LIK", &root, Vec3(-0.3f, 1.0f, 0.3f));
  marker(scene, "GunTarget", &root, Vec3(0, 1.4f, 10));
  // The pick-up sensor reaches the floor in front of the feet and a table's top.
  SceneObject* sensor = marker(scene, "itemGetter", &root, Vec3(0, 0.8f, 0.3f));
  auto* reach = sensor->addComponent<engine::SphereCollider>();
  reach->setRadius(0.8f);
  reach->setTrigger(true);
  sensor->addComponent<itemGetter>();
}

struct PlayerTemplate {
  const char* name;
  const char* look;  // the body model family whose look and rig the player's body takes
};
constexpr PlayerTemplate kPlayers[] = {
    {"f02_h_zizade", "f02_h_noRag"}, {"m01_h_satosi", "m01_h_noRag"}, {"f05_h_satomi", "f05_h_noRag"},
    {"p_Naoko", "Naoko_noRag"},      {"p_Vuruzu", "Vuruzu_noRag"},
};

}  // namespace

void registerPersonTemplates() {
  engine::Layers::setName(kPersonLayer, "Person");
  engine::Layers::setName(kItemSensorLayer, "ItemGetter");
  engine::Layers::setCollision(kItemSensorLayer, kPersonLayer, false);
  engine::Layers::setName(kZoneSensorLayer, "ZoneSensor");
  engine::Layers::setName(kZoneLayer, "Zone");
  engine::Layers::setName(kZoneAreaLayer, "ZoneArea");
  for (int other = 0; other < engine::Layers::kCount; ++other) {
    engine::Layers::setCollision(kZoneSensorLayer, other, other == kZoneLayer || other == kZoneAreaLayer);
    engine::Layers::setCollision(kZoneAreaLayer, other, other == kZoneSensorLayer);
    engine::Layers::setCollision(kReachLayer, other, other == kItemSensorLayer);
  }
  engine::Templates::add("Velmora/npc", [](engine::Scene& scene) {
    auto root = scene.create("npc");
    addRootParts(*root);
    addBalloon(scene, *root, true);
    root->addComponent<Character>();
    setLayerDeep(*root, kPersonLayer);
    addZoneSensor(scene, *root);
    return root;
  });
  for (const auto& p : kPlayers) {
    engine::Templates::add(std::string("Velmora/") + p.name, [p](engine::Scene& scene) {
      auto root = scene.create(p.name);
      addRootParts(*root);
      addPlayerParts(scene, *root);
      if (const BodySpec* look = findBodySpec(p.look)) {
        BodySpec spec = *look;
        spec.name = p.name;
        spec.props = true;  // the player holds a pen and chalk in class too
        buildBody(scene, *root, spec);
      }
      addBalloon(scene, *root, false);
      root->addComponent<Character>();
      setLayerDeep(*root, kPersonLayer);
      if (SceneObject* sensor = engine::findDeepByName(root.get(), "itemGetter")) sensor->setLayer(kItemSensorLayer);
      addZoneSensor(scene, *root);
      return root;
    });
  }
}

}  // namespace scene
