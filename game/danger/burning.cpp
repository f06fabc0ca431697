// Burning: a fire on the torso, ten upward jolts a second apart that shake the body, then charred
// skin. A person frozen in ice is thawed by the flame instead.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/danger/body_bones.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int kJolts = 10;
constexpr float kFireLife = 15;  // seconds
constexpr float kJoltBase = 20;
constexpr int kJoltSpread = 20;  // the jolt adds a whole draw in 0..19

// Police, the shop staff and the other special bodies keep their skin.
bool chars(int k) {
  return k < kind::vuruzu || k == kind::badGirl || k == kind::badBoy || k == kind::divaz || k == kind::zombieMan ||
         k == kind::zombieDivaz;
}

}  // namespace

void Character::shake0() { startRoutine(shake()); }

engine::Routine Character::shake() {
  co_await engine::waitSeconds(0.1f);
  Ref<engine::RigidBody> torso;
  for (int left = kJolts; left > 0; --left) {
    if (!torso) {
      torso = torsoBody(*this);
      if (torso) {
        auto fire = engine::Templates::create("Eff_Fire_Fix", engine::Vec3(0), engine::kIdentity, &torso->object());
        if (fire) {
          fire->transform().setLocalPosition(engine::Vec3(0));
          engine::destroy(fire.get(), kFireLife);
        }
      }
    }
    co_await engine::waitSeconds(1);
    if (torso)
      torso->addForce(engine::vec3::up * (kJoltBase + engine::Random::range(0, kJoltSpread)),
                      engine::ForceMode::Impulse);
  }
  if (chars(type) && skinRender && main && main->black) skinRender->setMaterial(main->black);
}

void Character::thaw() {
  isIced = false;
  if (anim) anim->speed = 1;
  freeze = false;
  if (main) main->setupHair(no, hairNo, rev, hairColor, eyeColor, megane, cosNo);
  startRoutine(ThankYou(no));
}
