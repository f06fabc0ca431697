/*
 * Checks and stores the physics step.
 */
#include "engine/core/time.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

void Time::setPhysicsStep(float seconds) {
  // Negated so that NaN is refused too.
  if (!(seconds >= 0.001f && seconds <= 1.0f)) {
    log::warn("Time: a physics step of " + std::to_string(seconds) + " s is refused; it stays " +
              std::to_string(physicsStep()) + " s");
    return;
  }
  // 0.02f times 1e6 falls just under 20000; truncation would give 19999.
  physicsStepMicros_ = static_cast<int64_t>(std::lround(static_cast<double>(seconds) * 1e6));
}

}  // namespace engine
