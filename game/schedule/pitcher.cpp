// The batting game's pitcher: the person the batter's box chose walks to the mound and pitches to the
// player, one pitch at a time, for as long as it keeps the pitcher's state. The ball's own behaviour
// judges each pitch.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/base_ball.h"

namespace {

using engine::Vec3;

constexpr int kMound = 20, kPlate = 21;  // way points: where the pitcher stands, where the pitch aims
constexpr float kMoundPace = 2.5f;
constexpr float kFacing = 135;                          // on the mound, side-on to the plate
constexpr float kPauseShortest = 4, kPauseLongest = 6;  // between the batter being ready and the wind-up
constexpr float kWindUp = 2.4f, kAfterPitch = 5;        // real seconds
const Vec3 kAside(1, 0, -1);                            // the line a pitch strays along
const Vec3 kNoHandRelease(0, 1.2f, 0);                  // where a body without a hand bone lets go, over its feet

Character::ObjectRef wayPoint(const Character& c, int i) {
  if (!c.main2 || static_cast<int>(c.main2->wayPoints.size()) <= i) return {};
  return c.main2->wayPoints[i];
}

baseBall* battingBall(const Character& c) {
  return c.main && c.main->baseBall ? c.main->baseBall->getComponent<baseBall>() : nullptr;
}

// Ready for the next pitch: the batter stands in the box, no pitch is in play, and the pitcher is
// neither carried by the player nor petrified, iced, asleep or frozen.
bool readyToPitch(const Character& c) {
  const Main& m = *c.main;
  const Character* player = Main::personAt(people::player);
  return m.inBatterBox && m.stateBaseBall == 0 && (!player || player->isDakko != c.no) && !c.isRocked && !c.isIced &&
         !c.sleep && !c.freeze;
}

// The pitch strays less the more balls are in the count.
float aside(int balls) {
  if (balls >= 3) return engine::Random::range(-0.25f, 0.25f);
  if (balls == 2) return engine::Random::range(-0.3f, 0.25f);
  return engine::Random::range(-0.4f, 0.3f);
}

float pitchSpeed(const Character& c) {
  float v = engine::Random::range(4.0f, 7.0f);
  if (c.no % 3 == 1) v *= 1.2f;
  else if (c.no % 3 == 0)
    v *= 0.9f;
  if (c.sex == 0 && c.model == 3) v *= 1.7f;
  else if (c.sex == 1)
    v *= 1.6f;
  if (c.no == people::divaz) v *= 1.9f;
  return v;
}

}  // namespace

engine::Routine Character::stateBaseBallClub() {
  if (!main || no != main->pitcherNo) co_return;
  const ObjectRef mound = wayPoint(*this, kMound), plate = wayPoint(*this, kPlate);
  if (!mound || !battingBall(*this) || !plate) {
    engine::log::warn("#" + std::to_string(no) + " cannot pitch: the mound, the plate or the batting ball is missing");
    co_return;
  }
  main->unfairBall = main->strikeBall = main->outCount = main->homeRun = 0;
  speed = kMoundPace;
  co_await startRoutine(move(mound));
  transform().setRotation(engine::euler(0, kFacing, 0));
  if (anim) anim->setBool("Pitcher", true);
  co_await engine::nextFrame();

  while (battingBall(*this) && plate) {
    if (!readyToPitch(*this)) {
      co_await engine::nextFrame();
      continue;
    }
    co_await engine::waitSeconds(engine::Random::range(kPauseShortest, kPauseLongest) / Main::speed4);
    if (!main) co_return;
    if (Character* player = Main::personAt(people::player)) player->showMessage("");
    if (!main->inBatterBox || main->stateBaseBall != 0) {
      co_await engine::nextFrame();
      continue;
    }
    if (anim) anim->setTrigger("PitcherPitch");
    co_await engine::waitSeconds(kWindUp);
    baseBall* ball = battingBall(*this);
    if (!ball || !plate) co_return;

    engine::Transform& ballAt = ball->transform();
    ballAt.setPosition(playerRightHand ? playerRightHand->transform().position()
                                       : transform().position() + kNoHandRelease);
    const Vec3 aim = plate->transform().position() + kAside * aside(main->unfairBall);
    const float v = pitchSpeed(*this);
    main->pitcherBallSpeed = static_cast<int>(v * 10);
    ball->speed = glm::normalize(aim - ballAt.position()) * v;
    main->stateBaseBall = 1;
    playSound(main->se27);
    co_await engine::waitSeconds(kAfterPitch);
    co_await engine::nextFrame();
  }
}
