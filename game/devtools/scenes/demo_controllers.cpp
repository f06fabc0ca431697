/*
 * Builds three animator controllers in code, out of named poses instead of clips. The keyboard
 * character's is a real state machine driven by parameters, while the fighter's and the facial one
 * are flat sets of states with no transitions, changed by playing a state by name. Each public
 * function builds its controller on the first call and hands the same read-only instance to every
 * later caller.
 */
#include "game/devtools/scenes/demo_controllers.h"

#include <string>

namespace devtools::scenes {

namespace {

using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterType;

// Settings for a state that shows one pose; pass loop = false for a state that plays once and then
// leaves by exit time.
engine::StateSettings posed(const char* pose, bool loop = true, const char* tag = "") {
  engine::StateSettings s;
  s.pose = pose;
  s.loop = loop;
  s.tag = tag;
  return s;
}

std::shared_ptr<const AnimatorController> makeKeyboardCharacter() {
  auto c = std::make_shared<AnimatorController>("KeyboardCharacter");
  c->addParameter("Speed", ParameterType::Float);
  c->addParameter("Jump", ParameterType::Bool);
  c->addParameter("Action", ParameterType::Int);
  c->addState(0, "Idle", posed("stand"));
  c->addState(0, "Walk", posed("walk"));
  c->addState(0, "Jump", posed("crouch", false));
  c->addState(0, "Action1", posed("wave", false, "spActions"));
  c->addState(0, "Action2", posed("talk", false, "spActions"));
  const engine::TransitionSettings quick{.duration = 0.15f};
  // Used without conditions, so a one-shot state leaves by itself once 95% of it has played,
  // blending out over 0.15.
  const engine::TransitionSettings played{.hasExitTime = true, .exitTime = 0.95f, .duration = 0.15f};
  // At exactly 0.1 neither this nor the reverse transition fires, so the current state stays.
  c->addTransition(0, "Idle", "Walk", {{"Speed", ConditionMode::Greater, 0.1f}}, quick);
  c->addTransition(0, "Walk", "Idle", {{"Speed", ConditionMode::Less, 0.1f}}, quick);
  // Nothing here resets "Jump" or "Action". If one is still set when the state has returned to
  // Idle, the same state is entered again, so the code that sets them must also clear them.
  for (const char* from : {"Idle", "Walk"}) {
    c->addTransition(0, from, "Jump", {{"Jump", ConditionMode::If}}, quick);
    c->addTransition(0, from, "Action1", {{"Action", ConditionMode::Equals, 1}}, quick);
    c->addTransition(0, from, "Action2", {{"Action", ConditionMode::Equals, 2}}, quick);
  }
  // One-shots go back to Idle even when they began in Walk; a Speed above 0.1 then leads on to
  // Walk.
  for (const char* done : {"Jump", "Action1", "Action2"}) c->addTransition(0, done, "Idle", {}, played);
  return c;
}

std::shared_ptr<const AnimatorController> makeFighter() {
  auto c = std::make_shared<AnimatorController>("Fighter");
  const struct {
    const char* state;
    const char* pose;
  } states[] = {{"Idle", "stand"},   {"Walk", "walk"},     {"Run", "run"},      {"Kute", "wave"},
                {"Attack", "wave"},  {"Skill", "lecture"}, {"B_Idle", "stand"}, {"B_Dead", "lie"},
                {"B_Dow", "crouch"}, {"B_Attack", "wave"}, {"Idle1", "talk"}};
  for (const auto& s : states) c->addState(0, s.state, posed(s.pose));
  return c;
}

std::shared_ptr<const AnimatorController> makeFacial() {
  auto c = std::make_shared<AnimatorController>("Facial");
  // The face states get a layer of their own so that a face can play beside a body state, with
  // weight 1 and an upper-body mask.
  const int face = c->addLayer("Face", 1, false, engine::upperBody());
  const struct {
    const char* state;
    const char* pose;
  } states[] = {{"Tpose", "stand"}, {"Walk", "walk"},  {"Run", "run"},    {"Jump", "crouch"},
                {"Die", "lie"},     {"Idle", "stand"}, {"Idle2", "talk"}, {"Cast", "wave"}};
  for (const auto& s : states) {
    c->addState(0, s.state, posed(s.pose));
    // Faces pose nothing of the body: they only mark which face plays.
    c->addState(face, std::string(s.state) + " Facial", {});
  }
  // "Tpose" comes first in the table, so the starting state is named on both layers.
  c->setDefaultState(0, "Idle");
  c->setDefaultState(face, "Idle Facial");
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> keyboardCharacterController() {
  // A function-local static is initialised once, even with several threads calling.
  static const auto c = makeKeyboardCharacter();
  return c;
}

std::shared_ptr<const AnimatorController> fighterController() {
  static const auto c = makeFighter();
  return c;
}

std::shared_ptr<const AnimatorController> facialController() {
  static const auto c = makeFacial();
  return c;
}

}  // namespace devtools::scenes
