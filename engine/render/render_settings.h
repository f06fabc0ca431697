#pragma once
// Settings of the whole world's look: ambient light, fog and the sky, shared by every camera.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::render {

// A sky material: a vertical gradient from the ground colour below the horizon to the zenith colour.
struct Sky {
  Vec4 zenith{0.35f, 0.55f, 0.9f, 1};
  Vec4 horizon{0.75f, 0.85f, 0.95f, 1};
  Vec4 ground{0.45f, 0.45f, 0.45f, 1};
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Vec4 colour{0.7f, 0.75f, 0.8f, 1};
  float start = 50;
  float end = 300;
  float density = 0.01f;
};

class RenderSettings {
 public:
  static const Vec4& ambient();
  static void setAmbient(const Vec4& colour);

  static Fog& fog();

  // Sky materials by name. setSky("") shows no sky: cameras clear to their background colour.
  static void addSky(std::string_view name, const Sky& sky);
  static bool setSky(std::string_view name);  // a missing name logs and keeps the current sky
  static const std::string& skyName();
  // The current sky, or null when there is none.
  static const Sky* sky();

  // Back to no sky, no fog and the default ambient.
  static void reset();
};

}  // namespace engine::render
