#pragma once
// Engine-internal: particles, trails and lines turned into camera-facing triangles in world space.
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

class ParticleEmitter;
class TrailRenderer;
class LineRenderer;

struct EffectVertex {
  Vec3 position;
  Vec4 colour;
};

// The camera the triangles face.
struct Viewer {
  Vec3 eye;
  Vec3 right;
  Vec3 up;
};

void appendParticles(const ParticleEmitter& emitter, const Viewer& viewer, std::vector<EffectVertex>& out);
void appendTrail(const TrailRenderer& trail, const Viewer& viewer, std::vector<EffectVertex>& out);
void appendLine(const LineRenderer& line, const Viewer& viewer, std::vector<EffectVertex>& out);

}  // namespace engine::render
