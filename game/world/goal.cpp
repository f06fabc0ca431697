/*
 * Waits for a parentless object named "bball" to enter the trigger, then plays a sound through the
 * director found at start and, if the player has an animator, rewards them with a jump, a shout
 * and mood.
 */
#include "game/world/goal.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {
constexpr float kCheer = 10;  // mood
constexpr float kMoodMax = 100;
const engine::Vec4 kCheerColour{1, 0.5f, 0.5f, 1};
}  // namespace

void Goal::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void Goal::onTriggerEnter(engine::Collider& other) {
  if (!main) return;
  const engine::SceneObject& ball = other.object();
  // A ball somebody is holding passes the ring without scoring.
  if (ball.name() != "bball" || ball.transform().parent()) return;
  main->playSound(main->se40);
  Character* player = Main::personAt(people::player);
  if (!player || !player->anim) return;
  player->anim->setTrigger("Jump");
  player->say("Yeah!", "太好了");
  // The cap keeps mood at 100: 95 becomes 100, not 105, though the text below still says +10.
  player->emotion = std::min(player->emotion + kCheer, kMoodMax);
  player->pointText("+10 情绪", kCheerColour);
  player->wow(false);
}
