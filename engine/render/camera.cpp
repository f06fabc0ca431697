/*
 * Turns a camera's lens settings and Transform into matrices, a pixel viewport and screen
 * positions, and keeps the camera listed in the scene's RenderWorld while it is attached. The
 * viewport from pixelRect() gives worldToScreen() and nearPlaneRadius() their aspect ratio, so a
 * split-screen camera follows its own part of the screen. The matrices are left-handed with clip
 * depth from -1 to 1, which code that culls with them must match.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_world.h"
#include "engine/render/window.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine::render {
namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
}  // namespace

int screenWidth() {
  const Window* w = Window::current();
  return w && w->width() > 0 ? w->width() : kDefaultWidth;
}

int screenHeight() {
  const Window* w = Window::current();
  return w && w->height() > 0 ? w->height() : kDefaultHeight;
}

Mat4 Camera::view() const {
  const Vec3 eye = transform().position();
  return glm::lookAtLH(eye, eye + transform().forward(), transform().up());
}

Mat4 Camera::projection(float aspect) const {
  return glm::perspectiveLH_NO(fieldOfView_ * kDeg2Rad, aspect > 0 ? aspect : 1.0f, near_, far_);
}

float Camera::nearPlaneRadius() const {
  const PixelRect vp = pixelRect();
  const float aspect = vp.height > 0 ? static_cast<float>(vp.width) / static_cast<float>(vp.height) : 1.0f;
  // Half the near plane's height: at 60 degrees and 0.3 it is 0.173, so with aspect 1 the corner
  // lies sqrt(0.03 + 0.03 + 0.09) = 0.387 from the eye.
  const float halfHeight = near_ * std::tan(fieldOfView_ * 0.5f * kDeg2Rad);
  return glm::length(Vec3(halfHeight * aspect, halfHeight, near_));
}

PixelRect Camera::pixelRect(int screenW, int screenH) const {
  const Vec4 r = glm::clamp(rect_, Vec4(0), Vec4(1));
  PixelRect p;
  p.x = static_cast<int>(r.x * screenW + 0.5f);
  p.y = static_cast<int>(r.y * screenH + 0.5f);
  // Cut at the screen's edge after rounding: on 1281 pixels the right half starts at 641 and would
  // be 641 wide, so it gets 640.
  p.width = std::min(static_cast<int>(r.z * screenW + 0.5f), screenW - p.x);
  p.height = std::min(static_cast<int>(r.w * screenH + 0.5f), screenH - p.y);
  return p;
}

PixelRect Camera::pixelRect() const { return pixelRect(screenWidth(), screenHeight()); }

Vec3 Camera::worldToScreen(const Vec3& world) const {
  const PixelRect vp = pixelRect();
  const float aspect = vp.height > 0 ? static_cast<float>(vp.width) / static_cast<float>(vp.height) : 1.0f;
  const Vec4 clip = projection(aspect) * view() * Vec4(world, 1);
  const float ahead = glm::dot(world - transform().position(), transform().forward());
  // A point level with the eye has w near 0 and no projection; the viewport's centre stands for
  // it.
  if (std::abs(clip.w) < 1e-6f) return Vec3(vp.x + vp.width * 0.5f, vp.y + vp.height * 0.5f, ahead);
  const Vec3 ndc = Vec3(clip) / clip.w;
  return Vec3(vp.x + (ndc.x * 0.5f + 0.5f) * vp.width, vp.y + (ndc.y * 0.5f + 0.5f) * vp.height, ahead);
}

Camera* Camera::main() {
  auto* world = Scene::current().findService<RenderWorld>();
  if (!world) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : world->cameras.items()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->object().tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::attached() { scene().service<RenderWorld>().cameras.add(this); }
void Camera::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->cameras.remove(this);
}

}  // namespace engine::render
