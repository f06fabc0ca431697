/*
 * Keeps a trail's points ordered by age, newest in front, so expired ones are found at the back
 * alone.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/render_world.h"
#include "engine/scene/transform.h"

namespace engine::render {

void TrailRenderer::advance(float dt) {
  for (auto& p : points_) p.age += dt;
  while (!points_.empty() && points_.back().age >= time_) points_.pop_back();
  // A disabled trail records nothing new, but its old points have still aged and dropped out
  // above.
  if (!isActiveAndEnabled()) return;
  const Vec3 here = transform().position();
  if (points_.empty() || distance(points_.front().position, here) >= minDistance_) points_.push_front({here, 0});
}

void TrailRenderer::attached() { scene().service<RenderWorld>().trails.add(this); }
void TrailRenderer::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->trails.remove(this);
}

}  // namespace engine::render
