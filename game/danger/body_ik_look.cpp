// Where the head looks, last in the IK pass: the photo booth's camera, a second target the game
// names, else (never for the player) whoever stands close in front.
#include "engine/anim/animator.h"
#include "game/danger/ik_goals.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"

namespace {
constexpr int kPhotoBoothCamera = 19;  // the way point the photo booth's camera stands at
constexpr ik_goals::LookWeights kAtPhotoBooth{0.5f, 0.2f, 0.5f, 0.6f, 1};
}  // namespace

void Character::lookAtTargets() {
  engine::Animator& a = *anim;
  if (main->inPrecra && no != people::player) {
    if (main2 && kPhotoBoothCamera < static_cast<int>(main2->wayPoints.size()) && main2->wayPoints[kPhotoBoothCamera]) {
      ik_goals::setLook(a, kAtPhotoBooth);
      a.setLookAtPosition(main2->wayPoints[kPhotoBoothCamera]->transform().position());
    }
    return;
  }
  if (const Character* second = Main::personAt(lookTarget2); second && second->playerHead) {
    ik_goals::setLook(a, ik_goals::kAtPerson, lookWeight);
    a.setLookAtPosition(ik_goals::headPoint(*second));
    return;
  }
  if (no == people::player) return;
  ik_goals::autoLook(a, transform(), lookTarget, lookWeight, lookCount);
}
