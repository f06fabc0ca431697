#pragma once
// Frame time, kept in integer microseconds so that headless runs are exact. The engine never scales it.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr int64_t kDefaultFrameMicros = 33334;  // 1/30 s rounded up
  static constexpr int64_t kPhysicsStepMicros = 20000;

  // Length of the current frame in seconds.
  static float frameTime() { return static_cast<float>(frameMicros_) * 1e-6f; }
  static int64_t frameMicros() { return frameMicros_; }
  // Sum of all frame lengths so far, this frame's included.
  static double secondsSinceStart() { return static_cast<double>(nowMicros_) * 1e-6; }
  static int64_t nowMicros() { return nowMicros_; }
  static int64_t frameCount() { return frameCount_; }
  // The fixed physics step's length in seconds.
  static float physicsStep() { return static_cast<float>(kPhysicsStepMicros) * 1e-6f; }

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
  }

 private:
  static inline int64_t frameMicros_ = 0;
  static inline int64_t nowMicros_ = 0;
  static inline int64_t frameCount_ = 0;
};

}  // namespace engine
