// The settings menu's play switches: auto-play, the game speed, the two volumes, the split screen, and
// bringing back everybody who died or left. None of them is stored.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/text_at.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kSlowestSpeed = 0.5f, kFastestSpeed = 7;

// The volume steps 1, 0.7, 0.3, mute, and round again; an older record's other value stays.
float nextVolume(float v) {
  // Exact comparison works because the steps hand on the same literals they test; a 0.5 matches
  // none and stays.
  if (v == 1) return 0.7f;
  if (v == 0.7f) return 0.3f;
  if (v == 0.3f) return 0;
  if (v == 0) return 1;
  return v;
}

std::string volumeCaption(const char* what, float v) {
  if (v == 1) return std::string(what) + "100%";
  if (v == 0.7f) return std::string(what) + "70%";
  if (v == 0.3f) return std::string(what) + "30%";
  if (v == 0) return std::string(what) + "Mute";
  // An empty caption tells stepVolume() to leave the old text standing.
  return {};
}

template <class C>
void enable(C& part) {
  if (part) part->setEnabled(true);
}

}  // namespace

// Hands the player over between the nav agent and the character controller, so that one is on
// while the other is off. Going manual stops the running routines first; going auto switches the
// controller off before the agent comes on.
void Main::switchAutoPlay() {
  Character& p = *cc;
  if (Auto) {
    Auto = false;
    ui_text::setAt("/Canvas/SetupMenu/Button12/Text", "ManualMode");
    p.stopAllRoutines();
    if (p.agent && p.agent->enabled()) {
      p.agent->isStopped = true;
      p.agent->setEnabled(false);
    }
    if (p.cc && !p.cc->enabled()) p.cc->setEnabled(true);
    // The routines stopped above can no longer clear these two, so it is done here.
    p.freeze = false;
    p.wait = false;
    return;
  }
  Auto = true;
  ui_text::setAt("/Canvas/SetupMenu/Button12/Text", "AutoMode");
  if (p.cc && p.cc->enabled()) p.cc->setEnabled(false);
  if (p.agent && !p.agent->enabled()) {
    p.agent->setEnabled(true);
    p.agent->updatePosition = true;
  }
  // A zombified player gets a fresh stateZombie() once the old routines are stopped, so that no
  // second one runs beside it. A student gets free time and a new goal; for other types just the
  // means of moving changes.
  if (p.type == kind::zombified) {
    p.state = Character::st::zombie;
    p.stopAllRoutines();
    p.startRoutine(p.stateZombie());
  } else if (p.type == kind::student) {
    p.state = Character::st::freetime;
    p.newGoal();
  }
}

void Main::stepGameSpeed(int by) {
  if (by > 0) {
    // Up from 0.5 gives 1.5, which becomes 1, then 2, 3 and so on to 7, where it holds. Down from
    // 1 gives 0, which becomes 0.5 and holds there too.
    speed4 += 1;
    if (speed4 == 1.5f) speed4 = 1;  // from the slowest speed up is the normal one
    if (speed4 >= kFastestSpeed) speed4 = kFastestSpeed;
  } else {
    speed4 -= 1;
    if (speed4 < 1) speed4 = kSlowestSpeed;
  }
  ui_text::setAt("/Canvas/SetupMenu/Speed", "系统速度:" + engine::text::number(speed4));
}

void Main::stepVolume(bool music) {
  // A reference into the settings record, so the new step lands there as well as in the audio
  // source below.
  float& v = music ? env1.vol1 : env1.vol2;
  v = nextVolume(v);
  if (auto caption = volumeCaption(music ? "BGM:" : "Sound:", v); !caption.empty())
    ui_text::setAt(music ? "/Canvas/SetupMenu/Button17/Text" : "/Canvas/SetupMenu/Button52/Text", caption);
  if (music) {
    if (audioSource) audioSource->setVolume(v);
  } else if (Character* player = personAt(people::player); player && player->audioSource) {
    player->audioSource->setVolume(v);
  }
}

void Main::switchSplitScreen() {
  // The old state doubles as the controls' visibility: leaving the split screen shows them again,
  // entering it hides them.
  const bool wasSplit = vr != 0;
  vr = wasSplit ? 0 : 1;
  // The pad and the buttons a phone viewer cannot reach go with the split screen.
  if (auto* game = canvas ? canvas->child("Game") : nullptr)
    for (const char* control : {"Joypad", "Button4", "Button6", "Button2"}) SetActive(game, control, wasSplit);
  setButton();
  setVRmode();
}

void Main::reviveEverybody() {
  for (const auto& ref : chcc) {
    Character* c = ref.get();
    if (!c || kind::isZombie(c->type) || !(c->isDead || c->isExit)) continue;
    c->restoreRagDoll(c->no, true, true);
    // With isDead and isExit, these are the flags canCome() in phone.cpp tests, so a revived
    // person can be called over again.
    c->isRocked = false;
    c->isIced = false;
    setupHair(c->no, c->hairNo, c->rev, c->hairColor, c->eyeColor, c->megane, c->cosNo);
    c->o2 = 100;
    c->hp = c->hpMax;
    c->isDead = false;
    c->isExit = false;
    enable(c->skinRender);
    enable(c->myHair);
    enable(c->myHair2);
    enable(c->myHair3);
    enable(c->myMegane);
    enable(c->armBand);
    if (c->Baloon) c->Baloon->setActive(true);
    enable(c->anim);
    if (c->agent) {
      c->agent->setEnabled(true);
      c->agent->updatePosition = true;
      c->agent->updateRotation = true;
    }
    c->isCrouch = false;
    c->freeze = false;
    c->wait = false;
    // Comes last, so that newGoal() runs for someone alive, with any agent back on and freeze and
    // wait cleared.
    c->state = Character::st::freetime;
    c->newGoal();
  }
}
