/*
 * Switches a person's body parts back on and clears held poses, working straight on the Character
 * it is given and passing over parts that are missing.
 */
#include "game/director/school_return.h"

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/person/character.h"

namespace school_return {

namespace {

template <class T>
void enable(const engine::Ref<T>& part) {
  if (part && !part->enabled()) part->setEnabled(true);
}

}  // namespace

void showLooks(Character& c) {
  enable(c.skinRender);
  enable(c.myHair);
  enable(c.myHair2);
  enable(c.myHair3);
  enable(c.myMegane);
}

void enableAnimator(Character& c) { enable(c.anim); }

void bringBack(Character& c) {
  c.isExit = false;
  if (c.rb && !c.rb->isKinematic()) c.restoreRagDoll(c.no, true, true);
  enable(c.anim);
  showLooks(c);
  if (c.Baloon) c.Baloon->setActive(true);
  // The arm band depends on the person's own flag, so showLooks, which draws for everyone, leaves
  // it out.
  if (c.isArmBand) enable(c.armBand);
}

void standUp(Character& c) {
  if (!c.anim) return;
  c.anim->setFloat("speed", 0);
  for (const char* flag : {"SitDown", "Crouch", "APPREHENDED"}) c.anim->setBool(flag, false);
}

}  // namespace school_return
