// What a pet shows and sounds like: the cat's and the dog's animator parameters, the goat's clips.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/director/main.h"
#include "game/world/animal.h"

namespace {

// Turns what a pet is doing into calls on its kind's animator: bool parameters for the cat and the
// dog, named clips for the goat. A pet lacking its animator shows nothing, though eating still
// sounds.
constexpr float kRunning = 2;  // m/s from which a pet runs

void playClip(engine::Animator& clips, const char* name) {
  // showWalk comes here on each walking frame, so only a change of clip reaches the animator.
  if (!clips.stateIs(name)) clips.play(name);
}

}  // namespace

void animal::playSound(const std::string& clip) {
  if (audioSource) audioSource->playOneShot(clip);
}

void animal::showIdle() {
  if (type == catKind && anim) {
    anim->setBool("Walk", false);
    anim->setBool("Run", false);
  } else if (type == goatKind && anim2) {
    playClip(*anim2, "Idle_1.001");
  } else if (type == dogKind && anim) {
    anim->setBool("Bite", false);
    anim->setBool("IsWalking", false);
    anim->setBool("IsRunning", false);
  }
}

void animal::showWalk() {
  // A follower's speed is 2, 2.5 or 3, so it runs; a wanderer draws 0.7 to 1.5 and walks.
  const bool running = speed >= kRunning;
  if (type == catKind && anim) {
    anim->setBool("Walk", !running);
    anim->setBool("Run", running);
  } else if (type == goatKind && anim2) {
    playClip(*anim2, running ? "run" : "walk");
  } else if (type == dogKind && anim) {
    anim->setBool("Bite", false);
    anim->setBool("IsWalking", !running);
    anim->setBool("IsRunning", running);
  }
}

void animal::showEat() {
  if (main) playSound(main->se24);
  if (type == catKind && anim) {
    anim->setBool("Run", false);
    anim->setBool("Walk", false);
    anim->setTrigger("Eat");
  } else if (type == goatKind && anim2) {
    anim2->play("eat");
  } else if (type == dogKind && anim) {
    anim->setBool("IsWalking", false);
    anim->setBool("IsRunning", false);
    // Unlike the cat's trigger, this stays set until showIdle or showWalk clears it.
    anim->setBool("Bite", true);
  }
}
