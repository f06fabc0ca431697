// A body's centre of mass away from its object's origin, and forces that act at a point.
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

using CentreOfMass = test::PhysicsTest;

TEST_F(CentreOfMass, ABodyTurnsAboutItsCentreOfMass) {
  auto* car = box("Car", Vec3(0, 5, 0), Vec3(2, 1, 1));
  auto* b = body(car);
  b->setUseGravity(false);
  b->setAngularDrag(0);
  // The centre is given relative to the object: 1 along x from (0, 5, 0) is (1, 5, 0) in the
  // world.
  b->setCentreOfMass(Vec3(1, 0, 0));
  steps(1);
  EXPECT_NEAR(engine::distance(b->worldCentreOfMass(), Vec3(1, 5, 0)), 0, 1e-4f);
  b->setAngularVelocity(Vec3(0, 1, 0));
  // One second at 1 rad/s turns the body by about 57 degrees, which takes the origin 2 * sin(0.5),
  // about 0.96, from where it began.
  steps(50);
  EXPECT_NEAR(engine::distance(b->worldCentreOfMass(), Vec3(1, 5, 0)), 0, 0.02f) << "the centre stays put";
  const Vec3 origin = car->transform().position();
  EXPECT_NEAR(engine::distance(origin, Vec3(1, 5, 0)), 1, 0.02f) << "the object's origin circles it";
  EXPECT_GT(engine::distance(origin, Vec3(0, 5, 0)), 0.5f);
}

TEST_F(CentreOfMass, AForceOffTheCentreTurnsTheBodyAndOneOnItDoesNot) {
  struct Case {
    Vec3 at;
    bool turns;
  } cases[] = {{Vec3(0, 5, 0), false}, {Vec3(0, 5, 1), true}};
  for (const Case& c : cases) {
    auto* o = box("Crate", Vec3(0, 5, 0), Vec3(1));
    auto* b = body(o);
    b->setUseGravity(false);
    steps(1);
    // Both cases gain the same speed of 10; only the push applied 1 m off the centre along z also
    // gives a spin, about y.
    b->addForceAtPosition(Vec3(10, 0, 0), c.at, engine::ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(b->velocity().x, 10, 0.1f);
    EXPECT_EQ(engine::length(b->angularVelocity()) > 0.5f, c.turns) << c.at.z;
    EXPECT_NEAR(b->pointVelocity(b->worldCentreOfMass()).x, b->velocity().x, 1e-3f);
    // The next crate starts in the same place, so this one must be gone first.
    world.scene.destroy(o);
    steps(1);
  }
}

}  // namespace
