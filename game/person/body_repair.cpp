// The light repair of a person's visible body: turns back on what level of detail or a model swap
// left off, and binds bones and balloon parts that were lost. Every look-up fills only an empty
// field, so a bound person costs a few tests; it runs every frame for the player.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/body_models.h"
#include "game/person/character.h"
#include "game/person/person_parts.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

namespace {

using namespace body_models;

// The band's place and turn in the left arm's own frame.
const engine::Vec3 kArmBandPosition{-0.08f, -0.008f, 0.003f};
const engine::Vec3 kArmBandEuler{-85.36f, 194.9f, 73.9f};

// setupNPC2 looks up no bones for these kinds; they rely on setupNPC for them.
bool usesMRig(int k) {
  return k == kind::vuruzu || k == kind::naoko || k == kind::zombieVuruzu || k == kind::zombieNaoko ||
         k == kind::zombieGirl;
}
bool usesJointRig(int k) { return k == kind::divaz || k == kind::zombieMan || k == kind::zombieDivaz; }

// Accepts null, and leaves a part that is already on untouched.
void enable(engine::Component* part) {
  if (part && !part->enabled()) part->setEnabled(true);
}

// Gives an index into Main::armBands. Secretary and treasurer share entry 3; any club not listed
// gets entry 0.
int armBandEntry(int clubNo) {
  switch (clubNo) {
    case activity::councilPresident: return 2;
    case activity::councilSecretary:
    case activity::councilTreasurer: return 3;
    case activity::safetyCommittee: return 1;
    default: return 0;
  }
}

void bindJointBones(Character& c, engine::SceneObject* body) {
  if (!c.anim && c.mecanim) c.anim = animatorOf(c.mecanim);
  if (c.type == kind::zombieMan) {
    fillModel(c.mecanim, body, kOldMan, First::animated);
    fillOnce(c.mecanim, body, kOldManHeadless);
    fillOnce(c.mecanim, body, kOldManWhole);
  }
  // Reached by the old man too, but changes nothing once one of his own children has filled
  // mecanim.
  fillModel(c.mecanim, body, kDivaz, First::ragdoll);
  c.skinRender = rendererOf(Character::FindDeep(body, "U_Char"));
  bindRig(c, body, kJointRig);
}

void bindStandardBones(Character& c, engine::SceneObject* body) {
  if (!c.anim && c.mecanim) c.anim = animatorOf(c.mecanim);
  // A bad boy's own model comes first, with the ragdoll tried before the animated body.
  if (c.type == kind::badBoy) fillModel(c.mecanim, body, kBadBoy, First::ragdoll);
  // For a bad boy this matters only when neither of his own children was found, since a filled
  // field stays.
  if (const Model* family = humanModel(c.sex, c.model)) fillModel(c.mecanim, body, *family, First::animated);
  bindRig(c, body, kStandardRig);
  if (!c.skinRender)
    c.skinRender = rendererOf(Character::FindDeep(body, c.sex == 0 ? "f02_h_Merged" : "m01_schoolwear_000_h"));
}

}  // namespace

// Does nothing above useLOD 2. Otherwise it first turns lost parts back on, then binds missing
// bones, then the balloon and the armband. The flag has no effect.
void Character::setupNPC2(int no2, bool /*flag*/) {
  if (useLOD > 2) return;
  engine::SceneObject* body = bodyOf(no2, *this);

  for (auto* hair : {myHair.get(), myHair2.get(), myHair3.get(), myMegane.get()}) enable(hair);
  if (Baloon && !Baloon->activeSelf()) Baloon->setActive(true);
  enable(armBand.get());

  if (usesJointRig(type)) {
    // The body is searched before binding because bindRig overwrites every bone field: without the
    // joint present, it would store nulls.
    if (!playerTorso && engine::findDeepByNamePart(body, "joint_Torso")) bindJointBones(*this, body);
  } else if (!usesMRig(type)) {
    // Here the hips are the mark of a bound body, where the joint rig uses the torso.
    if (!playerHipmaster && engine::findDeepByNamePart(body, "Hips")) bindStandardBones(*this, body);
  }
  // Covers a rig whose torso was not found, so later code still has a point on the trunk.
  if (!playerTorso && playerHipmaster) playerTorso = playerHipmaster;

  if (kind::isSpawnedZombie(type)) return;
  // An officer lying as a ragdoll is left out; standing, he gets his balloon bound like the
  // others, heart included.
  if (!(type == kind::vuruzu && !isNoRagDoll)) bindBalloon(body, true);

  if (isArmBand && !armBand)
    if (engine::SceneObject* leftArm = engine::findDeepByNamePart(body, "LeftArm")) {
      if (!main)
        if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
      putOnArmBand(leftArm);
    }
}

// The arm is needed only while no band exists; with one already made, leftArm may be null and the
// call just shows it and renews its material.
void Character::putOnArmBand(engine::SceneObject* leftArm) {
  if (!armBand) {
    if (!leftArm) {
      engine::log::warn("putOnArmBand: person " + std::to_string(no) + " has no left arm");
      return;
    }
    auto band = engine::Templates::create("Velmora/ArmBand");
    if (!band) return;
    removeCloneSuffix(band.get());
    // Parented first, because the position and rotation that follow are local to the arm.
    band->transform().setParent(&leftArm->transform(), false);
    band->transform().setLocalPosition(kArmBandPosition);
    band->transform().setLocalRotation(engine::euler(kArmBandEuler));
    armBand = band->getComponent<engine::render::MeshRenderer>();
    if (!armBand) return;
  }
  armBand->setEnabled(true);
  // Without the director the band is shown but keeps the material of its template.
  if (!main) return;
  // The entry follows the current clubNo on every call: the safety committee, for example, reads
  // armBands[1]. A missing material is logged and the old one stays.
  const std::string& materialName = main->armBands[armBandEntry(clubNo)];
  if (engine::render::Material* material = engine::render::Materials::find(materialName))
    armBand->setMaterial(material);
  else
    engine::log::once("armBand:" + materialName, "putOnArmBand: no armband material " + materialName);
}
