// The test controller: walking by the camera, crouch and swing keys, nav-mesh probes, the face
// recipes by model name, the bone poses and the blink.
#include "game/devtools/test_controller.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/input/scripted.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/scripted.h"
#include "game/devtools/scenes/doll.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec3;

// The members depend on their order: each initialiser uses the one above it. The face is bound
// before the first frame runs, so the scene itself must have set SkinnedMesh by then; the
// constructor's step then lets the controller start and find its bones.
struct TestController : ::testing::Test {
  test::DemoWorld world{"controller"};
  engine::SceneObject* doll = world.find("halfup_sailor");
  Velmora::test* controller = doll->getComponent<Velmora::test>();
  engine::render::SkinnedMeshRenderer& face = *controller->SkinnedMesh;

  TestController() { world.step(); }
};

TEST_F(TestController, ItFindsItsCameraFaceBonesAndStartsAnimated) {
  EXPECT_EQ(controller->cameraTransform.get(), world.find("Camera"));
  EXPECT_TRUE(controller->agent);
  EXPECT_EQ(controller->jaw->name(), "jaw");
  EXPECT_EQ(controller->eyeLeft->name(), "eye_Right") << "each eye field holds the other side's bone";
  EXPECT_EQ(controller->eyeRight->name(), "eye_Left");
  EXPECT_TRUE(engine::findDeepByName(doll, "LeftArm")->getComponent<engine::RigidBody>()->isKinematic());
  // GetBone searches the bones of the face mesh and not the object tree, so a name that is no bone
  // of that mesh gives null.
  EXPECT_EQ(Velmora::test::GetBone(*doll, "eyebrow_b_Left"), controller->mayuLeft.get());
  EXPECT_EQ(Velmora::test::GetBone(*doll, "Hips"), nullptr) << "not a bone of the face mesh";
}

TEST_F(TestController, WithNoInputItStandsAndTheStickWalksItAlongTheCamerasForward) {
  const Vec3 start = doll->transform().position();
  world.step(5);
  EXPECT_FLOAT_EQ(controller->anim->getFloat("speed"), 0);
  EXPECT_EQ(doll->transform().position(), start);

  ScriptedInput::press("w");
  world.step(3);
  EXPECT_FLOAT_EQ(controller->anim->getFloat("speed"), 12);
  const Vec3 moved = doll->transform().position() - start;
  const Vec3 camForward = world.find("Camera")->transform().forward();
  // Both vectors are flattened before they are compared, since the camera may look up or down
  // while the walk stays level. A tilted forward would otherwise count as a different direction.
  EXPECT_NEAR(glm::dot(glm::normalize(Vec3(moved.x, 0, moved.z)), glm::normalize(Vec3(camForward.x, 0, camForward.z))),
              1, 1e-3f);
  // 12 m/s over three frames of about 0.0333 s comes to 1.2 m.
  EXPECT_NEAR(engine::length(moved), 12 * 3 * test::DemoWorld::kFrameMicros * 1e-6f, 0.01f);
  EXPECT_NEAR(doll->transform().up().y, 1, 1e-4f) << "it turns about the vertical only";
}

TEST_F(TestController, TheCrouchKeyTogglesAndTheSwingKeySwings) {
  ScriptedInput::tap("joystick button 1");
  world.step(2);
  EXPECT_TRUE(controller->isCrouch);
  EXPECT_TRUE(controller->anim->getBool("Crouch"));
  ScriptedInput::tap("joystick button 1");
  world.step(2);
  EXPECT_FALSE(controller->anim->getBool("Crouch"));
  ScriptedInput::tap("joystick button 2");
  world.step(3);
  // Layer 3 may still be blending into the swing after three frames, so a running transition
  // counts too.
  EXPECT_TRUE(controller->anim->stateIs("Swing", 3) || controller->anim->isInTransition(3));
}

TEST_F(TestController, ProbesLogOnlyPointsTheAgentsRayReachesUnblocked) {
  engine::log::clear();
  ScriptedInput::tap("joystick button 0");
  world.step(2);
  int lines = 0;
  for (const auto& e : engine::log::entries()) {
    // Other parts of the scene may log as well, so only the probes' own lines are counted.
    if (e.text.rfind("flag=", 0) != 0) continue;
    ++lines;
    EXPECT_EQ(e.text.rfind("flag=True/False x=", 0), 0u) << e.text;
    EXPECT_NE(e.text.find(" y="), std::string::npos);
    EXPECT_NE(e.text.find(" z="), std::string::npos);
  }
  EXPECT_GT(lines, 5);
  EXPECT_LT(lines, 50) << "the blocks stop some rays and some probes find no mesh";
}

TEST_F(TestController, FaceRecipesFollowTheModelsName) {
  using Recipe = void (*)(Velmora::test&);
  // The lambdas capture nothing, so they convert to plain function pointers and fit in the table.
  const Recipe angry = [](Velmora::test&t) { t.AngryFace(); }, dead = [](Velmora::test&t) { t.DeadFace(); },
               joy = [](Velmora::test&t) { t.JoyFace(); }, sad = [](Velmora::test&t) { t.SadFace(); },
               scared = [](Velmora::test&t) { t.ScaredFace(); };
  // The same recipe gives different shapes for different models, and a model can lack one:
  // ZomOyaji has a dead face but no scared one, and an unknown name changes nothing.
  struct Case {
    const char* model;
    Recipe recipe;
    std::vector<std::pair<int, float>> shapes;  // and every other shape stays 0
  } cases[] = {
      {"halfup_sailor", angry, {{15, 100}, {5, 100}, {18, 60}, {31, 50}}},
      {"Katame", angry, {{15, 100}, {5, 100}, {18, 60}, {31, 50}}},
      {"ZomOyaji", dead, {{1, 100}, {36, 30}}},
      {"CamiPink", joy, {{2, 50}, {6, 50}, {9, 30}, {30, 30}, {33, 20}}},
      {"PonnyGirl", sad, {{1, 100}, {22, 50}}},
      {"EyeGlassTightSkirt", scared, {}},
      {"ZomOyaji", scared, {}},
      {"Stranger", joy, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    // The whole face is compared, so weights from the case before must be gone: PonnyGirl's shape
    // 1 at 100 would fail the next case, which expects none. No frame runs inside this loop, so
    // the blink can't write shape 6 in between.
    face.setBlendShapeCount(devtools::scenes::kFaceBlendShapes);
    // One doll plays every model, which works because the recipe goes by the object's name when it
    // is called.
    doll->setName(c.model);
    c.recipe(*controller);
    for (int i = 0; i < face.blendShapeCount(); ++i) {
      float expected = 0;
      for (const auto& [shape, weight] : c.shapes)
        if (shape == i) expected = weight;
      EXPECT_FLOAT_EQ(face.blendShapeWeight(i), expected) << "shape " << i;
    }
  }
}

TEST_F(TestController, TheScenesButtonsPullTheFaces) {
  EXPECT_TRUE(engine::ui::click("/Canvas/Angry"));
  EXPECT_FLOAT_EQ(face.blendShapeWeight(15), 100);
  EXPECT_TRUE(engine::ui::click("/Canvas/Normal"));
  EXPECT_FLOAT_EQ(face.blendShapeWeight(15), 0);
}

// LongPonny's joy uses shape 51, which lies past the cleared range of 0 to 32 and so keeps its 100
// under a normal face. Shapes 2, 6 and 9 are inside it and go back to 0.
TEST_F(TestController, ANormalFaceClearsOnlyTheFirstThirtyThreeShapes) {
  doll->setName("LongPonny");
  controller->JoyFace();
  controller->NormalFace();
  EXPECT_FLOAT_EQ(face.blendShapeWeight(51), 100);
  for (int i : {2, 6, 9}) EXPECT_FLOAT_EQ(face.blendShapeWeight(i), 0);
  // This empties the controller's reference only; the next call must notice that and return
  // without touching a face.
  controller->SkinnedMesh.reset();
  controller->AngryFace();  // no face: nothing, and no fault
}

TEST_F(TestController, TheBonePosesMoveBrowsJawAndEyes) {
  controller->AngryFace2();
  EXPECT_NEAR(controller->mayuRight->transform().localEulerAngles().z, 12, 1e-3f);
  // Euler angles are read back from 0 to 360, so 348 is -12: the brows tilt by equal amounts in
  // opposite directions.
  EXPECT_NEAR(controller->mayuLeft->transform().localEulerAngles().z, 348, 1e-3f);
  EXPECT_NEAR(engine::distance(controller->jaw->transform().localPosition(), Vec3(-0.0064f, -0.0497f, 0)), 0, 1e-6f);
  controller->DeadFace2();
  // The eyes are looked up by bone name and not through eyeLeft and eyeRight, as those fields hold
  // the opposite bones.
  EXPECT_NEAR(engine::distance(engine::findDeepByName(doll, "eye_Left")->transform().localPosition(),
                               Vec3(-0.02089f, 0.0113f, 0.023207f)),
              0, 1e-6f);
  EXPECT_NEAR(engine::distance(engine::findDeepByName(doll, "eye_Right")->transform().localPosition(),
                               Vec3(-0.02088f, 0.013f, -0.0232f)),
              0, 1e-6f);
}

TEST_F(TestController, TheBlinkClosesAndOpensShapeSixOneStepAFrame) {
  // The scene starts the blink; it waits 2 to 4 s, then 11 frames down and 11 up.
  std::vector<float> weights;
  // 150 frames are about 5 s, enough for the longest case: a wait of 4 s and 22 frames of
  // blinking, about 4.73 s.
  for (int frame = 0; frame < 150; ++frame) {
    world.step();
    // Only changes are recorded, so the long wait shrinks to a single 0, and the 100 that ends the
    // closing and begins the opening appears once. That is why 22 frames give the 21 values below.
    if (weights.empty() || weights.back() != face.blendShapeWeight(6)) weights.push_back(face.blendShapeWeight(6));
  }
  const std::vector<float> closing{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
  ASSERT_GE(weights.size(), closing.size());
  // Only the beginning is compared, so whatever the face does after the first blink doesn't
  // matter. The size check above keeps the range inside the vector.
  EXPECT_EQ(std::vector<float>(weights.begin(), weights.begin() + closing.size()), closing);
}

}  // namespace
