/*
 * Chooses the cameras that draw, steps the effects and runs one windowed frame. With no window, or
 * one of no size, the frame ends before any drawing and both text box lists keep what they held.
 * Otherwise the renderer begins the frame, the cameras draw in depth order, the overlay follows
 * and the result is presented.
 */
#include "engine/render/render_world.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/overlay_host.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/window.h"

namespace engine::render {

std::vector<Camera*> RenderWorld::drawingCameras() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras.items())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return out;
}

void RenderWorld::animationStep(float dt) {
  for (ParticleEmitter* e : emitters.items())
    if (e->isActiveAndEnabled()) e->advance(dt);
  // Unlike emitters, trails get the step whether active or not.
  for (TrailRenderer* t : trails.items()) t->advance(dt);
}

void RenderWorld::render() {
  Window* window = Window::current();
  if (!window) {
    if (!warnedNoWindow_) log::warn("render: no window is open; frames are not drawn");
    warnedNoWindow_ = true;
    return;
  }
  const int w = window->width(), h = window->height();
  if (w <= 0 || h <= 0) return;  // minimised
  FrameRenderer& renderer = FrameRenderer::forCurrentContext();
  renderer.beginFrame(*this, w, h);
  textsDrawn.clear();
  for (Camera* camera : drawingCameras()) renderer.drawCamera(*this, *camera);
  // Emptied between the cameras and the overlay: the boxes given last frame have served, and the
  // new ones must survive until the next.
  textsKeptClear.clear();
  overlayDraw(scene_, w, h);
  renderer.present(*window);
}

}  // namespace engine::render
