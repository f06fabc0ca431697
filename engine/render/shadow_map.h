#pragma once
// Engine-internal: the sun's hard shadows. One depth map seen from the sun covers what the camera sees
// out to kShadowDistance; the lit shader compares each pixel's depth from the sun with it.
#include <cstdint>

#include "engine/core/math.h"

namespace engine::render {

class Camera;

inline constexpr int kShadowMapSize = 2048;
inline constexpr float kShadowDistance = 60;  // metres from the camera; shadows fade out before it

// Where the sun's depth map lies for one camera.
struct ShadowView {
  Mat4 lightViewProjection;  // world to the map's clip space
  Mat4 mapMatrix;            // world to the map's 0..1 coordinates and depth
  Mat4 receivers;            // the camera's view projection out to the shadows' reach
  Vec3 sweep{0};             // along the sunlight, across the whole map
  float texelSize = 0;       // metres one texel spans
  float distance = 0;        // how far from the camera shadows reach
  float depthBias = 0;       // in the map's 0..1 depth
};

// Fitted around the camera's view out to the shadow distance (its far clip when nearer) with a sphere
// whose size depends only on the camera's lens, so the map does not change scale as the camera turns,
// and whose centre moves in whole texels, so shadow edges stand still while the camera moves.
// Casters up to a hundred metres towards the sun from that sphere are in the map.
ShadowView fitShadowView(const Camera& camera, float aspect, const Vec3& sunDirection);

// The depth texture and its framebuffer, made the first time shadows are drawn.
class ShadowMap {
 public:
  // Binds the map's framebuffer; false (and one log line) when the driver cannot make one.
  bool bindForDrawing();
  uint32_t texture() const { return texture_; }
  // Deletes the GL objects; the map's context must be current.
  void release();

 private:
  uint32_t framebuffer_ = 0, texture_ = 0;
  bool failed_ = false;
};

}  // namespace engine::render
