// The test controller's faces: blend-shape recipes per model, two bone poses and the blink.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/devtools/test_controller.h"

namespace Velmora {

namespace {

using Shape = std::pair<int, float>;  // blend-shape index, weight 0..100

// One row serves the models that use the same shape indices. An index means something only for the
// models in its row, so a recipe cannot be copied to another model unchecked.
struct Recipe {
  std::vector<std::string_view> models;
  std::vector<Shape> shapes;
};

const std::vector<Recipe> kAngry{
    {{"halfup_sailor", "Katame"}, {{15, 100}, {5, 100}, {18, 60}, {31, 50}}},
    {{"EyeGlassTightSkirt"}, {{3, 100}, {5, 100}, {15, 100}, {30, 100}}},
    {{"ZomOyaji"}, {{3, 100}, {44, 100}}},
    {{"CamiPink"}, {{3, 100}, {6, 100}, {20, 30}}},
    {{"Bob"}, {{1, 50}, {3, 100}, {22, 100}}},
    {{"LongPonny", "PonnyGirl"}, {{3, 50}, {6, 100}, {20, 100}, {35, 20}, {22, 60}}},
};
// There is no row here for "EyeGlassTightSkirt" or "ZomOyaji", so ScaredFace leaves those two
// models as they are.
const std::vector<Recipe> kScared{
    {{"halfup_sailor", "Katame"}, {{1, 100}, {5, 100}, {18, 60}, {31, 50}}},
    {{"LongPonny", "PonnyGirl"}, {{1, 100}, {6, 100}, {20, 50}, {32, 50}}},
    {{"Bob"}, {{1, 50}, {6, 100}, {22, 100}}},
    {{"CamiPink"}, {{1, 100}, {6, 100}, {15, 100}}},
};
const std::vector<Recipe> kDead{
    {{"halfup_sailor", "Katame"}, {{1, 70}, {3, 50}, {5, 100}, {18, 80}, {30, 30}}},
    {{"EyeGlassTightSkirt"}, {{1, 100}, {5, 50}, {18, 90}, {30, 50}}},
    {{"ZomOyaji"}, {{1, 100}, {36, 30}}},
    {{"Bob"}, {{1, 50}, {6, 100}, {17, 100}}},
    {{"CamiPink"}, {{1, 70}, {6, 100}, {16, 100}}},
    {{"LongPonny", "PonnyGirl"}, {{1, 50}, {6, 100}, {17, 100}, {20, 40}}},
};
const std::vector<Recipe> kJoy{
    {{"halfup_sailor", "Katame"}, {{2, 100}, {7, 50}, {29, 100}}},
    {{"EyeGlassTightSkirt", "ZomOyaji"}, {{2, 100}}},
    {{"Bob"}, {{2, 100}, {9, 100}}},
    {{"CamiPink"}, {{2, 50}, {6, 50}, {9, 30}, {30, 30}, {33, 20}}},
    {{"LongPonny", "PonnyGirl"}, {{2, 50}, {6, 100}, {9, 100}, {51, 100}}},
};
const std::vector<Recipe> kSad{
    {{"halfup_sailor", "Katame", "EyeGlassTightSkirt"}, {{1, 100}, {18, 50}}},
    {{"ZomOyaji"}, {{1, 100}}},
    {{"Bob", "LongPonny", "PonnyGirl"}, {{1, 100}, {22, 50}}},
    {{"CamiPink"}, {{1, 100}, {20, 50}}},
};

// The shapes clearing a face leaves every shape above untouched.
constexpr int kNormalShapes = 33;
constexpr int kBlinkShape = 6;
// Weight added or removed per frame: 0, 10 and so on to 100 is 11 frames each way, so the blink's
// length follows the frame rate. The step has to divide 100, or the first loop stops short of full
// weight.
constexpr int kBlinkStep = 10;
constexpr float kBlinkPause = 3;

// The first row that names the model is applied and the rest are ignored; a model with no row
// keeps its face. Only the listed shapes are written, so weights from an earlier expression stay
// unless NormalFace clears them first.
void apply(const std::vector<Recipe>& recipes, engine::render::SkinnedMeshRenderer* face, std::string_view model) {
  if (!face) return;
  for (const auto& r : recipes)
    if (std::find(r.models.begin(), r.models.end(), model) != r.models.end()) {
      for (const auto& [shape, weight] : r.shapes) face->setBlendShapeWeight(shape, weight);
      return;
    }
}

}  // namespace

// Zeroes shapes 0 to 32, the blink's among them. The bones moved by AngryFace2 and DeadFace2 are
// not put back.
void test::NormalFace() {
  if (!SkinnedMesh) return;
  for (int i = 0; i < kNormalShapes; ++i) SkinnedMesh->setBlendShapeWeight(i, 0);
}

// The row is chosen by the object's name, not the mesh's: an object called "Bob" gets shape 1 at
// 50 and shapes 3 and 22 at 100.
void test::AngryFace() { apply(kAngry, SkinnedMesh.get(), object().name()); }
void test::ScaredFace() { apply(kScared, SkinnedMesh.get(), object().name()); }
void test::DeadFace() { apply(kDead, SkinnedMesh.get(), object().name()); }
void test::JoyFace() { apply(kJoy, SkinnedMesh.get(), object().name()); }
void test::SadFace() { apply(kSad, SkinnedMesh.get(), object().name()); }

// Poses bones instead of blend shapes, so it needs no recipe and works beside one. Each bone is
// optional, and the values are absolute, so a second call does not add to the first.
void test::AngryFace2() {
  if (mayuRight) mayuRight->transform().setLocalEulerAngles(engine::Vec3(0, 0, 12));
  if (mayuLeft) mayuLeft->transform().setLocalEulerAngles(engine::Vec3(0, 0, -12));
  if (jaw) jaw->transform().setLocalPosition(engine::Vec3(-0.0064f, -0.0497f, 0));
}

void test::DeadFace2() {
  // eyeRight holds the bone found as "eye_Left", eyeLeft the one found as "eye_Right".
  if (eyeRight) eyeRight->transform().setLocalPosition(engine::Vec3(-0.02089f, 0.0113f, 0.023207f));
  if (eyeLeft) eyeLeft->transform().setLocalPosition(engine::Vec3(-0.02088f, 0.013f, -0.0232f));
}

// Never finishes by itself. The mesh is tested again at every step because the routine is
// suspended between frames.
engine::Routine test::Mabataki() {
  for (;;) {
    // Drawn afresh for each blink: 3 s plus or minus up to 1 s gives a pause of 2 to 4 s.
    co_await engine::waitSeconds(kBlinkPause + engine::Random::range(-1.0f, 1.0f));
    for (int w = 0; w <= 100; w += kBlinkStep) {
      if (SkinnedMesh) SkinnedMesh->setBlendShapeWeight(kBlinkShape, static_cast<float>(w));
      co_await engine::nextFrame();
    }
    // Starts at 100 again, so full weight is held for two frames before it falls to 0.
    for (int w = 100; w >= 0; w -= kBlinkStep) {
      if (SkinnedMesh) SkinnedMesh->setBlendShapeWeight(kBlinkShape, static_cast<float>(w));
      co_await engine::nextFrame();
    }
  }
}

}  // namespace Velmora
