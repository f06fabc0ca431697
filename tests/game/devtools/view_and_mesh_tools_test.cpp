// The viewport camera orbits, dollies and pans, and the look-around camera turns; the mesh swap
// binds the new mesh to the body's own bones; the atlas packs its textures and remaps its meshes
// three seconds in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/scripted.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/devtools/orbit_camera.h"
#include "game/devtools/skinned_mesh_updater.h"
#include "game/devtools/texture_atlas_tool.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec2;
using engine::Vec3;

TEST(ViewportCamera, TheMouseButtonsOrbitDollyAndPan) {
  test::DemoWorld world("orbit");
  world.step();
  auto* view = world.part<Viewport_0020navigation>("Viewport");
  engine::Transform& cam = world.find("Viewport")->transform();
  ASSERT_TRUE(view->orbitVector);
  const Vec3 pivot = view->orbitVector->transform().position();
  EXPECT_EQ(pivot, Vec3(0, 0.5f, 0));
  // The pivot is a scene object with a mesh renderer of its own, and that renderer has to be off
  // while nothing is dragged.
  EXPECT_FALSE(view->orbitVector->getComponent<engine::render::MeshRenderer>()->enabled());
  EXPECT_EQ(cam.position(), Vec3(0, 1.5f, 5));

  // Each change of the mouse gets its own frame, so press, move and release are seen one after the
  // other. The cursor returns to (640, 360) a frame before the press, so the jump back from the
  // last drag's end happens with no button held.
  auto drag = [&](int button, Vec2 by) {
    ScriptedInput::setMouse(Vec2(640, 360));
    world.step();
    ScriptedInput::pressMouse(button);
    world.step();
    ScriptedInput::setMouse(Vec2(640, 360) + by);
    world.step();
    ScriptedInput::releaseMouse(button);
    world.step();
  };
  const float radius = engine::distance(cam.position(), pivot);
  drag(0, Vec2(100, 0));
  EXPECT_NEAR(engine::distance(cam.position(), pivot), radius, 1e-3f) << "an orbit keeps its distance";
  // The camera starts 5 m from the pivot on the ground plane, so ten degrees move it sideways by 5
  // × sin 10°, about 0.87, well over the 0.5 asked for.
  EXPECT_GT(std::abs(cam.position().x), 0.5f) << "turned about the point by about ten degrees";
  // The camera must end the drag without a parent, not left hanging under the pivot.
  EXPECT_EQ(cam.parent(), nullptr);

  // The distance is still about 5.1, the root of 1² + 5², so the step expected below is 5.1 / 50 ×
  // 1.2 = 0.122, just above the 0.1 floor.
  const float before = engine::distance(cam.position(), pivot);
  drag(1, Vec2(10, 0));
  // Nearer by the mouse's unit times the distance over 50 m times the zoom speed, 0.1 m at the least.
  EXPECT_NEAR(before - engine::distance(cam.position(), pivot), std::clamp(before / 50 * 1.2f, 0.1f, 2.0f), 1e-3f);

  const float height = cam.position().y;
  drag(2, Vec2(0, 10));
  EXPECT_LT(cam.position().y, height) << "dragging up pans down";
}

TEST(LookAround, DraggingPitchesTheCameraAndTurnsItsPivot) {
  test::DemoWorld world("meshtools");
  ScriptedInput::setMouse(Vec2(640, 360));
  world.step();
  ScriptedInput::pressMouse(0);
  world.step();
  ScriptedInput::setMouse(Vec2(690, 380));  // 50 px right, 20 px up: axes of 5 and 2
  world.step();
  ScriptedInput::releaseMouse(0);
  ScriptedInput::setMouse(Vec2(900, 500));  // let go, the mouse turns nothing
  world.step(2);
  // Both turns are two degrees per axis unit: 5 gives a yaw of 10, and 2 gives a pitch of -4,
  // which reads back as 356. Had the move after the release counted, its 210 px would have added
  // another 42 degrees of yaw.
  EXPECT_NEAR(world.find("CameraPivot")->transform().localEulerAngles().y, 10, 0.01f);
  EXPECT_NEAR(world.find("Camera")->transform().localEulerAngles().x, 356, 0.01f);
}

TEST(MeshTools, SpaceDressesTheBodyInTheOutfitsMeshOnItsOwnBones) {
  test::DemoWorld world("meshtools");
  world.step();
  auto* body = world.find("Body");
  auto* mine = body->getComponentInChildren<engine::render::SkinnedMeshRenderer>();
  auto* outfit = world.find("Outfit")->getComponentInChildren<engine::render::SkinnedMeshRenderer>();
  ScriptedInput::tap("space");
  world.step(2);
  EXPECT_EQ(mine->mesh(), outfit->mesh());
  ASSERT_EQ(mine->bones().size(), outfit->bones().size());
  // Skin weights name bones by index, so the order has to match the outfit's bone for bone, while
  // the bones themselves must belong to this body for its own movement to drive the mesh.
  for (size_t i = 0; i < mine->bones().size(); ++i) {
    EXPECT_EQ(mine->bones()[i]->name(), outfit->bones()[i]->name());
    EXPECT_TRUE(mine->bones()[i]->transform().isChildOf(body->transform())) << "this body's own bone";
  }
}

TEST(MeshTools, TheAtlasPacksThreeSecondsInAndMovesEachMeshOntoItsPart) {
  test::DemoWorld world("meshtools");
  world.step();
  auto* tool = world.part<atlas>("Atlas");
  EXPECT_EQ(tool->AtlasTex->width(), 2048);
  EXPECT_TRUE(tool->Rects.empty());
  // The mesh is remembered by address to tell a copy from the original, and its coordinates are
  // copied out because they are needed after the packing.
  const auto* before = tool->HairMeshs[0]->mesh().get();
  const std::vector<engine::Vec2> uvs = tool->HairMeshs[0]->mesh()->uvs();
  // Ninety frames make the three seconds.
  world.step(90);
  ASSERT_EQ(tool->Rects.size(), 4u);
  EXPECT_EQ(tool->AtlasMaterial->texture(), tool->AtlasTex);
  EXPECT_LT(tool->AtlasTex->width(), 2048) << "the packed texture is as small as holds them";
  auto& hair = *tool->HairMeshs[0];
  EXPECT_NE(hair.mesh().get(), before) << "a copy of its own";
  EXPECT_EQ(hair.material(), tool->AtlasMaterial);
  // Entry 1 is the hair's part of the atlas: x and y are its corner, z and w its size. A
  // coordinate of (0, 0) lands on (x, y) and (1, 1) on (x + z, y + w).
  const engine::Vec4 r = tool->Rects[1];
  for (size_t i = 0; i < uvs.size(); ++i)
    EXPECT_EQ(hair.mesh()->uvs()[i], engine::Vec2(uvs[i].x * r.z + r.x, uvs[i].y * r.w + r.y));
}

}  // namespace
