/*
 * Edits a line's points within bounds and lists the line in its scene's RenderWorld while
 * attached.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/log.h"
#include "engine/render/render_world.h"

namespace engine::render {

void LineRenderer::setPositionCount(int n) {
  // Copied before the resize, which may move the points. Growing from 2 points to 4 repeats the
  // second twice.
  const Vec3 fill = positions_.empty() ? Vec3(0) : positions_.back();
  positions_.resize(static_cast<size_t>(std::max(0, n)), fill);
}

void LineRenderer::setPosition(int index, const Vec3& p) {
  if (index < 0 || index >= positionCount()) {
    // Logged once per line name, whatever the index.
    log::once("line:" + name(), "render: line '" + name() + "' has no point " + std::to_string(index));
    return;
  }
  positions_[index] = p;
}

void LineRenderer::attached() { scene().service<RenderWorld>().lines.add(this); }
void LineRenderer::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->lines.remove(this);
}

}  // namespace engine::render
