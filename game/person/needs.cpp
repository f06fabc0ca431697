// Needs that change every living frame: hunger, bladder, stamina, breath, magic points and mood.
#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kHungerRateAtHome = 0.008f;  // after school and at home
constexpr float kHungerRate = 0.006f;
constexpr float kBladderRate = 0.02f;
constexpr float kStaminaRate = 0.1f;
constexpr float kBreathRate = 10;
// A full breath of 100 therefore lasts 20 seconds under water.
constexpr float kDrowningLoss = 15;  // net 5 per second with the breath rate
constexpr float kMagicRate = 0.3f;
constexpr float kBadMoodRate = 0.05f;
constexpr float kWalkStaminaRate = 0.15f;  // per unit of walking speed
constexpr float kWalkHungerRate = 0.06f;
constexpr float kSeaZ = -210;  // the sea lies beyond this z

bool neverHungry(int k) { return k == kind::clerk || k == kind::crowd2 || k == kind::naoko; }

// The lower limit comes first, because a breath under 10 is also under 30.
std::string drowningLine(float breath) {
  if (breath < 10) return Main::pickText("(Help Me!)", "(帮帮我)");
  if (breath < 30) return Main::pickText("(I can’ｔ\nbreathe)", "(无法呼吸)");
  return "";
}

}  // namespace

// Adds up the frame's changes first and limits the values at the end. Bladder, stamina and magic
// grow only for humans; hunger and breath change for the others too.
void Character::needsUpdate() {
  const float dt = engine::Time::frameTime();
  const bool human = kind::isHuman(type);
  float hungerRate = kHungerRate;
  // After school and at home hunger grows faster, and the bladder does not fill at all.
  if (state == st::afterSchool || state == st::home) {
    hungerRate = kHungerRateAtHome;
  } else if (human) {
    urine += kBladderRate * dt;
  }
  if (human) power += kStaminaRate * dt;
  hungry += hungerRate * dt;
  if (neverHungry(type)) hungry = 0;
  if (!isDead) o2 += kBreathRate * dt;

  const engine::Vec3 p = transform().position();
  const bool dragged = isDraggedByPlayer();
  const bool atSea = p.z < kSeaZ;
  // In the sea the posture decides the depth: at z -220 and y -1.2 a crouching person drowns and a
  // standing one does not, while a dragged one drowns from -0.7 down.
  const bool drowning = (inWater && (isCrouch || dragged || isCarriedByPlayer())) ||
                        (atSea && p.y <= -0.7f && dragged) || (atSea && p.y <= -1.972f) ||
                        (atSea && isCrouch && p.y <= -1);
  if (drowning) {
    if (o2 < 40) showTalkText(drowningLine(o2));
    o2 -= kDrowningLoss * dt;
  }

  if (o2 >= 100) {
    o2 = 100;
  } else if (o2 <= 0) {
    o2 = 0;
    noBloodkill(transform().forward(), 10, 0);
    // The player's drowning ends the game; another person's adds to the kill count unless
    // Main::isZombie is set.
    if (no == playerNo) {
      Main::isGameOver = true;
      GameOver0();
    } else if (!Main::isZombie) {
      ++Main::humanKillerCount;
    }
  }

  if (human) mp += kMagicRate * magicLevel * dt;
  if (mp >= 100) mp = 100;
  power = std::clamp(power, 0.f, 100.f);
  hungry = std::clamp(hungry, 0.f, 100.f);
  // Needs no lower limit here, since this method only adds to it.
  urine = std::min(urine, 100.f);
  emotion = std::clamp(emotion, -100.f, 100.f);
}

// Several needs together cost no more than one. Hunger spoils the mood from above 70, before the
// complaint at 75 and the search for food at 80.
void Character::moodUpdate() {
  if (hungry > 70 || power < 20 || urine > 79) emotion -= kBadMoodRate * engine::Time::frameTime();
}

// At speed 2 walking costs 0.3 stamina per second, more than the 0.1 a human regains, so stamina
// falls by 0.2. The limits are left to needsUpdate().
void Character::walkingNeedsUpdate() {
  if (state == st::afterSchool) return;
  const float dt = engine::Time::frameTime();
  power -= kWalkStaminaRate * speed * dt;
  hungry += kWalkHungerRate * speed * dt;
}
