#pragma once
// Small physics worlds built in a test: boxes, bodies and a recorder of the events an object receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_world.h"

namespace test {

// Records every physics callback as "enter:Other", "stay:Other", "exit:Other", "contact:Other"...
struct EventLog : engine::Behaviour {
  std::vector<std::string> events;
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
  void onTriggerEnter(engine::Collider& o) override { events.push_back("enter:" + o.name()); }
  void onTriggerStay(engine::Collider& o) override { events.push_back("stay:" + o.name()); }
  void onTriggerExit(engine::Collider& o) override { events.push_back("exit:" + o.name()); }
  void onContactEnter(const engine::Collision& c) override {
    events.push_back("contact:" + c.collider->name());
    lastContact = c;
  }
  void onContactStay(const engine::Collision& c) override { events.push_back("contactstay:" + c.collider->name()); }
  int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
  engine::Collision lastContact;
};

struct PhysicsTest : ::testing::Test {
  EngineWorld world;

  engine::SceneObject* box(const std::string& name, const engine::Vec3& pos, const engine::Vec3& size, int layer = 0) {
    auto o = world.scene.create(name, pos);
    o->setLayer(layer);
    o->addComponent<engine::BoxCollider>()->setSize(size);
    return o.get();
  }
  engine::RigidBody* body(engine::SceneObject* o, bool kinematic = false) {
    auto* b = o->addComponent<engine::RigidBody>();
    b->setKinematic(kinematic);
    return b;
  }
  // Runs physics steps (one frame of exactly one step each).
  void steps(int n) {
    world.frameMicros = engine::Time::kPhysicsStepMicros;
    world.step(n);
  }
};

}  // namespace test
