// Paint marks stay on the body they were painted on, follow it, and go only when it is washed.
#include "engine/render/decal_painter.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;
using engine::render::DecalPainter;

TEST(RenderDecals, MarksPileUpOnTheBodyFollowItAndWashOffTogether) {
  test::EngineWorld world;
  engine::render::Materials::create("TestDecal", engine::Vec4(0.6f, 0, 0, 1));
  auto body = world.scene.create("Body", Vec3(1, 0, 0));
  body->transform().setLocalScale(Vec3(2));
  auto other = world.scene.create("Other", Vec3(5, 0, 0));

  engine::SceneObject* first = DecalPainter::paint(*body, "TestDecal", Vec3(1, 1, 0.1f), engine::kIdentity);
  // Aimed from 1.5 m in front, the mark lands on the front of the body at the aimed height.
  engine::SceneObject* second = DecalPainter::paint(*body, "TestDecal", Vec3(1, 1.2f, 1.5f), engine::kIdentity);
  EXPECT_NEAR(glm::distance(second->transform().position(), Vec3(1, 1.2f, DecalPainter::kBodyRadius)), 0, 1e-4f);
  DecalPainter::paint(*other, "TestDecal", Vec3(5, 1, 0), engine::kIdentity);
  EXPECT_EQ(DecalPainter::marks(*body), 2);
  ASSERT_NE(first->getComponent<engine::render::MeshRenderer>(), nullptr);
  EXPECT_EQ(first->getComponent<engine::render::MeshRenderer>()->material()->name(), "TestDecal");
  // Its size on screen does not grow with the body's scale.
  EXPECT_NEAR(first->transform().lossyScale().x, DecalPainter::kDefaultSize, 1e-5f);

  body->transform().setPosition(Vec3(11, 0, 0));
  EXPECT_NEAR(first->transform().position().x, 11, 1e-4f);
  EXPECT_NEAR(first->transform().position().y, 1, 1e-4f);
  EXPECT_NEAR(first->transform().position().z, 0.1f, 1e-4f);

  DecalPainter::wash(*body);
  EXPECT_EQ(DecalPainter::marks(*body), 0);
  world.step();
  EXPECT_TRUE(body->children().empty());
  EXPECT_EQ(DecalPainter::marks(*other), 1);  // washing one body leaves the others' paint

  DecalPainter::wash(*body);  // nothing left to wash is no fault
  EXPECT_EQ(DecalPainter::marks(*body), 0);
}

}  // namespace
