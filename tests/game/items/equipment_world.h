#pragma once
// People of every rig to put things on: a woman and a man of the standard rig, and the two bodies of
// the second rig, each bound to its bones; and the checks of where an item ended up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/game/person/person_world.h"

namespace test {

// Where an item should sit: its bone, local position and Euler angles.
struct Spot {
  engine::Ref<engine::SceneObject> Character::*bone;
  engine::Vec3 position;
  engine::Vec3 angles;
};

class EquipmentWorld : public PersonWorld {
 public:
  struct Body {
    const char* model;
    int kind, sex, bodyModel;
  };
  static constexpr Body kFemale{"f02_h_noRag", kind::student, 0, 0};
  static constexpr Body kMale{"m01_h_noRag", kind::student, 1, 0};
  static constexpr Body kNaoko{"Naoko_noRag", kind::naoko, 0, 2};
  static constexpr Body kVuruzu{"Vuruzu_noRag", kind::vuruzu, 0, 3};

  // A living person of that body with its bones bound.
  Character* bound(const Body& b) {
    Character* c = makePerson(b.model, b.kind, b.sex, b.bodyModel);
    if (!c) return nullptr;
    world->step();
    c->setupNPC(c->no, true);
    EXPECT_TRUE(c->playerHead && c->playerTorso && c->playerRightHand && c->playerLeftHand) << b.model;
    return c;
  }

  // A plain object of that name, as a template copy looks once "(Clone)" is gone.
  engine::SceneObject* item(const std::string& name) {
    made.push_back(world->scene.create(name));
    return made.back().get();
  }

  static void expectAt(const engine::SceneObject& ob, Character& c, const Spot& want) {
    const engine::SceneObject* bone = (c.*want.bone).get();
    ASSERT_TRUE(bone);
    EXPECT_EQ(ob.transform().parent(), &bone->transform()) << "on " << bone->name();
    const Vec3 p = ob.transform().localPosition();
    EXPECT_NEAR(p.x, want.position.x, 1e-5f);
    EXPECT_NEAR(p.y, want.position.y, 1e-5f);
    EXPECT_NEAR(p.z, want.position.z, 1e-5f);
    // Angles are compared as turns: the same turn has many Euler spellings (288.61 is -71.39).
    const float same = std::abs(glm::dot(ob.transform().localRotation(), engine::euler(want.angles)));
    EXPECT_NEAR(same, 1.0f, 1e-5f) << "angles " << want.angles.x << ", " << want.angles.y << ", " << want.angles.z;
  }

  using Vec3 = engine::Vec3;
  std::vector<engine::Ref<engine::SceneObject>> made;
};

}  // namespace test
