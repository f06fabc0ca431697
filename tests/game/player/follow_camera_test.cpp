// The follow camera on a camera of its own, with the orbit camera of the main camera switched off so
// that only the follow camera moves the pivot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/scripted.h"
#include "engine/scene/scene.h"
#include "game/player/fps_camera.h"
#include "game/player/orbit_camera.h"
#include "game/scene/authoring.h"
#include "tests/game/player/player_world.h"

namespace {

using engine::Vec3;

float angleBetween(const engine::Quat& a, const engine::Quat& b) {
  const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
  return glm::degrees(2 * std::acos(d));
}

class FollowCamera : public test::PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    world->find("/Camera")->getComponent<TPSCamera>()->setEnabled(false);
    p = &playerInTheOpen();
    // The pivot faces the way the player does, so the view looks along +z.
    world->find("Target")->transform().setRotation(engine::euler(10, 0, 0));
    cam = world->scene.create("FollowCamera", Vec3(-92, 2, -50)).get()->addComponent<FPScamera>();
    step();  // the first frame finds the followed person
  }
  engine::Transform& pivot() { return cam->target->transform(); }
  Vec3 head() { return cam->Head->transform().position(); }
  // A wall across the view from just behind the head to well beyond the camera, however close the
  // camera is drawn in.
  engine::SceneObject* wallBehind() {
    return scene::box(world->scene, "TestWall", nullptr, head() + Vec3(0, 0, -3.2f), Vec3(6, 4, 5.6f), nullptr,
                      scene::Solid::Blocker);
  }

  Character* p = nullptr;
  FPScamera* cam = nullptr;
};

TEST_F(FollowCamera, TheCameraSettlesBehindThePivotAtTheHead) {
  ASSERT_TRUE(cam->target && cam->Head);
  EXPECT_EQ(cam->targetChara.get(), &p->object());
  step(150);
  EXPECT_LT(engine::distance(pivot().position(), head() + Vec3(0, 0.05f, 0)), 1e-3f);
  EXPECT_FLOAT_EQ(cam->cameraZ, main->cameraDistance);
  EXPECT_FLOAT_EQ(cam->focus, 1);
  const Vec3 goal = pivot().position() - pivot().forward() * main->cameraDistance - pivot().up() * 0.4f;
  EXPECT_LT(engine::distance(cam->transform().position(), goal), 0.05f);
  EXPECT_LT(angleBetween(cam->transform().rotation(), pivot().rotation()), 1.0f);
}

TEST_F(FollowCamera, LookInputTurnsThePivotByAFixedStepAndHoldsThePitch) {
  const float yaw = pivot().eulerAngles().y;
  engine::ScriptedInput::setAxis("Horizontal2", 0.5f);
  step();
  EXPECT_NEAR(pivot().eulerAngles().y, yaw + 2, 0.05f);  // the pitch is set again after the turn
  EXPECT_NEAR(cam->freeTimer, 5 - test::GameWorld::kFrameMicros / 1e6f, 1e-4f);
  engine::ScriptedInput::setAxis("Horizontal2", 0);
  engine::ScriptedInput::setAxis("Vertical2", 1);
  step(60);
  EXPECT_FLOAT_EQ(cam->rotationY, 30);
  EXPECT_NEAR(pivot().localEulerAngles().x, 360 - 30, 1e-2f);
  engine::ScriptedInput::setAxis("Vertical2", -1);
  step(120);
  EXPECT_FLOAT_EQ(cam->rotationY, -60);
}

TEST_F(FollowCamera, TheIdleTurnWaitsFiveSecondsAfterTheLastLookInput) {
  p->isGoal = false;  // a person without a goal: the view swings 20 degrees to one side of it
  engine::ScriptedInput::setAxis("Horizontal2", 1);
  step(10);
  engine::ScriptedInput::setAxis("Horizontal2", 0);
  step();
  const engine::Quat still = pivot().rotation();
  step(140);  // under 5 s since the stick was let go
  EXPECT_LT(angleBetween(pivot().rotation(), still), 1e-3f);
  const engine::Quat side = p->transform().rotation() * engine::angleAxis(-20, engine::vec3::up);
  const float before = angleBetween(pivot().rotation(), side);
  step(60);
  EXPECT_LT(angleBetween(pivot().rotation(), side), before - 1);
}

TEST_F(FollowCamera, EveryFiftiethBlockedFrameMovesTheIdleTurnToTheOtherSide) {
  step(150);  // settled behind the player, with whatever the way there from the menu view counted forgotten
  cam->NGcount = 0;
  cam->cameraSw = 0;
  engine::SceneObject* wall = wallBehind();
  step(30);
  EXPECT_EQ(cam->NGcount, 30);
  EXPECT_LT(cam->focus, 1);
  engine::destroy(wall);
  step();  // the wall goes at the end of this frame
  EXPECT_EQ(cam->NGcount, 31);
  step(40);  // clear frames do not reset the count
  EXPECT_EQ(cam->NGcount, 31);
  EXPECT_EQ(cam->cameraSw, 0);
  wallBehind();
  step(18);
  EXPECT_EQ(cam->cameraSw, 0);
  step();
  EXPECT_EQ(cam->cameraSw, 1);
  EXPECT_EQ(cam->NGcount, 0);
}

TEST_F(FollowCamera, InThePoolABlockedViewCountsAsClear) {
  step(150);
  p->inPool = true;
  cam->NGcount = 0;
  wallBehind();
  step(30);
  EXPECT_EQ(cam->NGcount, 0);
  EXPECT_FLOAT_EQ(cam->focus, 1);
}

TEST_F(FollowCamera, AnAimedGunPutsTheCameraOverTheShoulderAndCloserWhileWalking) {
  const struct {
    bool gun, walking;
    float right, up, back;
  } cases[] = {{false, false, 0, -0.4f, 4},
               {false, true, 0, -0.4f, 4},
               {true, false, 0.5f, 0.1f, 2},
               {true, true, 0.5f, 0.1f, 1.6f}};
  auto gun = world->scene.create("Pistol");  // the aim lasts only while an aimed gun is held
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "gun " << k.gun << " walking " << k.walking);
    p->holdItem = k.gun ? gun : nullptr;
    main->isGunUse = k.gun;
    engine::ScriptedInput::setAxis("Vertical", k.walking ? 1.0f : 0.0f);
    step();
    EXPECT_FLOAT_EQ(cam->cameraX, k.right);
    EXPECT_FLOAT_EQ(cam->cameraY, k.up);
    EXPECT_FLOAT_EQ(cam->cameraZ, k.back);
  }
}

TEST_F(FollowCamera, WhileTheTopMenuShowsTheCameraWaitsAtTheMenuView) {
  main->isTopMenu = true;
  auto* menuCam = world->scene.create("MenuCamera").get()->addComponent<FPScamera>();
  EXPECT_LT(engine::distance(menuCam->transform().position(), Vec3(-70.75f, 1.61f, 22.95f)), 1e-4f);
  step(10);
  EXPECT_LT(engine::distance(menuCam->transform().position(), Vec3(-70.75f, 1.61f, 22.95f)), 1e-4f);
  EXPECT_FALSE(menuCam->targetChara);
}

}  // namespace
