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

// Where the light that reaches every lit face, sunny or not, comes from: the current sky (from above
// its zenith and horizon, from the side the horizon and the ground, from below the ground the sky and
// the sun light), so a night sky leaves the town dark but for its lamps; or one flat colour. Without
// a sky the flat colour is used.
enum class AmbientSource { Sky, Flat };

// The ambient light a face receives, by which way it turns; the shader blends them by the normal.
struct AmbientLight {
  Vec3 up{0}, side{0}, down{0};
};

class RenderSettings {
 public:
  static AmbientSource ambientSource();
  static void setAmbientSource(AmbientSource source);
  // The flat colour.
  static const Vec4& ambient();
  static void setAmbient(const Vec4& colour);
  // What the lit shader uses this frame, from the source above; `sunOnGround` is the light the sun
  // casts on level ground, which the ground gives back from below.
  static AmbientLight ambientLight(const Vec3& sunOnGround);

  static Fog& fog();

  // Sky materials by name. setSky("") shows no sky: cameras clear to their background colour.
  static void addSky(std::string_view name, const Sky& sky);
  static bool setSky(std::string_view name);  // a missing name logs and keeps the current sky
  static const std::string& skyName();
  // The current sky, or null when there is none.
  static const Sky* sky();

  // A flash over the whole world, 0 none to 1 full (lightning): it whitens the sky and lights every
  // face from all sides on top of the ambient light.
  static float flash();
  static void setFlash(float amount);
  static constexpr Vec3 kFlashColour{0.85f, 0.88f, 1.0f};

  // Back to no sky, no flash, no fog and the default ambient (from the sky; the flat colour as at start).
  static void reset();
};

}  // namespace engine::render
