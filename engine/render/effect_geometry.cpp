/*
 * Builds plain triangle lists for particles, trails and lines, adding to the caller's vector so
 * that many effects can share one draw. Trails and lines both go through appendRibbon(), which
 * asks callbacks for the width and colour at each point, while particles get their own shapes in
 * the camera's plane or along their velocity. The geometry depends on the viewer, so it has to be
 * built again for each camera.
 */
#include "engine/render/effect_geometry.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"

namespace engine::render {
namespace {
void appendQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& colourAb, const Vec4& colourCd,
                std::vector<EffectVertex>& out) {
  // The corners go round the quad in order and split along a-c; a and b take one colour and c and
  // d the other, which makes the fade along a ribbon.
  out.insert(out.end(), {{a, colourAb}, {b, colourAb}, {c, colourCd}, {a, colourAb}, {c, colourCd}, {d, colourCd}});
}

void appendTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& colour, std::vector<EffectVertex>& out) {
  out.insert(out.end(), {{a, colour}, {b, colour}, {c, colour}});
}

// A strip through the points, turned about each segment to face the eye.
template <class WidthAt, class ColourAt>
void appendRibbon(const std::vector<Vec3>& points, const Viewer& viewer, WidthAt widthAt, ColourAt colourAt,
                  std::vector<EffectVertex>& out) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3& p = points[i];
    const Vec3& q = points[i + 1];
    const Vec3 along = q - p;
    // Two points in the same place give no direction to turn about, so the segment is left out;
    // its neighbours still draw.
    if (sqrLength(along) < 1e-10f) continue;
    Vec3 side = glm::cross(along, viewer.eye - (p + q) * 0.5f);
    // When the segment points straight at the eye the cross product vanishes, and normalizing it
    // would divide by zero; the camera's right serves as the side.
    side = sqrLength(side) < 1e-10f ? viewer.right : normalized(side);
    const Vec3 sp = side * (widthAt(i) * 0.5f);
    const Vec3 sq = side * (widthAt(i + 1) * 0.5f);
    appendQuad(p - sp, p + sp, q + sq, q - sq, colourAt(i), colourAt(i + 1), out);
  }
}
}  // namespace

void appendParticles(const ParticleEmitter& emitter, const Viewer& viewer, std::vector<EffectVertex>& out) {
  const float half = emitter.size() * 0.5f;
  const Vec3 r = viewer.right * half;
  const Vec3 u = viewer.up * half;
  for (const auto& p : emitter.particles()) {
    Vec4 colour = emitter.colour();
    // Fades evenly with age: at 0.5 of a life of 2 the alpha is multiplied by 0.75. The floor
    // under the life keeps a zero life from dividing by zero.
    colour.a *= 1 - clamp01(p.age / std::max(emitter.life(), 1e-4f));
    const Vec3& c = p.position;
    switch (emitter.shape()) {
      case ParticleShape::Square: appendQuad(c - r - u, c + r - u, c + r + u, c - r + u, colour, colour, out); break;
      case ParticleShape::Streak: {
        const Vec3 from = c - p.velocity * emitter.streakSeconds();
        Vec3 side = glm::cross(c - from, viewer.eye - c);
        // A particle at rest, or one moving straight along the view line, has no side direction
        // and draws nothing as a streak.
        if (sqrLength(side) < 1e-10f) break;
        side = normalized(side) * half;
        Vec4 tail = colour;  // fainter behind, as a drop's track is
        tail.a *= 0.25f;
        appendQuad(c - side, c + side, from + side, from - side, colour, tail, out);
        break;
      }
      case ParticleShape::Flake: {
        // Two triangles, one pointing up and one down: a six-pointed star.
        const Vec3 across = r * 0.866f, low = u * 0.5f;
        appendTriangle(c + u, c + across - low, c - across - low, colour, out);
        appendTriangle(c - u, c - across + low, c + across + low, colour, out);
        break;
      }
    }
  }
}

void appendTrail(const TrailRenderer& trail, const Viewer& viewer, std::vector<EffectVertex>& out) {
  const auto& points = trail.points();
  if (points.size() < 2) return;
  std::vector<Vec3> positions;
  positions.reserve(points.size());
  for (const auto& p : points) positions.push_back(p.position);
  // Older points are narrower and fainter, down to nothing at the trail's time.
  auto youth = [&](size_t i) { return 1 - clamp01(points[i].age / std::max(trail.time(), 1e-4f)); };
  appendRibbon(
      positions, viewer, [&](size_t i) { return trail.width() * youth(i); },
      [&](size_t i) {
        Vec4 c = trail.colour();
        c.a *= youth(i);
        return c;
      },
      out);
}

void appendLine(const LineRenderer& line, const Viewer& viewer, std::vector<EffectVertex>& out) {
  // The index of the last point, so three points mix the colours at 0, 0.5 and 1. It is at least 1
  // to keep the division in colourAt defined for a line of one point or none.
  const size_t last = line.positions().size() > 1 ? line.positions().size() - 1 : 1;
  const auto colourAt = [&](size_t i) {
    return glm::mix(line.colour(), line.endColour(), static_cast<float>(i) / static_cast<float>(last));
  };
  appendRibbon(
      line.positions(), viewer, [&](size_t) { return line.width(); }, colourAt, out);
}

}  // namespace engine::render
