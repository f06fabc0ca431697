#include "engine/render/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/scene/transform.h"

namespace engine::render {
namespace {
constexpr float kCasterReach = 100;  // metres towards the sun: tall buildings under a low sun
constexpr float kDepthBiasMetres = 0.03f;
}  // namespace

ShadowView fitShadowView(const Camera& camera, float aspect, const Vec3& sunDirection) {
  const float nearClip = camera.nearClip();
  const float reach = std::max(std::min(kShadowDistance, camera.farClip()), nearClip + 0.01f);
  // Half diagonals of the near plane and of the slice's far end.
  const float spread = std::tan(camera.fieldOfView() * 0.5f * kDeg2Rad) * std::sqrt(1 + aspect * aspect);
  const float nearHalf = nearClip * spread, farHalf = reach * spread;
  // The smallest sphere around the slice: its centre on the view axis, as far from the near corners
  // as from the far ones, or at the far end when that one sphere already holds the near corners.
  const float along = std::min(reach, (reach * reach + farHalf * farHalf - nearClip * nearClip - nearHalf * nearHalf) /
                                          (2 * (reach - nearClip)));
  const float radius = std::sqrt((reach - along) * (reach - along) + farHalf * farHalf);
  const Vec3 centre = camera.transform().position() + camera.transform().forward() * along;

  Vec3 toward = normalized(sunDirection);
  if (toward == vec3::zero) toward = vec3::down;
  const Vec3 up = std::abs(toward.y) > 0.99f ? vec3::forward : vec3::up;
  const Mat4 lightView = glm::lookAtLH(vec3::zero, toward, up);
  ShadowView v;
  v.texelSize = 2 * radius / kShadowMapSize;
  Vec3 c = Vec3(lightView * Vec4(centre, 1));
  c.x = std::round(c.x / v.texelSize) * v.texelSize;
  c.y = std::round(c.y / v.texelSize) * v.texelSize;
  const float depthNear = c.z - radius - kCasterReach, depthFar = c.z + radius;
  v.lightViewProjection =
      glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, depthNear, depthFar) * lightView;
  const Mat4 toMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  v.mapMatrix = toMap * v.lightViewProjection;
  v.receivers = glm::perspectiveLH_NO(camera.fieldOfView() * kDeg2Rad, aspect, nearClip, reach) * camera.view();
  v.sweep = toward * (depthFar - depthNear);
  v.distance = reach;
  v.depthBias = kDepthBiasMetres / (depthFar - depthNear);
  return v;
}

bool ShadowMap::bindForDrawing() {
  if (failed_) return false;
  if (!framebuffer_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16 bits part the map's depth into steps of a few millimetres, far finer than the bias, at half
    // the memory a software rasteriser clears and reads.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering of a compared depth map is a 2x2 PCF: edges a texel soft instead of stepped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Beyond the map everything is in the sun.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float far[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log::error("render: the shadow map cannot be made; the sun casts no shadows");
      release();
      failed_ = true;
      return false;
    }
    return true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void ShadowMap::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
}

}  // namespace engine::render
