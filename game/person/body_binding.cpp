// Binding a person's body: the model child, its bones, body renderer, balloon parts and props, by
// model family, then animation and navigation on for the animated body or off for the ragdoll.
// Look-ups fill only empty fields, so a swapped model child is bound by a later call.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/body_models.h"
#include "game/person/character.h"
#include "game/person/person_parts.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

using namespace body_models;

// The person's object is tied to the body's hips, so moving one moves the other.
void tieToHips(Character& c) {
  // Needs playerHipmaster bound first. Without a joint on the object or a rigid body on the hips,
  // the joint keeps whatever it was connected to.
  auto* joint = c.object().getComponent<engine::FixedJoint>();
  auto* hips = c.playerHipmaster ? c.playerHipmaster->getComponent<engine::RigidBody>() : nullptr;
  if (joint && hips) joint->setConnectedBody(hips);
}

void dressOwnLooks(Character& c) {
  if (c.main) c.main->setupHair(c.no, c.hairNo, c.rev, c.hairColor, c.eyeColor, c.megane, c.cosNo);
}

// Animator and agent are tested separately, because a body may lack either one.
void still(Character& c) {
  if (c.anim) c.anim->setEnabled(false);
  if (c.agent) c.agent->setEnabled(false);
}

// The ragdoll lies still. The animated body walks: it takes its model child's animator when it has
// none, its animator and agent run and the next frame decides at once.
void wakeOrStill(Character& c, bool animated) {
  if (!animated) {
    still(c);
    return;
  }
  // An animator already held is kept, so a caller that wants the one of a new model child must
  // assign anim before this call.
  if (!c.anim) c.anim = animatorOf(c.mecanim);
  // Both are needed: with one missing, neither is switched on and no decision is forced.
  if (!c.anim || !c.agent) return;
  c.anim->setEnabled(true);
  c.agent->setEnabled(true);
  c.agent->updatePosition = true;
  c.agent->updateRotation = true;
  c.timer5 = -1;
}

}  // namespace

// Falls back to self's own object when the slot no2 is empty, so the result is never null. It is a
// plain pointer and does not keep the object alive.
engine::SceneObject* bodyOf(int no2, Character& self) {
  if (auto person = Main::objectAt(no2)) return person.get();
  return &self.object();
}

// A search that finds nothing leaves the field empty, so the next call tries again.
void fillOnce(engine::Ref<engine::SceneObject>& field, engine::SceneObject* body, const char* name) {
  if (!field) field = Character::FindDeep(body, name);
}

engine::Animator* animatorOf(const engine::Ref<engine::SceneObject>& o) {
  return o ? o->getComponent<engine::Animator>() : nullptr;
}

// The references are taken before the props are hidden: the search sees active objects only, so a
// hidden pen could not be found again.
void bindWritingProps(Character& c, engine::SceneObject* body) {
  fillOnce(c.ob1, body, "writing_implements01_pen");
  fillOnce(c.ob2, body, "chalk01_white");
  for (auto* prop : {c.ob1.get(), c.ob2.get()})
    if (prop && prop->activeSelf()) prop->setActive(false);
}

// Hides the speech bubble and the marks but keeps the balloon's root active, so that its other
// parts, such as the name tag, can still show.
void quietBalloon(Character& c) {
  for (auto* sprite : {c.FukidasiImage.get(), c.NamidaImage.get(), c.SmileImage.get(), c.WarnImage.get()})
    if (sprite) sprite->setEnabled(false);
  if (c.Fukidasi) c.Fukidasi->setActive(false);
  if (c.Baloon) c.Baloon->setActive(true);
}

// Unlike fillOnce this overwrites the fields, and a bone that is not found leaves its field null.
// Callers that must keep bound bones test playerTorso or playerHipmaster first. The neck is
// matched by part of its name even when the rig asks for whole names.
void bindRig(Character& c, engine::SceneObject* body, const Rig& rig) {
  auto bone = [&](const char* name) {
    return rig.wholeNames ? Character::FindDeep2(body, name) : Character::FindDeep(body, name);
  };
  c.playerHead = bone(rig.head);
  c.playerTorso = bone(rig.torso);
  c.playerHipmaster = bone(rig.hips);
  c.playerRightHand = bone(rig.rightHand);
  c.playerLeftHand = bone(rig.leftHand);
  c.playerNeck = Character::FindDeep(body, rig.neck);
}

engine::SceneObject* Character::FindDeep(engine::SceneObject* self, const std::string& name) {
  // A null start is logged and gives null, so callers may pass a body part that is not bound yet.
  if (!self) {
    engine::log::warn("FindDeep:" + name + "=null");
    return nullptr;
  }
  return engine::findDeepByNamePart(self, name);
}

engine::SceneObject* Character::FindDeep2(engine::SceneObject* self, const std::string& name) {
  return self ? engine::findDeepByName(self, name) : nullptr;
}

// Looks at direct children only and stops at the first one with exactly this name; when there is
// none, nothing changes.
void Character::SetActive(engine::SceneObject* parent, const std::string& name, bool b) {
  if (!parent) return;
  for (engine::SceneObject* child : parent->children()) {
    if (child->name() != name) continue;
    child->setActive(b);
    return;
  }
}

// Each field is tested on its own, so a partly bound balloon gets just its missing parts. A part
// whose object exists without the wanted component stays null and is looked up again next time.
void Character::bindBalloon(engine::SceneObject* body, bool withHeart) {
  fillOnce(Baloon, body, "characterUI");
  fillOnce(Fukidasi, body, "FukidasiImage");
  if (!FukidasiImage) FukidasiImage = rendererOf(FindDeep(body, "FukidasiImage"));
  fillOnce(SmileTransform, body, "SmileImage");
  if (!SmileImage) SmileImage = rendererOf(SmileTransform.get());
  fillOnce(NamidaTransform, body, "NamidaImage");
  if (!NamidaImage) NamidaImage = rendererOf(NamidaTransform.get());
  fillOnce(WarnTransform, body, "WarnImage");
  if (!WarnImage) WarnImage = rendererOf(WarnTransform.get());
  auto worldText = [&](const char* name) -> engine::render::WorldText* {
    engine::SceneObject* o = FindDeep(body, name);
    return o ? o->getComponent<engine::render::WorldText>() : nullptr;
  };
  if (!fukidasi) fukidasi = worldText("FukidasiText");
  if (!StatusText) StatusText = worldText("StatusText");
  if (!StatusTextOutline) StatusTextOutline = worldText("StatusTextOutline");
  if (withHeart && !heart)
    if (engine::SceneObject* o = FindDeep(body, "HeartParticle"))
      heart = o->getComponent<engine::render::ParticleEmitter>();
}

// Needs playerHead, so it must follow bindRig.
void Character::myHairMeganeSetup() {
  if (!playerHead || model == 2 || model == 3) return;
  // Cleared first, so a person whose megane has become 0 does not keep the old renderer.
  myMegane = nullptr;
  // The first pair has no digit: megane 1 looks for "megane", megane 3 for "megane3". Values
  // outside 1 to 4 leave the field null.
  if (megane >= 1 && megane <= 4)
    myMegane = rendererOf(FindDeep(playerHead.get(), megane == 1 ? "megane" : "megane" + std::to_string(megane)));
  if (sex != 0) return;
  // The number is appended without padding: hairNo 7 gives "Hair007", 34 gives "Hair0034". If no
  // such object exists, myHair keeps its earlier value.
  if (engine::SceneObject* hair = FindDeep(playerHead.get(), "Hair00" + std::to_string(hairNo)))
    myHair = rendererOf(hair);
}

// With flag true the animated body is bound and set going, with false the ragdoll is bound and
// stilled. Each special kind has its own branch that returns early; what remains is the human
// family at the end. Bones already bound are mostly kept, so repeated calls are expected.
void Character::setupNPC(int no2, bool flag) {
  if (no2 == people::player) return;
  // Looked up before any branch, because dressOwnLooks does nothing while main is null.
  if (!main)
    if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  engine::SceneObject* body = bodyOf(no2, *this);

  if (type == kind::zombieMan) {
    // A bound head marks this body as done; testing for the joint first keeps the fields untouched
    // while the model child is absent.
    if (!playerHead && FindDeep(body, "joint_Head")) {
      // The second name counts only if the first was not found: animated tries kOldMan's child,
      // then the whole body; the ragdoll tries its child, then the headless one.
      fillOnce(mecanim, body, flag ? kOldMan.animated : kOldMan.ragdoll);
      fillOnce(mecanim, body, flag ? kOldManWhole : kOldManHeadless);
      playerHead = FindDeep(body, "joint_Head");
      playerHipmaster = FindDeep(body, "joint_HipMaster");
      skinRender = rendererOf(FindDeep(body, "U_Char"));
      if (!flag) {
        playerTorso = FindDeep(body, "joint_Torso");
        playerRightHand = FindDeep(body, "RightHand");
        playerLeftHand = FindDeep(body, "LeftHand");
        playerNeck = FindDeep(body, "joint_Neck");
        tieToHips(*this);
      }
      // The animated binding above looks up no torso, so the hips stand in for it.
      if (!playerTorso && playerHipmaster) playerTorso = playerHipmaster;
    }
    wakeOrStill(*this, flag);
    return;
  }

  if (type == kind::zombieGirl) {
    // This body's animator hangs on its model child, below the person's own object.
    if (flag) anim = body->getComponentInChildren<engine::Animator>();
    // These bones are looked up afresh on every call, without the playerTorso test. The branch
    // returns without wakeOrStill, so animator and agent keep their enabled state.
    bindRig(*this, body, kMRig);
    tieToHips(*this);
    return;
  }

  if (kind::isSchool(type) || kind::isCrowd(type)) bindWritingProps(*this, body);

  // Must come before quietBalloon, which deactivates Fukidasi: the search would then no longer
  // reach it.
  bindBalloon(body, type != kind::vuruzu);
  UpdateStatusName();
  quietBalloon(*this);
  if (fukidasi) fukidasi->setText(preTalkText);

  if (type == kind::vuruzu || type == kind::zombieVuruzu || type == kind::naoko || type == kind::zombieNaoko) {
    const bool officer = type == kind::vuruzu || type == kind::zombieVuruzu;
    fillModel(mecanim, body, officer ? kVuruzu : kNaoko, First::animated);
    // An empty torso means the bones are not bound yet. The test also keeps wearNew from adding
    // another helmet on each later call.
    if (!playerTorso && FindDeep(body, "Spine1_M")) {
      bindRig(*this, body, kMRig);
      if (officer) gunfire = FindDeep2(body, "gunFire");
      dressOwnLooks(*this);
      if (officer) wearNew("Velmora/Soldier_helmet");
    }
    // Vuruzu and Naoko take their model child's animator afresh on every animated binding.
    if (flag) anim = animatorOf(mecanim);
    wakeOrStill(*this, flag);
    return;
  }

  if (type == kind::divaz || type == kind::zombieDivaz) {
    // Same pattern as above, but on the joint rig, and the object is tied to the hips for the
    // ragdoll and the animated body alike.
    fillModel(mecanim, body, kDivaz, First::animated);
    if (!playerTorso && FindDeep(body, "joint_Torso")) {
      bindRig(*this, body, kJointRig);
      skinRender = rendererOf(FindDeep(body, "U_Char"));
      tieToHips(*this);
    }
    wakeOrStill(*this, flag);
    return;
  }

  // The human family: students, staff, crowd, delinquents and their zombies.
  if (const Model* family = type == kind::badBoy ? &kBadBoy : humanModel(sex, model))
    fillModel(mecanim, body, *family, First::animated);
  if (!anim && mecanim) anim = animatorOf(mecanim);

  // "Spine" is part of "Spine1_M" too, so the "_M" rig is tried first.
  if (!playerTorso && FindDeep(body, "Spine1_M")) {
    bindRig(*this, body, kMRig);
    dressOwnLooks(*this);
    myHairMeganeSetup();
  } else if (!playerTorso && FindDeep(body, "Spine")) {
    bindRig(*this, body, kStandardRig);
    if (type == kind::nurse) wearNew("Velmora/nurseHat");
    if (type == kind::zombieBadGirl || type == kind::badGirl) {
      // hairNo and height are set before the looks are applied below, because dressOwnLooks passes
      // hairNo on and myHairMeganeSetup then searches for "Hair0034".
      if (model != 0) {
        hairNo = 34;
        height = 1;
        wearNew("Velmora/ribbon 5");
        wearNew("Velmora/healthMask2");
      } else {
        wearNew("Velmora/healthMask");
      }
    }
    tieToHips(*this);
    if (!skinRender) {
      // Girls of other body models have no skin look-up here, so skinRender stays empty for them
      // without an error line.
      if (sex == 0 && (model == 0 || model == 1)) {
        skinRender = rendererOf(FindDeep(body, "f02_h_Merged"));
        if (!skinRender) engine::log::error("Error #" + std::to_string(no2));
      } else if (sex == 1) {
        skinRender = rendererOf(FindDeep(body, "m01_schoolwear_000_h"));
      }
    }
    dressOwnLooks(*this);
    myHairMeganeSetup();
  }

  // The ragdoll ends here, with its pose flags and isCrouch left as they were.
  if (!flag) {
    still(*this);
    return;
  }
  // Animator and agent are handled apart here, unlike in wakeOrStill: a person without an agent
  // still gets its animator running. Clearing the pose flags keeps an old aim, seat or crouch from
  // carrying over into the new binding.
  if (anim) {
    anim->setEnabled(true);
    for (const char* pose : {"Aim", "AimP", "SitDown", "SitDown2", "Crouch", "APPREHENDED"}) anim->setBool(pose, false);
    anim->setFloat("speed", 0);
  }
  if (agent) {
    // A value of -1 forces the decision tick, so the person does not wait out its old period.
    timer5 = -1;
    agent->setEnabled(true);
    agent->updatePosition = true;
    agent->updateRotation = true;
  }
  // Kept in step with the "Crouch" flag cleared above.
  isCrouch = false;
}
