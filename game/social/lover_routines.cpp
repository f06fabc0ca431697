// The player's lover: dressed again when the bath they shared is over, and kneeling beside the player.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kComesWithin = 3;  // metres
constexpr float kBeside = 0.5f;    // metres to the player's right

}  // namespace

engine::Routine Character::loverAfterBath(int lover) {
  for (Character* player = Main::personAt(people::player); player && player->isBath;
       player = Main::personAt(people::player))
    co_await engine::nextFrame();
  Character* c = Main::personAt(lover);
  if (!c) co_return;
  if (main) main->setupHair(lover, c->hairNo, c->rev, c->hairColor, c->eyeColor, c->megane, c->cosNo);
  if (c->anim) c->anim->setBool("Bath", false);
  c->freeze = false;
}

void Character::loverComeOn() {
  Character* c = Main::personAt(lover);
  if (!c || lover == isDrag2 || c->isDead || c->isSleep || kind::isZombie(c->type)) return;
  if (getDistance(lover) > kComesWithin) return;
  const engine::Transform& self = transform();
  c->transform().setPosition(self.position() + self.right() * kBeside);
  c->transform().setRotation(self.rotation());
  if (c->anim) c->anim->crossFade("Seiza", 0);
  c->isPoseDanceAnime = true;
}
