// The person's frame: the gates, parking, dead bodies, timers and the hand-over to the stages in
// their fixed order. A stage that returns true has ended the frame.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

namespace {
constexpr float kHelicopterSinkSpeed = 2;  // m/s, an unmanned helicopter settles to the ground
constexpr int kMaxDetailLevel = 2;         // animators and hair are kept only up to this level
constexpr float kFarBody = 20;             // an unseen body farther than this is not drawn
// Seconds between toilet checks. livingFrame() reloads timerFast2 with it, and onFrame() counts
// that timer down.
constexpr float kToiletCheckPeriod = 1;

template <class T>
void enablePart(const engine::Ref<T>& part, bool on) {
  if (part) part->setEnabled(on);
}

void setActive(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

// Takes the caller's reference itself and clears it, so a repeated call finds nothing to destroy.
// park() and deadBodyFrame() rely on this because they run frame after frame.
void destroyObject(engine::Ref<engine::SceneObject>& object) {
  if (object) engine::destroy(object.get());
  object = nullptr;
}

// Counts down a timer that stops just below zero until something sets it again.
void countDown(float& timer, float dt) {
  // With 0.01 left and a frame of 0.02 the timer ends at -0.01 and rests there, so a test for "<
  // 0" stays true on each later frame until the timer is reloaded.
  if (timer >= 0) timer -= dt;
}

void showBody(Character& c, bool on) {
  enablePart(c.skinRender, on);
  enablePart(c.myHair, on);
  enablePart(c.myHair2, on);
  enablePart(c.myHair3, on);
  enablePart(c.myMegane, on);
  setActive(c.Baloon, on);
}

// Takes the player off a swing seat: upright, at its own size.
void leaveSwing(Character& player, bool& onSwing, float& swingAxis, const engine::Ref<engine::SceneObject>& seat) {
  // The flag makes this a one-time step, although leaveRides() may come here on every frame of a
  // dead or jumping player.
  if (!onSwing) return;
  onSwing = false;
  player.transform().setParent(nullptr);
  swingAxis = 0;
  if (seat) seat->transform().setLocalRotation(engine::kIdentity);
  player.transform().setLocalScale(engine::Vec3(player.height));
}
}  // namespace

// The order of the gates matters: each early return leaves everything below it untouched, timers
// included. Only a person that passes them all reaches deadBodyFrame() or livingFrame().
void Character::onFrame() {
  if (!main) {
    engine::log::once("person without director " + std::to_string(no),
                      "#" + std::to_string(no) + " has no director and stands still");
    return;
  }
  Main& m = *main;
  if (!m.loadComplete) return;
  const bool isPlayer = no == playerNo;
  if (m.isLeftOut(*this)) {
    park();
    return;
  }
  // snapToNavMesh() won't switch the agent on while isNoRagDoll is false; this turns off one that
  // was already on when the flag changed.
  if (!isNoRagDoll && agent && agent->enabled()) agent->setEnabled(false);
  if (!playerHipmaster) setupNPC(no, !freeze && !sleep && !isDead);
  if (magicFlag) return;
  // Tried again on each frame until an animator is found. livingFrame() stops after needs and mood
  // without one, so the person would neither walk nor act.
  if (!isDead && !sleep && !isExit && useLOD <= kMaxDetailLevel) {
    if (!anim && mecanim) anim = mecanim->getComponent<engine::Animator>();
    if (!anim && people::mayAnimateOwnObject(no)) anim = object().getComponent<engine::Animator>();
  }
  if (isPlayer) {
    setupNPC2(no, false);
    // Done before the menu and pause gates, so the player is detached from a ride even while those
    // hold the rest of the frame.
    if (isJump || isDead || isSleep || !isNoRagDoll) leaveRides();
  }
  if (m.isTopMenu) {
    if (isPlayer) {
      BaloonUpdate();
      return;
    }
    if (kind::isZombie(type)) return;
  }
  if (!m.loadComplete3) return;
  // The speed is zeroed so the walk animation doesn't run on in place. The countdowns below aren't
  // reached, so they keep their values through the pause.
  if (Main::pause) {
    if (anim) anim->setFloat("speed", 0);
    return;
  }
  // The player's own death ends here, so deadBodyFrame() never hides or removes the player's body.
  if (isPlayer && isDead) {
    BaloonUpdate();
    GameOver2();
    return;
  }
  if (isExit) {
    park();
    return;
  }
  // The kinds up to the hairdresser have hair and glasses of their own.
  if (!myHair && !myHair2 && sex == 0 && type <= kind::hairdresser && useLOD <= kMaxDetailLevel) myHairMeganeSetup();
  const float dt = engine::Time::frameTime();
  countDown(timerFast, dt);
  countDown(timerFast2, dt);
  countDown(timer3, dt);
  if (isDead) deadBodyFrame();
  else
    livingFrame();
}

void Character::leaveRides() {
  Main& m = *main;
  leaveSwing(*this, m.onSwing, m.swing_axis, m.swing);
  leaveSwing(*this, m.onSwing2, m.swing_axis2, m.swing2);
  if (m.inKrutil) {
    transform().setParent(nullptr);
    m.inKrutil = false;
    getoffNearHuman(m.krutil);
  }
}

void Character::park() {
  // Runs on every frame the person is left out or gone, so each step must bear repeating. Held
  // items are only let go of, while the bag and the kasa are destroyed.
  setupNPC2(no, false);
  holdItem = nullptr;
  isItemHave = -1;
  holdItem2 = nullptr;
  isItemHave2 = -1;
  destroyObject(myBag);
  // A dead body keeps its ragdoll: a person dead in a loaded save must not stand up again.
  if (rb && !rb->isKinematic() && !isDead) restoreRagDoll(no, true, true);
  enablePart(anim, false);
  enablePart(agent, false);
  showBody(*this, false);
  enablePart(armBand, false);
  destroyObject(kasa);
}

void Character::deadBodyFrame() {
  showTalkText("");
  if (Character* t = Main::personAt(targetedTeacher); t && t->isDead) targetedTeacher = -1;
  // The tie is cut on both sides, but the partner's only if it points back: if 5 dies with lover
  // 8, then 8 is freed when its lover is 5 and left alone when it is 3.
  if (lover != -1) {
    if (Character* l = Main::personAt(lover); l && l->lover == no) l->lover = -1;
    lover = -1;
  }
  if (kind::isSpawnedZombie(type)) {
    // The body outlasts the timer by one frame: the frame that takes ztimer below zero still draws
    // it, and the next one removes it.
    if (ztimer >= 0) {
      ztimer -= engine::Time::frameTime();
    } else {
      removeBody();
      // The object has been destroyed by now, so nothing below may touch it.
      return;
    }
  }
  enablePart(anim, false);
  enablePart(agent, false);
  destroyObject(kasa);
  // Measured here too: the living frame that keeps the distance fresh no longer runs for a body.
  measureCameraDistance();
  const bool drawn = isRendere || distCamera <= kFarBody;
  showBody(*this, drawn);
  enablePart(armBand, drawn && isArmBand);
}

void Character::removeBody() {
  // A player dragging this body must let go first, or isDrag would go on naming a slot that is
  // about to be emptied.
  if (Character* player = Main::personAt(playerNo); player && player->isDrag == no) {
    player->dragDisConnect(no);
    player->isDrag = -1;
  }
  stopAllRoutines();
  // Copied before the destroy call, so the slots are cleared without reading a member of the
  // destroyed person.
  const int slot = no;
  engine::destroy(&object());
  // The slot stays empty for good; walks over the lists skip it.
  if (slot >= 0 && slot < static_cast<int>(Main::ch.size())) Main::ch[slot] = nullptr;
  if (slot >= 0 && slot < static_cast<int>(Main::chcc.size())) Main::chcc[slot] = nullptr;
}

void Character::measureCameraDistance() {
  if (cameraTransform) distCamera = engine::distance(cameraTransform->transform().position(), transform().position());
}

void Character::livingFrame() {
  Main& m = *main;
  const float dt = engine::Time::frameTime();
  const bool isPlayer = no == playerNo;
  // Doubles the countdown of kissTimer and timer2 while greenTimer runs: a 10 second wait then
  // passes in 5.
  const float talkRate = m.env1.greenTimer > 0 ? 2 : 1;

  updateTextTimers();
  countDown(talkTimer, dt);
  if (talkTimer < 0) stopTaklingEachOther();
  countDown(kissTimer, dt * talkRate);

  CacheUpdate();
  measureCameraDistance();

  const bool computerDriven = !isPlayer || Main::Auto;
  if (computerDriven && !freeze && !sleep && !isDead && !isBus) {
    enablePart(agent, false);
    // decisionTick() reloads timer5 by camera distance, for example 0.2 s at 5 m. When it returns
    // true it hasn't done so, and the tick runs again on the next frame.
    if (timer5 >= 0) timer5 -= dt;
    else if (decisionTick())
      return;
  }

  countDown(aimTimer, dt);
  countDown(timer, dt);
  countDown(timer2, dt * talkRate);
  if (timer2 <= 0) lastCommunicateNo = -1;
  countDown(timer4, dt);
  if (timer4 < 0) nowMurder = nowSwing = false;
  // Strictly above zero, so the dish is served once, on the frame that crosses zero, and a resting
  // timer doesn't serve again.
  if (timer6 > 0) {
    timer6 -= dt;
    if (timer6 <= 0) serveCookedDish();
  }

  needsUpdate();
  if (sleepUpdate()) return;
  moodUpdate();
  if (!anim) return;

  if (kind::isCrowd(type)) {
    Mob();
    return;
  }
  // A zombie steered by hand skips this and goes on to Player(); under Auto it behaves like the
  // others.
  if (kind::isZombie(type) && !(isPlayer && !Main::Auto)) {
    Zombie();
    return;
  }
  anim->setBool("Zombie", false);

  if (isPlayer) {
    settleHelicopter();
    Player();
    // By hand, the player's frame ends here. Under Auto it goes on through the same stages as
    // everyone else, unless the setup window is open.
    if (!Main::Auto || setupWindow) return;
    if (wait) {
      ax = ay = 0;
      anim->setFloat("speed", 0);
      return;
    }
  }
  if (!isPlayer && skinRender) LOD();
  if (witnessPlayer()) return;
  BaloonUpdate();
  if (timerFast2 <= 0) {
    toiletCheck();
    timerFast2 = kToiletCheckPeriod;
  }
  if (timerFast <= 0 && slowTick()) return;
  followPath();
}

void Character::settleHelicopter() {
  Main& m = *main;
  constexpr int heli = vehicle::helicopter;
  // Both list sizes are tested before the slot is read. An entry other than -1, or this person's
  // own mobileNo, means the helicopter is in use and must not be pulled down.
  if (mobileNo == heli || static_cast<int>(m.mobiles.size()) <= heli || static_cast<int>(m.mobilesCC.size()) <= heli ||
      m.mobiles[heli] != -1 || !m.mobilesCC[heli])
    return;
  auto* controller = m.mobilesCC[heli]->getComponent<engine::CharacterController>();
  if (controller && controller->enabled())
    controller->move(engine::Vec3(0, -kHelicopterSinkSpeed * engine::Time::frameTime(), 0));
}

void Character::serveCookedDish() {
  Main& m = *main;
  if (audioSource) audioSource->stop();
  if (m.gas) m.gas->stop();
  if (holdItem) {
    // The hand has to be empty before the food goes into it, so its item moves to the torso if
    // that is free.
    if (!holdItem2) {
      holdItem2 = holdItem;
      isItemHave2 = isItemHave;
      itemEquipTorso(holdItem2.get());
    } else {
      holdItem->transform().setParent(nullptr);  // the torso is taken: the hand lets go
    }
    holdItem = nullptr;
  }
  if (m.cookingFood) {
    holdItem = m.cookingFood;
    itemEquipRightHand(m.cookingFood.get());
  }
  m.cookingFood = nullptr;
}
