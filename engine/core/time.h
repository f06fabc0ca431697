#pragma once
// Frame time, kept in integer microseconds so that headless runs are exact. The engine never scales it.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr int64_t kDefaultFrameMicros = 33334;  // 1/30 s rounded up
  static constexpr int64_t kPhysicsStepMicros = 20000;   // the default fixed step

  // Length of the current frame in seconds.
  static float frameTime() { return static_cast<float>(frameMicros_) * 1e-6f; }
  static int64_t frameMicros() { return frameMicros_; }
  // Sum of all frame lengths so far, this frame's included.
  static double secondsSinceStart() { return static_cast<double>(nowMicros_) * 1e-6; }
  static int64_t nowMicros() { return nowMicros_; }
  static int64_t frameCount() { return frameCount_; }
  // The fixed physics step's length in seconds.
  static float physicsStep() { return static_cast<float>(physicsStepMicros_) * 1e-6f; }
  static int64_t physicsStepMicros() { return physicsStepMicros_; }
  // A scene may ask for another fixed step; it holds for the rest of the run, as the frame loop has
  // one clock. Lengths below a millisecond or above a second are refused with a log line.
  static void setPhysicsStep(float seconds);

  // Called by the frame loop at the start of every frame.
  static void beginFrame(int64_t micros) {
    frameMicros_ = micros;
    nowMicros_ += micros;
    ++frameCount_;
  }
  static void reset() {
    frameMicros_ = 0;
    nowMicros_ = 0;
    frameCount_ = 0;
    physicsStepMicros_ = kPhysicsStepMicros;
  }

 private:
  static inline int64_t frameMicros_ = 0;
  static inline int64_t nowMicros_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline int64_t physicsStepMicros_ = kPhysicsStepMicros;
};

}  // namespace engine
