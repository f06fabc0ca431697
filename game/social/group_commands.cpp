// The player's commands to everybody around: follow me, come here and look, and bye-bye; and the two
// ways every caller sends one person after a leader or over to look.
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

using st = Character::st;

constexpr float kReach = 6;  // metres from the player for follow me and call

// Who hears the player's group commands: awake, standing, human and not in the player's arms.
template <class F>
void forEachHearer(const Character& player, F&& f) {
  forEachPresentLiving([&](Character& c) {
    if (c.no == player.no || c.isSleep || c.sleep || c.isRocked || c.isIced || !kind::isHuman(c.type) ||
        c.isCarriedByPlayer())
      return;
    f(c);
  });
}

// Follow me and call reach the people near the player who are not already following or called.
template <class F>
void forEachNearFree(Character& player, F&& f) {
  forEachHearer(player, [&](Character& c) {
    if (c.state == st::FollowMe || c.state == st::Call || player.getDistance(c.no) > kReach) return;
    f(c);
  });
}

}  // namespace

void Character::startFollowing(int leader) {
  state = st::FollowMe;
  goal = {};
  goalNo = leader;
  newGoal();
}

void Character::startCall(int lookAt, engine::Vec3 to) {
  state = st::Call;
  goal = {};
  reportNo = lookAt;
  goalPos = to;
  goalNo = -1;
  newGoal();
}

void Character::sendFollowMe() {
  say("Follow me", "跟我来");
  forEachNearFree(*this, [this](Character& c) { c.startFollowing(no); });
}

void Character::sendCall() {
  say("Call", "过来这边");
  const engine::Vec3 here = transform().position();
  forEachNearFree(*this, [this, here](Character& c) { c.startCall(no, here); });
}

void Character::sendByeBye() {
  showTalkText("拜拜");
  forEachHearer(*this, [this](Character& c) {
    if (c.state != st::Call && !(c.state == st::FollowMe && c.goalNo == no)) return;
    c.state = st::freetime;
    c.newGoal();
  });
}
