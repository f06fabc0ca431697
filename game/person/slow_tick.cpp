// Work that need not run every frame: a little under or over every half second, the people spread
// out in time by their numbers, and invisible people half as often.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/render/particle_emitter.h"
#include "game/director/main.h"
#include "game/person/body_models.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"

namespace {

// Person 100 waits 0.2 s longer than person 0: 0.6 s between ticks when visible, 1.0 s when
// hidden.
constexpr float kStagger = 1.f / 500;  // seconds per person number
constexpr float kVisiblePeriod = 0.4f;
constexpr float kHiddenPeriod = 0.8f;
constexpr float kHeartSight = 6;
constexpr float kHeartLove = 100;
constexpr float kHeadTurnRange = 15;  // metres from the camera
constexpr float kSummaryRange = 10;
constexpr float kToiletLeave = 1.5f;

// Model children whose animator the tick may take over when the binding lost it.
constexpr std::string_view kAnimatedModels[] = {body_models::kGirl0.animated,     body_models::kGirl1.animated,
                                                body_models::kBoy.animated,       body_models::kBadBoy.animated,
                                                body_models::kDivaz.animated,     body_models::kOldMan.animated,
                                                body_models::kZombieGirlAnimated, body_models::kOldManWhole};

bool isAnimatedModel(std::string_view name) {
  for (std::string_view m : kAnimatedModels)
    if (name == m) return true;
  return false;
}

// Writes -1 through the reference to Main's holder number, freeing the toilet for others. That
// happens only when this person holds it, is not in actToilet and stands at least 1.5 m away.
void releaseToilet(const Character& c, int& holder, const engine::Ref<engine::SceneObject>& toilet) {
  if (holder != c.no || c.state == Character::st::actToilet || !toilet) return;
  if (engine::distance(c.transform().position(), toilet->transform().position()) >= kToiletLeave) holder = -1;
}

}  // namespace

// False means either that the timer is still running or that the tick ran and neither final step
// returned true.
bool Character::slowTick() {
  if (timerFast > 0) return false;

  // startFirstState can set the Zombie flag only on an animator it finds, so one bound this late
  // gets the flag here.
  if (!anim && mecanim && isAnimatedModel(mecanim->name())) {
    anim = mecanim->getComponent<engine::Animator>();
    if (anim) anim->setBool("Zombie", kind::isZombie(type));
  }
  updateKasa();
  setupNPC2(no, false);
  updateMurderNo();
  if (main)
    for (const mission::KillCount& m : mission::unseenKills)
      if (Main::humanKillerCount >= m.kills) main->SetMissionComplete(m.mission);

  const bool lovedOneChosen = LoveMax >= kHeartLove && LoveMaxNo >= 0 && LoveMaxNo != no;
  // isHeartMoving keeps play from restarting the effect on each tick while the loved one stays in
  // sight.
  if (heart && !isHeartMoving && lovedOneChosen && lookable(LoveMaxNo, kHeartSight)) {
    heart->play();
    isHeartMoving = true;
  }
  // Sight is checked again only while the heart is beating; the other conditions stop it
  // regardless.
  if (heart && (LoveMax < kHeartLove || LoveMaxNo < 0 || Main::isZombie ||
                (isHeartMoving && !lookable(LoveMaxNo, kHeartSight)))) {
    heart->stop();
    isHeartMoving = false;
  }

  lookableNearestNo = GetNearest0(nearest::living);
  if (no != playerNo && distCamera < kHeadTurnRange) LookNearestCharacter();
  if (distCamera < kSummaryRange && isRendere) informationUpdate();

  // Set before the returns below, so a tick that ends early on a danger still waits its full
  // period.
  timerFast = static_cast<float>(no) * kStagger + (isRendere ? kVisiblePeriod : kHiddenPeriod);

  if (main) {
    releaseToilet(*this, main->Toilet01, main->Toilet01Pos);
    releaseToilet(*this, main->Toilet02, main->Toilet02Pos);
  }

  // Dangers come before needs: when witnessDangers returns true, needsToGoals is skipped for this
  // tick.
  if (witnessDangers()) return true;
  return needsToGoals();
}
