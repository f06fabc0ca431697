// The ski run: from the top of the slope the person rides a board down, pushed now and then to one
// side or straight on, and goes back to the lift once the board is at the bottom.
#include "game/schedule/ski.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {

constexpr float kWalkSlowest = 0.5f, kWalkFastest = 1;
constexpr int kDraws = 10000, kFirstBoardUpTo = 4999;
constexpr float kBoardYaw = 180;                  // facing down the slope
const engine::Vec3 kRiderOnBoard{0, -0.365f, 0};  // the rider's feet on the plank
const engine::Vec3 kFirstPush{0, 0, -4};
constexpr float kBrakeLeast = 0.3f, kBrakeMost = 0.7f;                         // scales every push of a run
constexpr float kFirstPushAfter = 2, kPushEveryLeast = 2, kPushEveryMost = 4;  // real seconds
constexpr int kRightUpTo = 3333, kLeftAbove = 6666;

float boardHeight(const Character::ObjectRef& board) { return board->transform().position().y; }

}  // namespace

namespace ski {

engine::Vec3 pushFor(int draw) {
  if (draw <= kRightUpTo) return {2, 0, -3.5f};
  if (draw > kLeftAbove) return kFirstPush;
  return {-2, 0, -3.5f};
}

}  // namespace ski

engine::Routine Character::stateSki() {
  const ObjectRef top = wayPoint(*this, ski::kRunStart);
  if (!top) {
    engine::log::once("no ski start", "the ski run has no start way point: skiers stay where they are");
    co_return;
  }
  speed = engine::Random::range(kWalkSlowest, kWalkFastest);
  co_await startRoutine(gotoPosBias(top->transform().position()));

  transform().setRotation(top->transform().rotation());
  if (!skiBall) {
    const char* kind = engine::Random::range(0, kDraws) <= kFirstBoardUpTo ? "SkiBall" : "SkiBall2";
    skiBall = engine::Templates::create(kind);
    removeCloneSuffix(skiBall.get());
    if (!skiBall) {
      engine::log::once(std::string("no template ") + kind, std::string("no ski board template ") + kind);
      handOver(*this, st::liftStop1);
      co_return;
    }
  }
  const ObjectRef board = skiBall;
  const Ref<engine::RigidBody> body = board->getComponent<engine::RigidBody>();
  board->transform().setPositionAndRotation(top->transform().position(), engine::euler(0, kBoardYaw, 0));
  // A board left sliding at the bottom starts the next run from rest.
  if (body) body->setVelocity(engine::Vec3(0));
  wait = true;
  standOnBoard(*board, kRiderOnBoard);
  const float brake = engine::Random::range(kBrakeLeast, kBrakeMost);
  if (body) body->addForce(kFirstPush * brake, engine::ForceMode::Impulse);
  say("Yeah!", "嗨！");
  float timer = kFirstPushAfter;

  while (board && boardHeight(board) >= ski::kBottomBelow) {
    // Real seconds: each push is one impulse, whatever the game speed.
    timer -= engine::Time::frameTime();
    if (timer <= 0) {
      say("Yeah!", "嗨！");
      if (body) body->addForce(ski::pushFor(engine::Random::range(0, kDraws)) * brake, engine::ForceMode::Impulse);
      timer = engine::Random::range(kPushEveryLeast, kPushEveryMost);
    }
    co_await engine::nextFrame();
  }
  say("fun!", "好开心！");
  transform().setParent(nullptr, true);
  wait = false;
  handOver(*this, st::liftStop1);
}
