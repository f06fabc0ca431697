#pragma once
// Students on open ground to strike at, with health enough that no blow kills: persons 0 to 5, the
// player is person 2. The striking colliders are found on the bodies and the scene, and a blow is a
// touch of one of them while the striker plays an attack.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/danger/attack.h"
#include "game/scene/templates/person_controller.h"
#include "tests/game/danger/damage_world.h"

namespace test {

class MeleeWorld : public DamageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(DamageWorld::makeWorld());
    for (int n = 0; n < 6; ++n) person(n).hp = person(n).hpMax = 1000;
    Main::iOS = false;
    world->step();  // the striking colliders start
  }
  static attack& footOf(Character& c) {
    engine::SceneObject* foot = engine::findDeepByName(&c.object(), "RightFoot");
    EXPECT_NE(foot, nullptr);
    return *foot->getComponent<attack>();
  }
  // The collider a blow on the person touches: its root's capsule.
  static engine::Collider& bodyOf(Character& c) { return *c.object().getComponent<engine::CapsuleCollider>(); }
  // The striker plays the attack: the upper-body blows on their layer, the rest on the base layer.
  static void plays(Character& c, const std::string& state) {
    c.anim->play("idle");
    c.anim->play("Empty", scene::kSwingLayer);
    const bool upper = state == "Swing" || state == "Swing2" || state == "Swing3" || state == "kama";
    c.anim->play(state, upper ? scene::kSwingLayer : 0);
  }
  // What a damage call with this damage takes off person n's health, measured on person 5 in its place.
  float lossFor(float damage) {
    Character& twin = person(5);
    twin.hp = 1000;
    ready(twin);
    twin.getDamage2(people::player, "npc", twin.transform().position(), engine::Vec3(0, 0, 1), 10, damage);
    const float loss = 1000 - twin.hp;
    twin.hp = 1000;
    ready(twin);
    return loss;
  }
  // A held item from its template in the player's right hand, started.
  engine::SceneObject& give(const std::string& item) {
    auto held = engine::Templates::create(item);
    EXPECT_TRUE(held);
    held->setName(item);
    player().itemEquipRightHand(held.get());
    player().holdItem = held;
    world->step();
    return *held;
  }
};

}  // namespace test
