/*
 * Builds a state machine in code: tables and small helpers turn names into parameters, states and
 * transitions, and callers share the one finished result. On layer 0 "idle" is the hub: speed,
 * held bools and the zombie mode lead out of it, and one-shots and finished poses come back to it.
 * The builders run in a fixed order, parameters first and locomotion next, because the later ones
 * draw transitions to or from "idle", "Walk" and "Run". Swings run on an upper-body layer of their
 * own, so layer 0 carries on beneath them.
 */
#include "game/scene/templates/person_controller.h"

#include <string>
#include <vector>

namespace scene {

namespace {

using engine::AnimatorController;
using engine::Condition;
using engine::ConditionMode;
using engine::ParameterType;
using engine::StateSettings;
using engine::TransitionSettings;

// Crouched and zombie walking and rising from a seat use this threshold too, so a change here
// moves them all.
constexpr float kWalkFrom = 0.1f;  // "speed" above this walks
constexpr float kRunFrom = 2.8f;   // and above this runs

// A held activity: a bool turns it on and off between "idle" and its state.
struct Held {
  const char* parameter;
  // Same text as the parameter in each row; transitions find the state by this name, so it must be
  // unique on layer 0.
  const char* state;
  const char* pose;
};
constexpr Held kHeld[] = {
    {"SitDown", "SitDown", "sit"},
    {"SitDown2", "SitDown2", "sit"},
    {"SitDown3", "SitDown3", "sit"},
    {"Sleep", "Sleep", "lie"},
    {"Bath", "Bath", "sit"},
    {"typing", "typing", "sit"},
    {"Piano", "Piano", "sit"},
    {"BlackBoard", "BlackBoard", "lecture"},
    {"Sanity", "Sanity", "stand"},
    {"APPREHENDED", "APPREHENDED", "wave"},
    {"Aim", "Aim", "stand"},
    {"AimP", "AimP", "stand"},
    {"CrouchAim", "CrouchAim", "crouch"},
    {"Hitter", "Hitter", "stand"},
    {"Pitcher", "Pitcher", "stand"},
    {"Swim", "Swim", "swim"},
};

// A one-shot: a trigger plays it once from wherever the body is, then it returns to "idle".
struct Shot {
  // Names both the trigger parameter and the state it plays.
  const char* trigger;
  const char* pose;
  float length;
};
// A row here is enough for a new one-shot: the loops below make its parameter, its state, the way
// in and the way back. "Jump" must stay, since "Fly" is entered from it.
constexpr Shot kShots[] = {
    {"Greet", "wave", 1.5f},
    {"Greet2", "wave", 1.5f},
    {"Joy", "wave", 1.5f},
    {"Sad", "stand", 1.5f},
    {"Surprised", "stand", 1.0f},
    {"damage", "stand", 0.6f},
    {"Punch", "stand", 0.6f},
    {"punch", "stand", 0.6f},
    {"Kick", "stand", 0.8f},
    {"Kick2", "stand", 0.8f},
    {"kick2", "stand", 0.8f},
    {"Pickup", "crouch", 1.0f},
    {"Eat", "talk", 2.0f},
    {"Eat2", "talk", 2.0f},
    {"Fire", "stand", 0.3f},
    {"HitterHitting", "stand", 0.8f},
    {"TennisServe", "wave", 1.0f},
    {"BasketShoot", "wave", 1.0f},
    {"Dig", "crouch", 1.2f},
    {"Roll", "stand", 1.4f},
    {"Nage", "wave", 0.8f},
    {"Embar", "stand", 1.5f},
    {"Cry", "stand", 2.0f},
    {"HeartInjection", "stand", 1.2f},
    {"SelfInject", "stand", 1.2f},
    {"ShootArrow", "stand", 0.8f},
    {"Stabbing", "stand", 0.8f},
    {"Tobibako", "run", 1.2f},
    {"PitcherPitch", "wave", 1.0f},
    {"Jump", "stand", 0.5f},
    {"ZomAttack", "zombieWalk", 1.0f},
    {"Thanks", "wave", 1.2f},
};

// States the game cross-fades to by name (poses, dances, embraces, kneeling, rock-paper-scissors hands).
struct Played {
  const char* state;
  const char* pose;
  // False returns to "idle" by itself after one play. True gets no transition out, so "Dance" goes
  // on until the game cross-fades away or a one-shot's trigger interrupts it.
  bool loop;
};
constexpr Played kPlayed[] = {
    {"Seiza", "sit", true},        {"Sleep2", "lie", true},     {"Hug", "stand", false},  {"Kiss", "stand", false},
    {"Peace", "wave", false},      {"UsaPeace", "wave", false}, {"Pose2", "wave", false}, {"Pose3", "stand", false},
    {"Pose4", "wave", false},      {"Pose5", "stand", false},   {"Pose6", "wave", false}, {"Pose7", "stand", true},
    {"Pose8", "crouch", true},     {"Dance", "walk", true},     {"Dance2", "run", true},  {"Dance3", "wave", true},
    {"Dance4", "walk", true},      {"Dance5", "wave", true},    {"Dakko", "stand", true}, {"JankenGu", "wave", true},
    {"JankenChoki", "wave", true}, {"JankenPa", "wave", true},
};

// Serves bools and triggers alike. Conditions listed together in one transition must all hold;
// alternatives are written as separate transitions.
Condition is(const char* p) { return {p, ConditionMode::If}; }
Condition isNot(const char* p) { return {p, ConditionMode::IfNot}; }
Condition above(const char* p, float v) { return {p, ConditionMode::Greater, v}; }
Condition below(const char* p, float v) { return {p, ConditionMode::Less, v}; }

TransitionSettings quick(float seconds = 0.2f) { return {.duration = seconds}; }
// Leaves at 0.95 of the state's length and blends out, with no condition needed: a pose 2 long
// starts back at 1.9. Meant for states that don't loop.
TransitionSettings afterPlaying() { return {.hasExitTime = true, .exitTime = 0.95f, .duration = 0.2f}; }

StateSettings pose(const char* name, float length = 1, bool loop = true) {
  StateSettings s;
  s.pose = name;
  s.length = length;
  s.loop = loop;
  return s;
}

void addParameters(AnimatorController& c) {
  c.addParameter("speed", ParameterType::Float, 0);
  // Multiplies the walk's pace; only the straddled person's walk is ever slowed to a stop.
  c.addParameter("AnimSpeed", ParameterType::Float, 1);
  // Only the value 3 matters to the transitions here: it means in flight.
  c.addParameter("FlyMove", ParameterType::Int, 0);
  for (const auto& h : kHeld) c.addParameter(h.parameter, ParameterType::Bool);
  // These bools and the swing triggers below are listed by hand, so a name changed here must also
  // change where its transitions are built.
  for (const char* b : {"Crouch", "Zombie", "ZomWalk", "ZomCrawl", "ZomEat"}) c.addParameter(b, ParameterType::Bool);
  for (const auto& s : kShots) c.addParameter(s.trigger, ParameterType::Trigger);
  for (const char* t : {"Swing", "Swing2", "Swing3", "kama"}) c.addParameter(t, ParameterType::Trigger);
}

void addLocomotion(AnimatorController& c) {
  c.addState(0, "idle", pose("stand", 2));
  StateSettings walk = pose("walk", 1.1f);
  // Only "Walk" reads this parameter; "Run" and "CrouchWalk" keep their own pace whatever its
  // value.
  walk.speedParameter = "AnimSpeed";
  c.addState(0, "Walk", walk);
  c.addState(0, "Run", pose("run", 0.7f));
  // The upper bound keeps this apart from the run: speed 1.5 goes to "Walk", while speed 3 goes
  // straight to "Run".
  c.addTransition(0, "idle", "Walk", {above("speed", kWalkFrom), below("speed", kRunFrom)}, quick());
  c.addTransition(0, "idle", "Run", {above("speed", kRunFrom)}, quick());
  c.addTransition(0, "Walk", "Run", {above("speed", kRunFrom)}, quick());
  c.addTransition(0, "Walk", "idle", {below("speed", kWalkFrom)}, quick());
  // The lower bound lets a sudden stop skip the walk: from "Run", speed 1 gives "Walk" and speed 0
  // gives "idle".
  c.addTransition(0, "Run", "Walk", {below("speed", kRunFrom), above("speed", kWalkFrom)}, quick());
  c.addTransition(0, "Run", "idle", {below("speed", kWalkFrom)}, quick());

  c.addState(0, "CrouchIdle", pose("crouch", 2));
  c.addState(0, "CrouchWalk", pose("crouch", 1.2f));
  for (const char* from : {"idle", "Walk", "Run"}) c.addTransition(0, from, "CrouchIdle", {is("Crouch")}, quick());
  c.addTransition(0, "CrouchIdle", "CrouchWalk", {above("speed", kWalkFrom)}, quick());
  c.addTransition(0, "CrouchWalk", "CrouchIdle", {below("speed", kWalkFrom)}, quick());
  // Standing up passes through "idle" even on the move; at speed 1.5 the locomotion transitions
  // then lead on to "Walk".
  for (const char* from : {"CrouchIdle", "CrouchWalk"}) c.addTransition(0, from, "idle", {isNot("Crouch")}, quick());
}

void addHeld(AnimatorController& c) {
  for (const auto& h : kHeld) {
    c.addState(0, h.state, pose(h.pose, 2));
    // A held state is entered only from these three. If a one-shot such as "damage" interrupts
    // "SitDown" while its bool is still on, the body returns to "idle" and sits down again from
    // there.
    for (const char* from : {"idle", "Walk", "Run"}) c.addTransition(0, from, h.state, {is(h.parameter)}, quick(0.3f));
    // Standing up straight into a walk or a run when the person is already moving off.
    if (std::string(h.parameter).rfind("SitDown", 0) == 0) {
      // The conditions overlap: with the bool off at speed 3, the ways to "Run", "Walk" and "idle"
      // all hold. They are added from the strictest to the loosest; keep that order.
      c.addTransition(0, h.state, "Run", {isNot(h.parameter), above("speed", kRunFrom)}, quick(0.3f));
      c.addTransition(0, h.state, "Walk", {isNot(h.parameter), above("speed", kWalkFrom)}, quick(0.3f));
    }
    c.addTransition(0, h.state, "idle", {isNot(h.parameter)}, quick(0.3f));
  }
}

// Zombie mode is a second hub: "Zombie" stands in for "idle" while its bool is on, and walking,
// crawling and eating branch from it.
void addZombie(AnimatorController& c) {
  c.addState(0, "Zombie", pose("zombieWalk", 2));
  c.addState(0, "ZomWalk", pose("zombieWalk", 1.4f));
  c.addState(0, "ZomCrawl", pose("crawl", 1.6f));
  c.addState(0, "ZomEat", pose("crouch", 2));
  for (const char* from : {"idle", "Walk", "Run"}) c.addTransition(0, from, "Zombie", {is("Zombie")}, quick(0.3f));
  c.addTransition(0, "Zombie", "ZomCrawl", {is("ZomCrawl")}, quick(0.3f));
  c.addTransition(0, "Zombie", "ZomEat", {is("ZomEat")}, quick(0.3f));
  c.addTransition(0, "Zombie", "ZomWalk", {is("ZomWalk")}, quick(0.3f));
  // Either the "ZomWalk" bool or plain movement starts the walk, so leaving it below needs both
  // the bool off and the speed under 0.1.
  c.addTransition(0, "Zombie", "ZomWalk", {above("speed", kWalkFrom)}, quick(0.3f));
  c.addTransition(0, "ZomWalk", "ZomCrawl", {is("ZomCrawl")}, quick(0.3f));
  c.addTransition(0, "ZomWalk", "Zombie", {isNot("ZomWalk"), below("speed", kWalkFrom)}, quick(0.3f));
  c.addTransition(0, "ZomCrawl", "Zombie", {isNot("ZomCrawl")}, quick(0.3f));
  c.addTransition(0, "ZomEat", "Zombie", {isNot("ZomEat")}, quick(0.3f));
  // Turning "Zombie" off must free the body from any of the four states, even if "ZomCrawl" or
  // "ZomEat" is still on.
  for (const char* from : {"Zombie", "ZomWalk", "ZomCrawl", "ZomEat"})
    c.addTransition(0, from, "idle", {isNot("Zombie")}, quick(0.3f));
}

void addShotsAndPoses(AnimatorController& c) {
  for (const auto& s : kShots) {
    // A state per trigger, named for it ("Greet", "damage"); a trigger name differing only in case
    // plays its own copy so neither name is lost.
    c.addState(0, s.trigger, pose(s.pose, s.length, false));
    // An any-state transition lets the shot cut into sitting, crouching or a dance; without a
    // transition to itself, a second trigger does not restart a shot already playing.
    c.addAnyStateTransition(0, s.trigger, {is(s.trigger)}, {.duration = 0.1f, .canTransitionToSelf = false});
    c.addTransition(0, s.trigger, "idle", {}, afterPlaying());
  }
  // In the air the flight pose holds until the game says the person is down again.
  c.addState(0, "Fly", pose("swim", 1.5f));
  // "Jump" also returns to "idle" near its end, and nothing else here leads to "Fly", so "FlyMove"
  // has to become 3 while the jump still plays.
  c.addTransition(0, "Jump", "Fly", {{"FlyMove", ConditionMode::Equals, 3}}, quick());
  c.addTransition(0, "Fly", "idle", {{"FlyMove", ConditionMode::NotEqual, 3}}, quick());
  for (const auto& p : kPlayed) {
    c.addState(0, p.state, pose(p.pose, 2, p.loop));
    if (!p.loop) c.addTransition(0, p.state, "idle", {}, afterPlaying());
  }
}

void addUpperLayers(AnimatorController& c) {
  // Layers 1 and 2 are the face's and the hands' holds, one empty state each; they put the swing layer
  // at the number the game reads.
  for (const char* name : {"Face", "Hands"}) {
    const int l = c.addLayer(name, 0, false, engine::upperBody());
    c.addState(l, "Empty", {});
  }
  // This number must equal kSwingLayer in the header, 3: the base is layer 0 and the two holds
  // above take 1 and 2. A layer added or removed before this one would shift it.
  const int swing = c.addLayer("Swing", 1, false, engine::upperBody());
  c.addState(swing, "Empty", {});
  for (const char* t : {"Swing", "Swing2", "Swing3", "kama"}) {
    c.addState(swing, t, pose("wave", 0.7f, false));
    c.addAnyStateTransition(swing, t, {is(t)}, {.duration = 0.05f, .canTransitionToSelf = false});
    // Back to "Empty" rather than "idle", which exists only on layer 0; the arms then follow the
    // layers below again.
    c.addTransition(swing, t, "Empty", {}, afterPlaying());
  }
}

std::shared_ptr<const AnimatorController> make() {
  auto c = std::make_shared<AnimatorController>("Person");
  addParameters(*c);
  addLocomotion(*c);
  addHeld(*c);
  addZombie(*c);
  addShotsAndPoses(*c);
  addUpperLayers(*c);
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> personController() {
  // Built on the first call and kept for the program's life. It is const because a change would
  // reach every body that plays it; values that differ per person belong in the parameters.
  static const std::shared_ptr<const AnimatorController> controller = make();
  return controller;
}

}  // namespace scene
