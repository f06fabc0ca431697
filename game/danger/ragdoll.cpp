// Switching a person between its animated body and its physics ragdoll. A person with a model child
// swaps it for the other model of its pair, the pose copied bone by bone so the body does not jump;
// the single rigs (the player's bodies and a few special ones) switch their bones' physics in place.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/danger/ragdoll_parts.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/body_models.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

using engine::SceneObject;
using namespace body_models;

std::string path(std::string_view model) { return "Velmora/" + std::string(model); }

// The two models of a person, as they hang under the person and as templates.
struct Pair {
  std::vector<std::string_view> animatedNames, ragdollNames;
  std::string animatedPath, ragdollPath;
  // The bone the pose copy starts at ("" the whole model); none: the old model goes before the new comes.
  std::optional<std::string_view> poseRoot;
  bool standard = false;  // the school bodies: their hair goes with the model
};

bool isModelOf(const Model& m, std::string_view name) { return name == m.animated || name == m.ragdoll; }

std::optional<Pair> pairOf(const Character& v, std::string_view current) {
  if (v.type == kind::zombieMan)
    return Pair{{kOldMan.animated, kOldManWhole},
                {kOldMan.ragdoll, kOldManHeadless},
                path(kOldManWhole),
                path(v.existHead ? kOldMan.ragdoll : kOldManHeadless),
                "",
                false};
  if (v.type == kind::zombieGirl)
    return Pair{{kZombieGirlAnimated}, {"zgirl_rag"}, path(kZombieGirlAnimated), path("zgirl_rag"), "Root_M", false};
  for (const Model* m : {&kVuruzu, &kNaoko})
    if (isModelOf(*m, current)) return Pair{{m->animated}, {m->ragdoll}, path(m->animated), path(m->ragdoll), "Root_M"};
  if (isModelOf(kDivaz, current))
    return Pair{{kDivaz.animated}, {kDivaz.ragdoll}, path(kDivaz.animated), path(kDivaz.ragdoll), std::nullopt};
  const Model* standard[] = {&kGirl0, &kGirl1, &kBoy, &kBadBoy};
  if (std::none_of(std::begin(standard), std::end(standard), [&](const Model* m) { return isModelOf(*m, current); }))
    return std::nullopt;
  // The new model follows from the person, not from the old model's name; the delinquent keeps his.
  const Model* next = isModelOf(kBadBoy, current) ? &kBadBoy : humanModel(v.sex, v.model);
  if (!next) return std::nullopt;
  Pair p{{}, {}, path(next->animated), path(next->ragdoll), "PelvisRoot", true};
  for (const Model* m : standard) {
    p.animatedNames.push_back(m->animated);
    p.ragdollNames.push_back(m->ragdoll);
  }
  return p;
}

bool named(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The old model leaves physics at once, so the new one never collides with it in its first step.
void retire(SceneObject& model) {
  model.setActive(false);
  Main::AllDestroy(&model);
}

void dropHair(Character& v) {
  for (auto* hair : {v.myHair.get(), v.myHair2.get(), v.myHair3.get()})
    if (hair) engine::destroy(&hair->object());
  if (v.myHairObj) engine::destroy(v.myHairObj.get());
}

engine::Ref<SceneObject> makeModel(Character& v, const std::string& templatePath) {
  auto made = engine::Templates::create(templatePath);
  if (!made) return made;
  made->transform().setParent(&v.transform(), false);
  made->transform().setLocalPosition(engine::Vec3(0));
  made->transform().setLocalRotation(engine::kIdentity);
  removeCloneSuffix(made.get());
  return made;
}

void copyPose(SceneObject& from, SceneObject& to, std::string_view root) {
  SceneObject* src = root.empty() ? &from : engine::findDeepByName(&from, root);
  SceneObject* dst = root.empty() ? &to : engine::findDeepByName(&to, root);
  if (src && dst) Main::CopyTransformRecursively(*src, *dst);
}

void holdBody(Character& v, engine::RigidBody* body) {
  if (auto* joint = v.object().getComponent<engine::FixedJoint>()) joint->setConnectedBody(body);
}

// A body standing on a moving deck stays on it.
void backOnDeck(Character& v) {
  if (!v.isBus) return;
  if (auto deck = engine::find("/" + v.busName)) v.transform().setParent(&deck->transform(), true);
}

void standUpright(Character& v) {
  const engine::Vec3 f = v.transform().forward();
  if (std::abs(f.x) < 1e-6f && std::abs(f.z) < 1e-6f) return;
  v.transform().setRotation(engine::euler(0, std::atan2(f.x, f.z) * engine::kRad2Deg, 0));
}

void toRagdoll(Character& v, int n, const Pair& pair) {
  if (!engine::Templates::has(pair.ragdollPath)) return;
  SceneObject& old = *v.mecanim;
  if (pair.standard) dropHair(v);
  if (!pair.poseRoot) retire(old);
  auto made = makeModel(v, pair.ragdollPath);
  if (pair.poseRoot) {
    copyPose(old, *made, *pair.poseRoot);
    retire(old);
  }
  v.mecanim = made;
  v.setupNPC(n, false);
  v.isNoRagDoll = false;
  v.startRoutine(v.DelaySetup2(n));
  holdBody(v, made->getComponentInChildren<engine::RigidBody>());
  if (pair.standard) backOnDeck(v);
}

void toAnimated(Character& v, int n, const Pair& pair) {
  if (!engine::Templates::has(pair.animatedPath)) return;
  if (pair.standard) dropHair(v);
  retire(*v.mecanim);
  auto made = makeModel(v, pair.animatedPath);
  v.anim = made->getComponent<engine::Animator>();
  if (v.anim) v.anim->setEnabled(true);
  v.mecanim = made;
  v.setupNPC(n, true);
  v.startRoutine(v.DelaySetup(made, n));
  standUpright(v);
  v.isNoRagDoll = true;
  holdBody(v, nullptr);
  if (pair.standard) backOnDeck(v);
}

void switchInPlace(Character& v, int n, bool animated, bool triggers) {
  if (auto* animator = v.object().getComponent<engine::Animator>()) animator->setEnabled(animated);
  SceneObject& body = v.object();
  if (v.type == kind::zombieMan && engine::findDeepByNamePart(&body, "joint_HipMaster")) {
    v.isNoRagDoll = animated;
    v.restoreRagDoll2(n, animated, triggers);
    return;
  }
  const bool mRig = v.model == 2 || v.model == 3 || v.type == kind::naoko || v.type == kind::zombieNaoko;
  if (mRig && engine::findDeepByName(&body, "Root_M")) {
    v.isNoRagDoll = animated;
    v.restoreRagDoll3(n, animated, triggers);
    if (animated) standUpright(v);
    return;
  }
  if (!engine::findDeepByName(&body, "Hips")) {
    engine::log::debug("not found Hips");
    return;
  }
  v.isNoRagDoll = animated;
  ragdoll::switchHipsRig(body, animated, triggers, v.ragDrag);
}

// A body lying on the floor keeps trembling at its joints, a limb turning back and forth on the spot
// by up to a few radians a second while it hardly goes anywhere; turning slower than this it counts as
// still, so the body falls asleep once it has settled.
constexpr float kStillSpeed = 0.8f;  // metres a second
constexpr float kStillTurn = 5.0f;   // radians a second

// A dead person's ragdoll bones and its own body, tied to the hips, are one family that does not
// collide with itself, and they sleep once settled, until something touches or moves them.
void layToRest(Character& v) {
  for (engine::RigidBody* rb : v.object().getComponentsInChildren<engine::RigidBody>()) {
    if (rb->isKinematic()) continue;
    rb->setCollisionFamily(&v.object());
    rb->setSleepThresholds(kStillSpeed, kStillTurn);
  }
}

}  // namespace

void Character::restoreRagDoll(int no2, bool flag, bool flag2) {
  Character* person = Main::personAt(no2);
  if (!person) return;
  Character& v = *person;
  if (v.rb) v.rb->setKinematic(flag);
  for (auto* mark : {v.SmileImage.get(), v.NamidaImage.get(), v.WarnImage.get()})
    if (mark) mark->setEnabled(false);
  if (!v.mecanim) {
    switchInPlace(v, no2, flag, flag2);
  } else {
    const std::string current = v.mecanim->name();
    if (const auto pair = pairOf(v, current)) {
      if (!flag && named(pair->animatedNames, current)) toRagdoll(v, no2, *pair);
      else if (flag && named(pair->ragdollNames, current))
        toAnimated(v, no2, *pair);
    }
  }
  if (!flag && v.isDead) layToRest(v);
}

engine::Routine Character::DelaySetup(ObjectRef model, int no2) {
  co_await engine::nextFrame();
  if (anim && anim->enabled()) co_return;
  if (!model) co_return;
  anim = model->getComponent<engine::Animator>();
  if (anim) anim->setEnabled(true);
  mecanim = model;
  setupNPC(no2, true);
}

engine::Routine Character::DelaySetup2(int no2) {
  co_await engine::nextFrame();
  setupNPC(no2, true);
}
